#pragma once
#include "shared/utils/enums.h"
#include <QColor>
#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace nv {

class ChannelModel;

class SettingsRepository;
class StorageRepository;
class UtilRepository;
class ProgramModel;

// Personal lists (favourites, watched marks, resume positions) in the active
// playlist's data store, the play addresses of streams and catch-up, and the
// small playback helpers every player shares. Keeps no state of its own:
// every value is read from storage on each call. UI thread only.
//
// The list operations rewrite the whole stored text at once (no wait between
// reading and writing), so two operations on the same list never interleave.
// They complete on a later turn of the event loop, which is where callers'
// handlers may interleave.
class PlayerRepository {
public:
    // The stored appearance is read through `settings`; without one the
    // repository keeps its own over the same store.
    PlayerRepository(StorageRepository& storage, UtilRepository& util, SettingsRepository* settings = nullptr);
    ~PlayerRepository();

    // --- personal lists -------------------------------------------------------
    // Toggles id in the favourites of movie, series, episod or channel: removes
    // its first occurrence, or appends it. False for any other type or when
    // no data store is open.
    QCoro::Task<bool> liked(ContentsType type, QString id);
    // Puts id at the front of the watched list of the type unless it is already there.
    QCoro::Task<bool> watched(ContentsType type, QString id);
    // Stores the entry "id-0.46" at the front of the resume list ("continue-watch-episods"
    // for episod, "continue-watch-movies" otherwise), replacing the id's first entry.
    QCoro::Task<bool> saveToContinueWatching(ContentsType type, QString id, double fraction);
    // Removes the first entry of id from "continue-watch-movies".
    QCoro::Task<bool> removeFromContinueWatching(QString id);

    static QString favoritesKey(ContentsType type);
    static QString watchedKey(ContentsType type);
    static inline const QString CONTINUE_MOVIES_KEY = QStringLiteral("continue-watch-movies");
    static inline const QString CONTINUE_EPISODS_KEY = QStringLiteral("continue-watch-episods");
    // "continue-watch-episods" for episod, "continue-watch-movies" for any other type.
    static QString continueKey(ContentsType type);

    // An entry of a personal list belongs to id when its part before the
    // first "-" equals id; an empty element never belongs to anything.
    static bool entryBelongsTo(QStringView entry, QStringView id);
    // The fraction of a resume entry: the part after its last "-"; 0 when unreadable.
    static double entryFraction(QStringView entry);
    // The fraction as stored: two decimals, kept within 0..1.
    static QString fractionText(double fraction);

    // --- stream addresses -----------------------------------------------------
    // providerHost/kind/user/password/streamId.extension of the active
    // provider account; kind "live" always plays ".ts".
    QString getPlayUrl(const QString& kind, const QString& streamId, const QString& extension) const;
    // The replay address of a programme of a channel, for either kind of
    // playlist: an M3U channel by its catch-up attributes, a provider
    // account's channel with an archive by the account's timeshift address.
    // startUtc and durationSeconds as the guide shows the programme, nowUtc
    // the time now. None when the channel has no catch-up or the programme
    // cannot be replayed (see catchupAddress).
    std::optional<QString> replayUrl(const ChannelModel& channel, qint64 startUtc, qint64 durationSeconds,
                                     qint64 nowUtc) const;
    // The provider account's timeshift address of a programme of the
    // channel streamId (empty for a programme without length).
    QString getProgramPlayUrl(const QString& streamId, const ProgramModel& program) const;
    QString getProgramPlayUrl(const QString& streamId, const QString& startTimestamp,
                              const QString& stopTimestamp) const;

    // --- playback steps -------------------------------------------------------
    // Any engine with volume()/setVolume(percent), position()/duration() and
    // seek(position) in one unit of time (the player's is milliseconds).
    // The volume is not clamped here: the control bar only steps while the
    // volume is within 0..200.
    static constexpr double VOLUME_STEP = 10.0;
    static constexpr qint64 SEEK_STEP_MS = 10'000;
    template <class Engine> static void volumDown(Engine& engine) { engine.setVolume(engine.volume() - VOLUME_STEP); }
    template <class Engine> static void volumUp(Engine& engine) { engine.setVolume(engine.volume() + VOLUME_STEP); }
    template <class Engine> static void seekPreview(Engine& engine)
    {
        engine.seek(seekBackTarget(engine.position(), SEEK_STEP_MS));
    }
    template <class Engine> static void seekForward(Engine& engine)
    {
        engine.seek(seekForwardTarget(engine.position(), engine.duration(), SEEK_STEP_MS));
    }
    static qint64 seekBackTarget(qint64 position, qint64 step) { return position >= step ? position - step : 0; }
    static qint64 seekForwardTarget(qint64 position, qint64 duration, qint64 step)
    {
        return position + step <= duration ? position + step : duration;
    }

    // --- stored appearance ----------------------------------------------------
    // "subtitle-background-color" (background) or "subtitle-color" as ARGB;
    // opaque white, or black at alpha 221, when unset or unreadable.
    QColor getSubtitleColor(bool background) const;
    // "subtitle-size", or 40 when unset or not a positive number.
    double getSubtitleSize() const;
    // True when "subtitle-enabled" is unset or "1".
    bool getSubtitleEnabled() const;
    // "pip-position": 0 bottom-right, 1 top-right, 2 top-left, 3 bottom-left;
    // 0 when unset or outside that range.
    int getPicturePostion() const;

    // Decodes a stored ARGB colour; nothing when the text is not a 32-bit number.
    static std::optional<QColor> colorFromArgbText(const QString& text);

private:
    // Rewrites the list under key; false for no key (a type without lists),
    // an empty id or when no data store is open.
    bool rewrite(const QString& key, const QString& id, const std::function<void(QStringList&)>& change);

    StorageRepository& m_storage;
    UtilRepository& m_util;
    std::unique_ptr<SettingsRepository> m_ownSettings;
    SettingsRepository* m_settings = nullptr;
};

}  // namespace nv
