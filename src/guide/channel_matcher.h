#pragma once
#include "guide/guide_types.h"
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>

namespace nv::guide {

// Decides which guide channel gives each playlist channel its programmes.
// Passes, best first:
//   0. the user's own choice for the channel (source address and guide id);
//   1. the guide channel id equals tvg-id (epg_channel_id), ignoring case;
//   2. a display-name equals tvg-name, ignoring case, "_" counted as a space;
//   3. a display-name equals the channel's name, ignoring case.
// A better pass wins; within a pass the first guide channel offered wins
// (sources in their order, channels in file order).
class ChannelMatcher {
public:
    // Manual choices: playlist channel id -> (source address, guide channel id).
    using Manual = QHash<QString, QPair<QString, QString>>;
    ChannelMatcher(const QList<PlaylistChannel>& channels, const Manual& manual);

    // Offers one guide channel (`key` is the caller's handle for it); true
    // when some playlist channel takes it, for now, as its best candidate.
    bool offer(qint64 key, int sourceIndex, const QString& sourceUrl, const QByteArray& xmltvId,
               const QList<QByteArray>& displayNames);

    struct Choice {
        qint64 key = -1;
        int pass = 99;
        int sourceIndex = -1;
    };
    // The best guide channel of each playlist channel (by index); -1 keys
    // for channels nothing matched.
    const QList<Choice>& choices() const { return m_best; }

    static QString idKey(QStringView s) { return s.toString().toCaseFolded(); }
    static QString nameKey(QStringView s);

private:
    bool consider(int channelIndex, qint64 key, int pass, int sourceIndex);

    QHash<QString, QList<int>> m_byId, m_byTvgName, m_byName;
    QHash<QPair<QString, QString>, QList<int>> m_manual;  // (source, folded guide id)
    QList<Choice> m_best;
};

}  // namespace nv::guide
