#pragma once
#include "guide/channel_matcher.h"
#include "guide/guide_types.h"
#include "guide/sqlite_db.h"
#include "guide/xmltv_reader.h"
#include "guide/byte_decoder.h"
#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <memory>

namespace nv::guide {

// One import of a playlist's guide sources into its guide database, fed
// byte by byte: begin(), then for each source startSource(), push() as the
// bytes arrive (compressed or not), endSource(); then finish(). Synchronous
// and owned by one thread (the guide worker, or a command-line run).
//
// Only guide channels that some playlist channel takes, and their
// programmes inside the window, are stored; every guide channel is listed
// (for choosing one by hand). Programmes without a stop last until the next
// one of their channel (the last one an hour); overlapping programmes are cut
// at the next start; programmes that stop before they start are dropped.
//
// Nothing becomes visible before finish() succeeds; then the new generation
// replaces the old in one transaction. A failed import (a failed source
// while an older guide exists, no matched channel, a write error) leaves
// the old guide as it was and says why.
class GuideImporter {
public:
    GuideImporter(QString databasePath, PlaylistGuideInput input, ImportWindow window);
    ~GuideImporter();

    bool begin();
    void startSource(const QString& url, const QString& origin = QStringLiteral("playlist"));
    // false once this source has failed (stop feeding it).
    bool push(QByteArrayView bytes);
    // `transportError`: why the download failed, empty when it ended well.
    void endSource(const QString& transportError = {});
    ImportResult finish();
    // Abandons the import (the old guide stays), e.g. on shutdown.
    void cancel(const QString& why);

    // Feeds one local file through startSource/push/endSource.
    void importFile(const QString& url, const QString& path, const QString& origin = QStringLiteral("playlist"));

    // The shift of each playlist channel in seconds (tvg-shift, else the
    // header's), as stored with its mapping.
    static qint64 shiftSeconds(const PlaylistChannel& c, std::optional<double> headerShiftHours);
    // A damage code was seen: the caller sets the file aside and tries again.
    bool sawDamage() const { return m_damage; }
    // Whether the source's address is a local file (no scheme, or file:).
    static bool isLocal(const QString& url);
    static QString localPath(const QString& url);

private:
    struct GuideKey;
    struct SourceState;
    bool onChannel(XmltvChannel& c);
    bool onProgramme(XmltvProgramme& p);
    GuideKey* keyFor(const QByteArray& xmltvId, const QList<QByteArray>* names, const QByteArray& icon);
    bool write(GuideKey& k, const XmltvProgramme& p);
    qint64 fixChannel(qint64 key);  // rows dropped, -1 on a write error
    bool commitBatch();
    bool fail(const QString& why);
    void dropGeneration();
    void cleanupOld(qint64 keep);

    QString m_path;
    PlaylistGuideInput m_input;
    ImportWindow m_window;
    SqliteDb m_db;
    Statement m_insChannel, m_updChannel, m_insProgramme;
    std::unique_ptr<ChannelMatcher> m_matcher;
    qint64 m_generation = 0;
    qint64 m_previous = 0;
    qint64 m_sinceCommit = 0;
    bool m_inTransaction = false;
    bool m_failed = false;
    bool m_damage = false;
    QString m_error;
    QList<SourceResult> m_results;
    QList<qint64> m_sourceIds;
    std::unique_ptr<SourceState> m_source;
    QHash<qint64, int> m_taken;  // guide channels that held a best match at some point -> source index
    QSet<qint64> m_flagged;  // guide channels whose programmes overlap or came out of order
};

}  // namespace nv::guide
