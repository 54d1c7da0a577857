#pragma once
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>

namespace nv::guide {

// A playlist channel as the guide sees it: what matching and offsets need.
struct PlaylistChannel {
    QString id;       // the catalogue's channel id
    QString name;     // the name shown
    QString tvgId;    // M3U tvg-id or the provider's epg_channel_id
    QString tvgName;  // M3U tvg-name
    std::optional<double> tvgShiftHours;  // M3U tvg-shift on the entry
};

// Everything an import needs to know about the playlist.
struct PlaylistGuideInput {
    QList<PlaylistChannel> channels;
    std::optional<double> headerShiftHours;  // tvg-shift on the #EXTM3U line
    QStringList sources;                     // guide addresses or local files, in order
    QStringList origins;                     // per source: "playlist", "provider" or "user" (default "playlist")
};

// How one source fared in an import.
struct SourceResult {
    QString url;         // as given (credentials are the caller's to hide)
    qint64 channels = 0;    // guide channels it described
    qint64 programmes = 0;  // programmes kept (matched channels, inside the window)
    qint64 matched = 0;     // playlist channels it provides the guide of
    QString error;          // why it failed; empty when it was read
};

struct ImportResult {
    bool ok = false;
    QString error;  // why the old guide stays, when !ok
    QList<SourceResult> sources;
    qint64 matchedChannels = 0;
    qint64 generation = 0;  // the guide now in use
};

// One programme as the screens get it: times are epoch seconds after every
// offset (the guide's own, tvg-shift, the global guide offset).
struct GuideProgramme {
    qint64 id = 0;
    QString channelId;
    qint64 start = 0;
    qint64 stop = 0;
    QString title, subTitle, description, category, icon, episode;
    // The strict on-air test every guide view shares.
    bool isOnAir(qint64 now) const { return start < now && now < stop; }
};

struct NowNext {
    std::optional<GuideProgramme> now;
    std::optional<GuideProgramme> next;
};

// A channel of a guide source, for choosing a guide channel by hand.
struct GuideChannelInfo {
    QString sourceUrl;
    QString xmltvId;
    QStringList displayNames;
};

struct SourceInfo {
    QString url;
    QString origin;  // "playlist" (its M3U header), "provider" (the account's xmltv.php) or "user"
    qint64 importedAt = 0;
    qint64 channels = 0, programmes = 0, matched = 0;
    QString error;
};

// The span of programmes kept by an import, around its clock.
struct ImportWindow {
    qint64 now = 0;
    int daysBack = 7;
    int daysAhead = 7;
    qint64 begin() const { return now - qint64(daysBack) * 86400; }
    qint64 end() const { return now + qint64(daysAhead) * 86400; }
};

}  // namespace nv::guide

Q_DECLARE_METATYPE(nv::guide::ImportResult)
