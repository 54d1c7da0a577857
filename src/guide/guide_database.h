#pragma once
#include "guide/guide_types.h"
#include "guide/sqlite_db.h"
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace nv::guide {

// The local guide of one playlist: an SQLite file in the data folder, readable
// only by its owner. It is a cache: a file that is damaged or of another
// layout is set aside (renamed with ".damaged") and built again, so the
// player never fails to start because of it.
//
// Layout. Every import writes a new generation of guide channels (one row per
// channel of every source), of mappings (playlist channel -> guide channel)
// and of programmes (tables of the generation's own, with a full-text index
// of their titles); programmes hang off guide channels. meta.generation names the
// generation in use: an import becomes visible in the one transaction that
// moves it, and an interrupted import (kill -9) leaves rows of an unused
// generation behind, which the next import removes. WAL lets the player read
// while an import writes from another connection.
//
// Times are stored as the guide gave them (its own offsets applied); the
// channel's tvg-shift is kept with its mapping and the global guide offset is
// a parameter of each read, so that changing it needs no new import.
//
// One object is one connection: use it from one thread at a time.
class GuideDatabase {
public:
    static constexpr int kSchemaVersion = 2;

    GuideDatabase() = default;
    // Opens the file at `path`, creating or rebuilding it when needed; false
    // only when no database can be had there at all (no disk, no rights).
    bool open(const QString& path);
    void close();
    bool isOpen() const { return m_db.isOpen(); }
    QString path() const { return m_path; }
    // The file a playlist's guide lives in, inside `directory`.
    static QString pathFor(const QString& directory, const QString& playlistId);
    // Opens `db` on `path` with the guide's layout in place, setting a
    // damaged or foreign file aside first. Shared by readers and the importer.
    static bool openOrRebuild(SqliteDb& db, const QString& path, QString* why = nullptr);
    // Moves a file (with its WAL and shared-memory files) out of the way.
    static void setAside(const QString& path);
    // Each generation keeps its programmes and their title index in tables
    // of its own, so that an old guide goes with two DROP TABLEs instead of
    // deleting row by row. Names are built from the generation number only.
    static QByteArray programmesTable(qint64 generation);
    static QByteArray titlesTable(qint64 generation);
    static QByteArray createGenerationSql(qint64 generation);
    static QByteArray indexGenerationSql(qint64 generation);
    // Removes every generation but `keep` (and rows of unfinished imports).
    static bool dropGenerationsExcept(SqliteDb& db, qint64 keep);

    // The generation in use, 0 when no import has succeeded yet.
    qint64 generation();
    // When the guide in use was imported (the import's clock), 0 for never.
    qint64 importedAt();

    // What is on air at `at` (start < at < stop), and what follows it, for
    // each channel id that has a guide: titles, sub-titles and times (the
    // rest of a programme comes with programmes()). `offsetSeconds` is the
    // global guide offset.
    QHash<QString, NowNext> nowAndNext(const QStringList& channelIds, qint64 at, qint64 offsetSeconds);
    std::optional<GuideProgramme> onAir(const QString& channelId, qint64 at, qint64 offsetSeconds);
    // A channel's programmes that overlap [from, to), by start.
    QList<GuideProgramme> programmes(const QString& channelId, qint64 from, qint64 to, qint64 offsetSeconds);
    // The programmes of several channels that overlap [from, to), by start,
    // read in one transaction (one view of the guide even while an import
    // moves to a new one). Channels without a guide are left out.
    QHash<QString, QList<GuideProgramme>> programmesFor(const QStringList& channelIds, qint64 from, qint64 to,
                                                        qint64 offsetSeconds);
    // Programmes whose title has words starting with each word of `text`,
    // overlapping [from, to), by start, at most `limit`.
    QList<GuideProgramme> searchTitles(const QString& text, qint64 from, qint64 to, qint64 offsetSeconds,
                                       int limit = 200);
    // Whether a channel has a guide at all.
    bool hasGuide(const QString& channelId);

    // How each source fared in its last import (which sources a playlist
    // has, and whether they are on, is kept with the playlist).
    QList<SourceInfo> sources();
    // The guide channels of the generation in use, for choosing one by hand;
    // `filter` narrows to ids or names containing it (ignoring case).
    QList<GuideChannelInfo> guideChannels(const QString& filter = {}, int limit = 500);

    // The user's own guide channel for a playlist channel; it wins over every
    // automatic match from the next import on. Sources are kept, and named
    // here, by their address with credentials hidden (as guideChannels gives it).
    bool setManualMapping(const QString& channelId, const QString& sourceUrl, const QString& xmltvId);
    bool clearManualMapping(const QString& channelId);
    QHash<QString, QPair<QString, QString>> manualMappings();

private:
    struct Mapping {
        qint64 guideChannel = 0;
        qint64 shift = 0;
    };
    // A guide channel's now and next as read at one moment (guide times,
    // no shift), and the moments [from, until) for which it stays the answer:
    // screens ask every few seconds about the same channels.
    struct KnownNowNext {
        NowNext answer;
        qint64 from = 0;
        qint64 until = 0;
    };
    KnownNowNext readNowNext(qint64 guideChannel, qint64 local);
    void loadMappings();
    GuideProgramme row(Statement& s, const QString& channelId, qint64 shift) const;
    GuideProgramme lightRow(Statement& s, const QString& channelId, qint64 shift) const;

    // The title index's terms that start with `word` as the index folds it;
    // nullopt when there are too many (or it cannot tell): search by prefix.
    std::optional<QStringList> termsStartingWith(const QString& word);

    SqliteDb m_db;
    QString m_path;
    qint64 m_loadedGeneration = -1;
    QHash<QString, Mapping> m_mappings;
    QHash<qint64, QStringList> m_channelsOfGuide;
    QHash<qint64, KnownNowNext> m_nowNextCache;
    Statement m_onAir, m_next, m_range, m_generation;
    qint64 m_foldedGeneration = -1;
    Statement m_foldInsert, m_foldTerms, m_foldClear, m_vocab;
};

}  // namespace nv::guide
