/*
 * Drives one libmpv instance on the UI thread and mirrors its state into members and signals.
 * Playback requests go out asynchronously; the answers come back as events. A wake-up callback
 * queues one drainEvents() call, which empties the event queue, dispatches each event and then
 * recomputes the playing and buffering flags. Observed properties find their handler through a
 * table whose index is the observe id. With render output, an item opened before the render
 * context exists is held and loaded from onRenderContextReady(). If libmpv failed to start there
 * is no core, and requests do nothing.
 */
#include "player/player_engine.h"
#include "player/audio_device.h"
#include "player/mpv_core.h"
#include "shared/config/app_values.h"
#include "shared/utils/logging.h"
#include <QUrl>
#include <algorithm>
#include <clocale>
#include <cstring>
#include <cmath>
#include <mpv/client.h>
#include <vector>

namespace nv {

namespace {

// Tags the loadfile command, so that its reply can be told from those of other commands and
// property writes, which use 0. An observed property may have id 1 as well, but it arrives under
// another event type.
constexpr quint64 kLoadReply = 1;

// libavformat names every address it opens for reading (a playlist, each of
// its reloads, each segment), at the verbose level.
bool isNetworkOpen(const mpv_event_log_message* log)
{
    // Only the first six characters of the prefix are compared, so a longer one such as
    // "ffmpeg/demuxer" matches too.
    return std::strncmp(log->prefix, "ffmpeg", 6) == 0 && std::strstr(log->text, ": Opening '")
           && std::strstr(log->text, "' for reading");
}
// Smallest gap between two position signals while time-pos updates stream in; onTimePos() holds
// faster ones back.
constexpr qint64 kPositionIntervalMs = 100;

// Container options for every stream. "file" is left out of the protocol list
// for remote addresses (see protocolWhitelist).
QString lavfOptions(bool allowLocalFiles)
{
    QStringList protocols{QStringLiteral("udp"), QStringLiteral("rtp"), QStringLiteral("tcp"),
                          QStringLiteral("tls"), QStringLiteral("data")};
    if (allowLocalFiles)
        protocols << QStringLiteral("file");
    protocols << QStringLiteral("http") << QStringLiteral("https") << QStringLiteral("crypto");
    // The square brackets quote the protocol list: its commas would otherwise be read as
    // separators between options. A remote address gets [udp,rtp,tcp,tls,data,http,https,crypto].
    return QStringLiteral("seg_max_retry=5,strict=experimental,allowed_extensions=ALL,protocol_whitelist=[%1]")
        .arg(protocols.join(QLatin1Char(',')));
}

// A playlist that came from a provider may name further resources (segments,
// keys). With allowed_extensions=ALL the container reader no longer checks
// them, so a remote playlist could make us read local files; local files are
// only allowed when the address itself is local.
bool isLocalAddress(const QString& url)
{
    const QUrl parsed(url);
    return parsed.scheme().isEmpty() || parsed.isLocalFile() || url.startsWith(QLatin1Char('/'));
}

// A track field of any other format reads as empty, as if it were missing.
QString nodeString(const mpv_node& node)
{
    return node.format == MPV_FORMAT_STRING ? QString::fromUtf8(node.u.string) : QString();
}

// The result points into the event's own data, which libmpv keeps only until the next
// mpv_wait_event() call. Copy what is needed; do not store the pointer.
const mpv_node* mapValue(const mpv_node& map, const char* key)
{
    if (map.format != MPV_FORMAT_NODE_MAP)
        return nullptr;
    for (int i = 0; i < map.u.list->num; ++i) {
        if (qstrcmp(map.u.list->keys[i], key) == 0)
            return &map.u.list->values[i];
    }
    return nullptr;
}

// The format is checked before the cast because an unavailable property comes as MPV_FORMAT_NONE,
// with no value to read; the fallback stands in then. The readers below keep the same rule.
double propertyDouble(const mpv_event_property& p, double fallback = 0.0)
{
    return p.format == MPV_FORMAT_DOUBLE ? *static_cast<double*>(p.data) : fallback;
}

bool propertyFlag(const mpv_event_property& p, bool fallback = false)
{
    // libmpv passes a flag as an int, so the data must be read as one and not as a bool.
    return p.format == MPV_FORMAT_FLAG ? *static_cast<int*>(p.data) != 0 : fallback;
}

qint64 propertyInt(const mpv_event_property& p, qint64 fallback = 0)
{
    return p.format == MPV_FORMAT_INT64 ? *static_cast<int64_t*>(p.data) : fallback;
}

QString propertyString(const mpv_event_property& p)
{
    // For strings the data is the address of a char pointer, not the characters themselves.
    return p.format == MPV_FORMAT_STRING ? QString::fromUtf8(*static_cast<char**>(p.data)) : QString();
}

// 1.2346 s becomes 1235 ms. NaN and infinity become 0, as they have no meaningful integer value.
qint64 toMs(double seconds) { return std::isfinite(seconds) ? qint64(std::llround(seconds * 1000.0)) : 0; }

}  // namespace

// Properties observed by numeric id: the id is the index in this table.
struct PlayerEngine::ObservedProperty {
    const char* name;
    mpv_format format;
    void (PlayerEngine::*apply)(const mpv_event_property&);
};

// A new property needs a row here and its handler: the constructor observes each row under its
// index, and handleProperty() uses that id to find the row again, so a change of "duration"
// arrives with id 4. The format must be the one the handler reads, or the handler sees only its
// fallback. "aid" and "sid" are strings because they can be words such as "no" as well as numbers.
const PlayerEngine::ObservedProperty PlayerEngine::kObserved[] = {
    {"pause", MPV_FORMAT_FLAG, &PlayerEngine::onPause},
    {"idle-active", MPV_FORMAT_FLAG, &PlayerEngine::onIdle},
    {"eof-reached", MPV_FORMAT_FLAG, &PlayerEngine::onEofReached},
    {"time-pos", MPV_FORMAT_DOUBLE, &PlayerEngine::onTimePos},
    {"duration", MPV_FORMAT_DOUBLE, &PlayerEngine::onDuration},
    {"paused-for-cache", MPV_FORMAT_FLAG, &PlayerEngine::onPausedForCache},
    {"cache-buffering-state", MPV_FORMAT_INT64, &PlayerEngine::onCacheBufferingState},
    {"demuxer-cache-time", MPV_FORMAT_DOUBLE, &PlayerEngine::onDemuxerCacheTime},
    {"video-params/w", MPV_FORMAT_INT64, &PlayerEngine::onVideoWidth},
    {"video-params/h", MPV_FORMAT_INT64, &PlayerEngine::onVideoHeight},
    {"track-list", MPV_FORMAT_NODE, &PlayerEngine::onTrackList},
    {"sub-text", MPV_FORMAT_STRING, &PlayerEngine::onSubText},
    {"volume", MPV_FORMAT_DOUBLE, &PlayerEngine::onVolume},
    {"speed", MPV_FORMAT_DOUBLE, &PlayerEngine::onSpeed},
    {"loop-playlist", MPV_FORMAT_STRING, &PlayerEngine::onLoopPlaylist},
    {"aid", MPV_FORMAT_STRING, &PlayerEngine::onAid},
    {"sid", MPV_FORMAT_STRING, &PlayerEngine::onSid},
};

// Either early return leaves m_core null, the state in which open(), the command helpers and the
// destructor do nothing. The steps depend on their order: options, initialisation, observed
// properties, receiver, wake-up callback.
PlayerEngine::PlayerEngine(const EngineConfig& config, QObject* parent) : QObject(parent), m_config(config)
{
    m_positionTimer.setSingleShot(true);
    connect(&m_positionTimer, &QTimer::timeout, this, &PlayerEngine::emitPositionNow);

    // libmpv refuses to start under a locale whose decimal separator is not
    // a dot; Qt may have set one from the environment.
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle* handle = mpv_create();
    if (!handle) {
        qCWarning(lcPlayer) << "libmpv could not be created";
        return;
    }
    m_core = std::make_shared<MpvCore>(handle);
    // Must come before mpv_initialize(), because settings such as "config" and "load-scripts" are
    // acted on during initialisation.
    applyOptions();
    if (const int rc = mpv_initialize(handle); rc < 0) {
        qCWarning(lcPlayer) << "libmpv could not be initialised:" << mpv_error_string(rc);
        // Releases the only reference, which also terminates the handle through its deleter.
        m_core.reset();
        return;
    }
    // Verbose, for the network reads it lists (see isNetworkOpen); only
    // warnings and errors are logged.
    mpv_request_log_messages(handle, "v");
    for (quint64 id = 0; id < std::size(kObserved); ++id)
        mpv_observe_property(handle, id, kObserved[id].name, kObserved[id].format);

    // The receiver has to be known before the callback is installed. A wake-up posted to nobody
    // would leave drainQueued set, and no later wake-up would queue a drain again.
    m_core->setReceiver(this);
    // The callback runs on a thread of libmpv's choosing and may not call the client API, so it
    // only queues a call to the UI thread. The context is a bare pointer; the destructor removes
    // the callback before this object gives up its share of the core.
    mpv_set_wakeup_callback(
        handle,
        [](void* context) {
            auto* core = static_cast<MpvCore*>(context);
            // The first of several wake-ups finds false and queues the drain; the others find true
            // and add nothing until drainEvents() clears the flag.
            if (!core->drainQueued.exchange(true))
                core->post("drainEvents");
        },
        m_core.get());
}

PlayerEngine::~PlayerEngine()
{
    if (!m_core)
        return;
    // Callback first, receiver second: after both, no further drain can be posted to this object
    // while it is being destroyed.
    mpv_set_wakeup_callback(m_core->handle(), nullptr, nullptr);
    m_core->setReceiver(nullptr);
    // A renderer may keep the instance alive a little longer; make it silent.
    if (m_core->renderContextAlive)
        command({QStringLiteral("stop")});
    // Terminates libmpv here, unless a renderer still holds its share; then the renderer's release
    // does it.
    m_core.reset();
}

void PlayerEngine::applyOptions()
{
    const bool render = m_config.videoOutput == EngineConfig::VideoOutput::Render;
    const QString buffer = QString::number(m_config.demuxerBytes);
    // With the default -1 the back buffer takes the forward size, 32 MiB each.
    // EngineConfig::liveScreen() gives 64 MiB forward and 16 MiB back.
    const QString backBuffer =
        QString::number(m_config.demuxerBackBytes >= 0 ? m_config.demuxerBackBytes : m_config.demuxerBytes);
    // Some values carry behaviour used elsewhere. "keep-open" holds a finished file open, so that
    // its end shows as "eof-reached". "sub-visibility" stops libmpv drawing subtitles, whose text
    // goes out through onSubText() instead. "demuxer-lavf-o" and "user-agent" are only starting
    // values, since startLoad() writes both for each item.
    const std::pair<const char*, QString> options[] = {
        // embedding: no configuration files, scripts, terminal or key bindings
        {"config", QStringLiteral("no")},
        {"terminal", QStringLiteral("no")},
        {"load-scripts", QStringLiteral("no")},
        {"ytdl", QStringLiteral("no")},
        {"input-default-bindings", QStringLiteral("no")},
        {"input-vo-keyboard", QStringLiteral("no")},
        {"audio-client-name", AppConstants::USER_AGENT_DEFAULT},
        {"vo", render ? QStringLiteral("libmpv") : QStringLiteral("null")},
        {"ao", m_config.audioOutput && hasAudioOutput() ? QString() : QStringLiteral("null")},
        // the player's fixed configuration
        {"demuxer-max-bytes", buffer},
        {"demuxer-max-back-bytes", backBuffer},
        {"network-timeout", QStringLiteral("5")},
        {"cache", QStringLiteral("yes")},
        {"keep-open", QStringLiteral("yes")},
        {"idle", QStringLiteral("yes")},
        {"demuxer-lavf-o", lavfOptions(true)},
        {"hwdec", QStringLiteral("auto")},
        {"sub-visibility", QStringLiteral("no")},
        {"secondary-sub-visibility", QStringLiteral("no")},
        {"subs-with-matching-audio", QStringLiteral("yes")},
        {"osc", QStringLiteral("no")},
        {"osd-level", QStringLiteral("0")},
        // the volume slider goes up to 200 %
        {"volume-max", QString::number(kMaxVolume)},
        {"user-agent", AppConstants::USER_AGENT},
    };
    // A back buffer of its own size: without this the back buffer also takes
    // whatever the forward buffer leaves unused, which on a live stream is
    // nearly all of it, so its own limit would never apply.
    if (m_config.demuxerBackBytes >= 0)
        mpv_set_option_string(m_core->handle(), "demuxer-donate-buffer", "no");
    // A null string means the option is left alone: "ao" is null when audio is wanted and an
    // output exists, so that libmpv picks the driver itself. A rejected option is logged and the
    // rest are still applied.
    for (const auto& [name, value] : options) {
        if (value.isNull())
            continue;
        if (const int rc = mpv_set_option_string(m_core->handle(), name, value.toUtf8().constData()); rc < 0)
            qCWarning(lcPlayer) << "engine option" << name << "rejected:" << mpv_error_string(rc);
    }
    // Newer libmpv only (0.36+): older ones already fall back to any
    // subtitle track when none matches the preferred languages.
    mpv_set_option_string(m_core->handle(), "subs-fallback", "yes");
}

// Puts back what belonged to the previous item and signals it, then announces the new item, and
// only then loads or holds it. Listeners thus see duration and position at 0 before loadStarted.
// Signals go out only for values that differ: reopening the same address emits no
// currentUrlChanged.
void PlayerEngine::open(const MediaItem& item)
{
    if (!m_core)
        return;
    // Started here and not in startLoad(), so the time to the first frame includes the wait for a
    // render context: 300 ms of waiting and 500 ms of loading are reported as 800.
    m_loadClock.start();
    m_firstFrame = false;
    m_timeToFirstFrameMs = -1;
    m_restartSeen = false;
    m_lastError.clear();
    m_failure = Failure::None;
    m_opensWithoutFrame = 0;
    // Done here without waiting for libmpv's own report, which comes later through the queue;
    // onEofReached() then finds nothing changed.
    if (m_eof) {
        m_eof = false;
        emit completedChanged(false);
    }
    if (m_durationMs != 0) {
        m_durationMs = 0;
        emit durationChanged(0);
    }
    m_positionMs = 0;
    // Goes round the throttle, so that the 0 is out before loadStarted, and stops a timer still
    // running for the previous item.
    emitPositionNow();
    if (!m_subtitleText.isEmpty()) {
        m_subtitleText.clear();
        emit subtitleTextChanged({});
    }
    if (m_currentUrl != item.url) {
        m_currentUrl = item.url;
        emit currentUrlChanged(m_currentUrl);
    }
    qCDebug(lcPlayer) << "open" << redactUrl(item.url);
    emit loadStarted(item.url);

    // Only one item is held: opening another one before the context exists replaces it, and the
    // earlier one is never loaded. With the Null output there is no context to wait for.
    if (m_config.videoOutput == EngineConfig::VideoOutput::Render && !m_core->renderContextAlive) {
        // Video output cannot start before the render context exists.
        m_heldItem = item;
    } else {
        m_heldItem.reset();
        startLoad(item);
    }
    // The members behind the flags changed outside drainEvents(), so the flags are recomputed here
    // too.
    updateDerivedState();
}

void PlayerEngine::openStream(const QString& url)
{
    openStream(MediaItem::stream(url));
}

// open() leaves the subtitle choice as it is. This form sets it back to automatic, so that a track
// number or "no" chosen for an earlier stream does not apply to the new one.
void PlayerEngine::openStream(const MediaItem& item)
{
    open(item);
    selectSubtitleTrack(QStringLiteral("auto"));
}

void PlayerEngine::startLoad(const MediaItem& item)
{
    mpv_handle* handle = m_core->handle();

    // Header lines go as a node list: a plain string would be split at commas.
    std::vector<QByteArray> lines;
    for (const QString& line : item.headerLines())
        lines.push_back(line.toUtf8());
    std::vector<mpv_node> values(lines.size());
    // The nodes borrow the bytes held in `lines`, so that vector must stay unchanged until the
    // property call returns; libmpv copies the value during the call. The const_cast is there only
    // because the node's field is not const.
    for (size_t i = 0; i < lines.size(); ++i) {
        values[i].format = MPV_FORMAT_STRING;
        values[i].u.string = const_cast<char*>(lines[i].constData());
    }
    // An array has no keys, hence the null. An item without headers gives an empty array, which
    // clears the fields of the item before it.
    mpv_node_list list{int(values.size()), values.data(), nullptr};
    mpv_node headers;
    headers.format = MPV_FORMAT_NODE_ARRAY;
    headers.u.list = &list;
    mpv_set_property_async(handle, 0, "http-header-fields", MPV_FORMAT_NODE, &headers);

    // Providers that check the agent must see the playlist's one (or the one
    // the channel's entry names), not the engine's default.
    setPropertyString("user-agent", item.userAgent.isEmpty() ? AppConstants::USER_AGENT : item.userAgent);
    // Written even when empty, so that the previous item's referrer is not sent with this one.
    setPropertyString("referrer", item.referrer);
    setPropertyString("demuxer-lavf-o", lavfOptions(isLocalAddress(item.url)));
    // libmpv keeps "pause" from one file to the next, so an item opened after a pause would
    // otherwise stand still.
    setPropertyString("pause", QStringLiteral("no"));

    const QByteArray url = item.url.toUtf8();
    // Sent after the property writes above, because opening the file uses the headers, agent,
    // referrer and container options in force at that moment. "replace" drops the current item and
    // the rest of the playlist.
    const char* args[] = {"loadfile", url.constData(), "replace", nullptr};
    // Counted only when libmpv accepted the request. MPV_EVENT_START_FILE or a failed reply takes
    // the count back.
    if (mpv_command_async(handle, kLoadReply, args) >= 0)
        ++m_pendingLoads;
}

// Sent with reply id 0, so handleEvent() passes over the answer, even a failed one.
void PlayerEngine::command(std::initializer_list<QString> args)
{
    if (!m_core)
        return;
    // Owns the bytes that argv only points to, so it must live until the call has returned. The
    // argument list itself ends with a null pointer.
    std::vector<QByteArray> storage;
    for (const QString& a : args)
        storage.push_back(a.toUtf8());
    std::vector<const char*> argv;
    for (const QByteArray& a : storage)
        argv.push_back(a.constData());
    argv.push_back(nullptr);
    mpv_command_async(m_core->handle(), 0, argv.data());
}

void PlayerEngine::setPropertyString(const char* name, const QString& value)
{
    if (!m_core)
        return;
    const QByteArray bytes = value.toUtf8();
    // libmpv wants the address of a char pointer for a string, hence the extra variable. The value
    // is copied in the call, so both locals may go afterwards.
    const char* data = bytes.constData();
    mpv_set_property_async(m_core->handle(), 0, name, MPV_FORMAT_STRING, &data);
}

void PlayerEngine::setPropertyDouble(const char* name, double value)
{
    if (!m_core)
        return;
    mpv_set_property_async(m_core->handle(), 0, name, MPV_FORMAT_DOUBLE, &value);
}

void PlayerEngine::play()
{
    setPropertyString("pause", QStringLiteral("no"));
    // The answer comes through libmpv's event queue, late on a busy machine;
    // meanwhile the engine counts as buffering, so that nothing takes the
    // wait for a stall.
    if (m_pause && m_core) {
        // Cleared when onPause() sees "pause" off, or by pause(). It is set only if there is a
        // core and libmpv last reported a pause; otherwise no change would be due to clear it, and
        // the engine could go on showing buffering.
        m_resumePending = true;
        updateDerivedState();
    }
}

void PlayerEngine::pause()
{
    // m_pause is left alone here and follows when libmpv reports the change. Only a resume still
    // waiting for its answer is withdrawn at once.
    setPropertyString("pause", QStringLiteral("yes"));
    if (m_resumePending) {
        m_resumePending = false;
        updateDerivedState();
    }
}

// Goes by the last state libmpv reported, not by a request still on its way.
void PlayerEngine::playOrPause()
{
    if (m_pause)
        play();
    else
        pause();
}

void PlayerEngine::stop()
{
    // Without this, a render context that appears after the stop would start the held item.
    m_heldItem.reset();
    command({QStringLiteral("stop")});
    if (!m_currentUrl.isEmpty()) {
        m_currentUrl.clear();
        emit currentUrlChanged({});
    }
    updateDerivedState();
}

void PlayerEngine::seek(qint64 positionMs)
{
    // libmpv counts in seconds: 83250 ms is sent as "83.250". The position is kept at 0 or above
    // because libmpv takes a negative absolute time as measured from the end of the file.
    command({QStringLiteral("seek"), QString::number(std::max<qint64>(0, positionMs) / 1000.0, 'f', 3),
             QStringLiteral("absolute")});
}

void PlayerEngine::seekRelative(qint64 offsetMs)
{
    // The sign is kept here, so -10000 is sent as "-10.000" and goes back ten seconds.
    command({QStringLiteral("seek"), QString::number(offsetMs / 1000.0, 'f', 3), QStringLiteral("relative")});
}

void PlayerEngine::setVolume(double percent)
{
    // std::clamp() would hand NaN through unchanged. Infinity is ignored as well, not clamped to
    // the maximum.
    if (!std::isfinite(percent))
        return;
    // libmpv takes values above volume-max while idle, so clamp here.
    const double v = std::clamp(percent, 0.0, kMaxVolume);
    setPropertyDouble("volume", v);
    // qFuzzyCompare() works relative to the values and has no tolerance around 0, hence the 1
    // added on both sides. The member is set before libmpv answers, so that the report in
    // onVolume() normally finds no difference and emits no second signal.
    if (!qFuzzyCompare(v + 1.0, m_volume + 1.0)) {
        m_volume = v;
        emit volumeChanged(v);
    }
}

void PlayerEngine::setSpeed(double speed)
{
    if (!std::isfinite(speed))
        return;
    const double s = std::clamp(speed, kMinSpeed, kMaxSpeed);
    setPropertyDouble("speed", s);
    if (!qFuzzyCompare(s, m_speed)) {
        m_speed = s;
        emit speedChanged(s);
    }
}

void PlayerEngine::setLoop(bool loop)
{
    // startLoad() replaces the whole playlist with a single address, so looping the playlist
    // repeats that item.
    setPropertyString("loop-playlist", loop ? QStringLiteral("inf") : QStringLiteral("no"));
    if (loop != m_loop) {
        m_loop = loop;
        emit loopChanged(loop);
    }
}

void PlayerEngine::selectAudioTrack(const QString& id)
{
    // Takes "auto", "no" or a track number from the track list. m_aid changes only when libmpv
    // reports the selection.
    setPropertyString("aid", id);
}

void PlayerEngine::selectSubtitleTrack(const QString& id)
{
    setPropertyString("sid", id);
}

void PlayerEngine::addSubtitle(const QString& url, const QString& title, const QString& language)
{
    // "select" switches to the added track at once. The order is fixed by sub-add: address, flag,
    // title, language.
    command({QStringLiteral("sub-add"), url, QStringLiteral("select"), title, language});
}

// Shapes the picture area by margins, each a fraction of the full area. An aspect of 4:3 in 1600 x
// 900 gives a frame of 1200 x 900, so left and right get (1600 - 1200) / 2 / 1600 = 0.125 and top
// and bottom 0.
void PlayerEngine::setFrameAspect(double aspect, double areaWidth, double areaHeight)
{
    double horizontal = 0.0;
    double vertical = 0.0;
    // With an aspect or a side of 0 or less, the margins stay 0, which removes earlier ones. The
    // test also guards the divisions below.
    if (aspect > 0.0 && areaWidth > 0.0 && areaHeight > 0.0) {
        const double frameWidth = std::min(areaWidth, areaHeight * aspect);
        const double frameHeight = std::min(areaHeight, areaWidth / aspect);
        horizontal = (areaWidth - frameWidth) / 2.0 / areaWidth;
        vertical = (areaHeight - frameHeight) / 2.0 / areaHeight;
    }
    setPropertyDouble("video-margin-ratio-left", horizontal);
    setPropertyDouble("video-margin-ratio-right", horizontal);
    setPropertyDouble("video-margin-ratio-top", vertical);
    setPropertyDouble("video-margin-ratio-bottom", vertical);
}

QString PlayerEngine::selectedAudioTrack() const
{
    return m_aid;
}

QString PlayerEngine::selectedSubtitleTrack() const
{
    return m_sid;
}

// Gives -1 until open() has started the clock for the first time.
qint64 PlayerEngine::msSinceLoadStarted() const
{
    return m_loadClock.isValid() ? m_loadClock.elapsed() : -1;
}

// Either a held item can start now, or a file that is already loaded has to get its picture back
// in the new context.
void PlayerEngine::onRenderContextReady()
{
    if (!m_core)
        return;
    if (m_heldItem) {
        // Copied first, because reset() destroys the held item that startLoad() still has to read.
        const MediaItem item = *m_heldItem;
        m_heldItem.reset();
        startLoad(item);
        return;
    }
    // Freeing a render context disables video for good; a new one (the
    // preview becoming the full-window player) turns it back on.
    const bool videoSelected = std::any_of(m_videoTracks.cbegin(), m_videoTracks.cend(),
                                           [](const TrackInfo& t) { return t.selected; });
    // The track is switched on here only if the last known list has video tracks and none is
    // selected. In other cases, such as a list that still shows the old selection, the request is
    // left for onTrackList().
    if (m_fileActive && !videoSelected && !m_videoTracks.isEmpty())
        setPropertyString("vid", m_lastVideoTrack);
    else
        m_restoreVideo = true;  // the old context's teardown may not have reached the track list yet
}

void PlayerEngine::drainEvents()
{
    if (!m_core)
        return;
    // Cleared before the loop, not after it. An event that arrives just after the queue was found
    // empty then queues a new drain; with the flag still set, its wake-up would be dropped and the
    // event would lie there until another came.
    m_core->drainQueued = false;
    for (;;) {
        // A timeout of 0 returns at once when the queue is empty, so the UI thread never waits
        // here. The event stays valid only until the next call, so handlers have to copy what they
        // keep.
        const mpv_event* event = mpv_wait_event(m_core->handle(), 0);
        if (!event || event->event_id == MPV_EVENT_NONE)
            break;
        handleEvent(*event);
    }
    // Done once for the whole batch: when a pause, a seek and a restart arrive together, listeners
    // get at most one change of each flag and none of the states in between.
    updateDerivedState();
}

void PlayerEngine::handleEvent(const mpv_event& event)
{
    switch (event.event_id) {
    case MPV_EVENT_PROPERTY_CHANGE:
        handleProperty(event.reply_userdata, *static_cast<mpv_event_property*>(event.data));
        break;
    case MPV_EVENT_START_FILE: {
        const auto* start = static_cast<mpv_event_start_file*>(event.data);
        // A looped item starts again without a new loadfile, so the count may already be 0 and
        // must not go below it.
        m_pendingLoads = std::max(0, m_pendingLoads - 1);
        // Kept so that the end of some other entry, compared by this id in MPV_EVENT_END_FILE,
        // does not mark the current file as inactive.
        m_entryId = start->playlist_entry_id;
        m_fileActive = true;
        m_restartSeen = false;
        break;
    }
    case MPV_EVENT_FILE_LOADED:
        emit fileLoaded();
        break;
    case MPV_EVENT_SEEK:
        // From a seek until the next playback restart the engine counts as buffering, see
        // updateDerivedState().
        m_restartSeen = false;
        break;
    case MPV_EVENT_PLAYBACK_RESTART:
        // libmpv sends this after each start and each seek. m_firstFrame is reset only in open(),
        // so firstFrame goes out once per opened item, while playbackRestarted follows each
        // restart of an active file.
        m_restartSeen = true;
        if (m_fileActive && !m_firstFrame) {
            m_firstFrame = true;
            m_timeToFirstFrameMs = m_loadClock.isValid() ? m_loadClock.elapsed() : -1;
            emit firstFrame();
        }
        if (m_fileActive)
            emit playbackRestarted();
        break;
    case MPV_EVENT_END_FILE: {
        const auto* end = static_cast<mpv_event_end_file*>(event.data);
        if (end->playlist_entry_id != m_entryId)
            break;  // an item we already replaced
        m_fileActive = false;
        if (end->reason == MPV_END_FILE_REASON_ERROR) {
            // A cause already taken from the log is kept: after an HTTP refusal, an unknown-format
            // end code still leaves the failure as Refused.
            if (m_failure == Failure::None && end->error == MPV_ERROR_UNKNOWN_FORMAT)
                m_failure = Failure::NotAStream;
            QString message = QString::fromUtf8(mpv_error_string(end->error));
            // Adds the last error-level log line since open(), which had its address redacted when
            // it was stored.
            if (!m_lastError.isEmpty())
                message += QStringLiteral(": ") + m_lastError;
            qCWarning(lcPlayer) << "playback failed:" << message;
            emit errorOccurred(message);
        }
        break;
    }
    case MPV_EVENT_COMMAND_REPLY:
        // loadfile itself was refused, so no start event will follow to take back the pending
        // load.
        if (event.reply_userdata == kLoadReply && event.error < 0) {
            m_pendingLoads = std::max(0, m_pendingLoads - 1);
            emit errorOccurred(QString::fromUtf8(mpv_error_string(event.error)));
        }
        break;
    case MPV_EVENT_LOG_MESSAGE: {
        const auto* log = static_cast<mpv_event_log_message*>(event.data);
        // The increment stands last before the comparison, so only reads made while active and
        // before the first frame are counted. Comparing with == lets the branch run once per item;
        // open() sets the counter back to 0.
        if (isNetworkOpen(log) && !m_firstFrame && isActive() && ++m_opensWithoutFrame == kOpensWithoutFrameLimit) {
            // A live playlist that names itself: the container reader reloads
            // it for ever, hundreds of times a second, and never fails. A
            // real stream shows a frame long before this many reads.
            qCWarning(lcPlayer) << "the stream gave no frame in" << m_opensWithoutFrame << "reads; stopped";
            m_failure = Failure::NotAStream;
            // A file ended by "stop" does not report an error reason, so the error is emitted here
            // and not from MPV_EVENT_END_FILE.
            command({QStringLiteral("stop")});
            emit errorOccurred(QStringLiteral("the stream gives no media"));
        }
        // In libmpv a larger level is less severe, so this drops the info and verbose lines. It
        // has to come after the read count above, which depends on verbose ones.
        if (log->log_level > MPV_LOG_LEVEL_WARN)
            break;
        // Addresses in engine messages may carry provider credentials.
        const QString text = redactUrl(QString::fromUtf8(log->text).trimmed());
        // The first message that names a cause is the one that counts (an
        // HTTP refusal comes as a warning).
        if (m_failure == Failure::None)
            m_failure = failureOf(text);
        // Fatal messages have a lower number than errors and are included. Warnings stay out of
        // m_lastError, though they may have set m_failure just above.
        if (log->log_level <= MPV_LOG_LEVEL_ERROR) {
            m_lastError = text;
            qCWarning(lcPlayer).noquote() << log->prefix << text;
        } else {
            qCDebug(lcPlayer).noquote() << log->prefix << text;
        }
        break;
    }
    default:
        break;
    }
}

// The first matching group decides. "HTTP error 403 Forbidden" is Refused, because a server
// answered; "Connection refused" is Unreachable, because none did. Text that fits no group gives
// None, so a later message can still name the cause.
PlayerEngine::Failure PlayerEngine::failureOf(const QString& message)
{
    // The patterns below are in lower case, so the message must be too. Those for HTTP stop after
    // the first digit to cover a whole range: "http error 4" matches 401, 403 and 404 alike.
    const QString m = message.toLower();
    // What the network layer of libavformat says when the server answered no.
    if (m.contains(QLatin1String("http error 4")) || m.contains(QLatin1String("http error 5"))
        || m.contains(QLatin1String("server returned 4")) || m.contains(QLatin1String("server returned 5")))
        return Failure::Refused;
    static const char* const unreachable[] = {"connection refused", "failed to resolve", "network is unreachable",
        "connection timed out", "no route to host", "host is unreachable", "operation timed out",
        "connection reset"};
    for (const char* words : unreachable) {
        if (m.contains(QLatin1String(words)))
            return Failure::Unreachable;
    }
    static const char* const notStream[] = {"failed to recognize file format", "invalid data found",
        "unrecognized format", "no streams found", "error when loading first segment", "mismatches allowed extensions"};
    for (const char* words : notStream) {
        if (m.contains(QLatin1String(words)))
            return Failure::NotAStream;
    }
    return Failure::None;
}

void PlayerEngine::handleProperty(quint64 id, const mpv_event_property& property)
{
    // The id is used directly as an index, so one past the end of the table has to stop here.
    if (id >= std::size(kObserved))
        return;
    // Through a reference: GCC's bounds check of a member-function call on an
    // array element reads the wrong operand and reports a stack address.
    const ObservedProperty& observed = kObserved[id];
    (this->*observed.apply)(property);
}

void PlayerEngine::updateDerivedState()
{
    const bool active = isActive();
    const bool playing = active && !m_pause && !m_eof;
    // Playing and buffering are not opposites: an active, unpaused item still waiting for its
    // first frame has both set. The playback restart then clears buffering. At the end of the file
    // playing is off, and a missing restart no longer counts as buffering. A cache pause counts
    // whether or not the engine is active.
    const bool buffering = m_pausedForCache || (active && (m_resumePending || (!m_restartSeen && !m_eof)));
    if (playing != m_playing) {
        m_playing = playing;
        emit playingChanged(playing);
    }
    if (buffering != m_buffering) {
        m_buffering = buffering;
        emit bufferingChanged(buffering);
    }
}

void PlayerEngine::emitPositionNow()
{
    m_positionTimer.stop();
    // Restarted even when the position has not changed, so the next 100 ms are counted from here
    // in either case.
    m_positionClock.start();
    if (m_positionMs != m_reportedPositionMs) {
        m_reportedPositionMs = m_positionMs;
        emit positionChanged(m_positionMs);
    }
}

void PlayerEngine::onPause(const mpv_event_property& p)
{
    const bool pause = propertyFlag(p);
    // This is the answer play() waits for; from here on the real state decides.
    if (!pause)
        m_resumePending = false;
    if (pause != m_pause) {
        m_pause = pause;
        emit pausedChanged(pause);
    }
}

void PlayerEngine::onIdle(const mpv_event_property& p)
{
    // A missing value counts as idle, unlike the other flags, which fall back to false.
    m_idle = propertyFlag(p, true);
}

void PlayerEngine::onEofReached(const mpv_event_property& p)
{
    const bool eof = propertyFlag(p);
    if (eof != m_eof) {
        m_eof = eof;
        emit completedChanged(eof);
    }
}

void PlayerEngine::onTimePos(const mpv_event_property& p)
{
    if (p.format != MPV_FORMAT_DOUBLE)
        return;  // no file: keep the last position
    // Times below zero are shown as 0.
    m_positionMs = std::max<qint64>(0, toMs(propertyDouble(p)));
    // An update 40 ms after the last signal starts the timer for the remaining 60 ms. Further
    // updates in that time only change m_positionMs, so the timer sends the newest value. Without
    // the timer, the last update before a standstill would not be shown.
    const qint64 since = m_positionClock.isValid() ? m_positionClock.elapsed() : kPositionIntervalMs;
    if (since >= kPositionIntervalMs)
        emitPositionNow();
    else if (!m_positionTimer.isActive())
        m_positionTimer.start(int(kPositionIntervalMs - since));
}

void PlayerEngine::onDuration(const mpv_event_property& p)
{
    // A duration that is not available reads as 0.
    const qint64 d = toMs(propertyDouble(p));
    if (d != m_durationMs) {
        m_durationMs = d;
        emit durationChanged(d);
    }
}

void PlayerEngine::onPausedForCache(const mpv_event_property& p)
{
    // Emits nothing itself: updateDerivedState() works out the buffering flag once the queue is
    // drained.
    m_pausedForCache = propertyFlag(p);
}

void PlayerEngine::onCacheBufferingState(const mpv_event_property& p)
{
    const int percent = int(propertyInt(p, 0));
    if (percent != m_bufferingPercent) {
        m_bufferingPercent = percent;
        emit bufferingPercentChanged(percent);
    }
}

void PlayerEngine::onDemuxerCacheTime(const mpv_event_property& p)
{
    // A position on the time line, not an amount: at 10 s with 5 s read ahead the value is 15000.
    const qint64 ms = toMs(propertyDouble(p));
    if (ms != m_bufferedMs) {
        m_bufferedMs = ms;
        emit bufferedPositionChanged(ms);
    }
}

void PlayerEngine::onVideoWidth(const mpv_event_property& p)
{
    // Width and height are observed separately, so a change of both gives two signals. Going from
    // 1280 x 720 to 1920 x 1080 can pass through 1920 x 720.
    const int w = int(propertyInt(p, 0));
    if (w != m_videoWidth) {
        m_videoWidth = w;
        emit videoSizeChanged(m_videoWidth, m_videoHeight);
    }
}

void PlayerEngine::onVideoHeight(const mpv_event_property& p)
{
    const int h = int(propertyInt(p, 0));
    if (h != m_videoHeight) {
        m_videoHeight = h;
        emit videoSizeChanged(m_videoWidth, m_videoHeight);
    }
}

void PlayerEngine::onTrackList(const mpv_event_property& p)
{
    auto pseudo = [](const QString& id, const QString& type) {
        TrackInfo t;
        t.id = id;
        t.type = type;
        return t;
    };
    // libmpv lists real tracks only. "auto" and "no" are put in front because they are valid
    // values for selecting a track as well; without a list from libmpv they are the only audio and
    // subtitle entries, and video stays empty.
    TrackList audio{pseudo(QStringLiteral("auto"), QStringLiteral("audio")),
                    pseudo(QStringLiteral("no"), QStringLiteral("audio"))};
    TrackList subs{pseudo(QStringLiteral("auto"), QStringLiteral("sub")),
                   pseudo(QStringLiteral("no"), QStringLiteral("sub"))};
    TrackList video;
    if (p.format == MPV_FORMAT_NODE) {
        const auto* root = static_cast<mpv_node*>(p.data);
        if (root->format == MPV_FORMAT_NODE_ARRAY) {
            for (int i = 0; i < root->u.list->num; ++i) {
                const mpv_node& entry = root->u.list->values[i];
                TrackInfo t;
                // Kept as text, so that it can go back unchanged as a value for "aid", "sid" or
                // "vid". Numbers are unique only within one type: audio 1 and subtitle 1 can both
                // exist.
                if (const auto* v = mapValue(entry, "id"); v && v->format == MPV_FORMAT_INT64)
                    t.id = QString::number(v->u.int64);
                if (const auto* v = mapValue(entry, "type"))
                    t.type = nodeString(*v);
                if (const auto* v = mapValue(entry, "title"))
                    t.title = nodeString(*v);
                if (const auto* v = mapValue(entry, "lang"))
                    t.language = nodeString(*v);
                if (const auto* v = mapValue(entry, "codec"))
                    t.codec = nodeString(*v);
                if (const auto* v = mapValue(entry, "selected"); v && v->format == MPV_FORMAT_FLAG)
                    t.selected = v->u.flag != 0;
                if (const auto* v = mapValue(entry, "external"); v && v->format == MPV_FORMAT_FLAG)
                    t.external = v->u.flag != 0;
                if (t.type == QLatin1String("audio"))
                    audio.append(t);
                else if (t.type == QLatin1String("sub"))
                    subs.append(t);
                else if (t.type == QLatin1String("video")) {
                    video.append(t);
                    // A list with no selected video track leaves the remembered id alone, so it
                    // still names the track to switch back on after a context is gone.
                    if (t.selected)
                        m_lastVideoTrack = t.id;
                }
            }
        }
    }
    // Video switched off by the teardown of the previous view's render
    // context, seen only after the new context was ready: turn it back on, once.
    if (m_restoreVideo && m_fileActive && !video.isEmpty() && m_core->renderContextAlive
        && std::none_of(video.cbegin(), video.cend(), [](const TrackInfo& t) { return t.selected; })) {
        // Cleared before the request goes out, because the next list may still show no selected
        // track and would otherwise cause a second one.
        m_restoreVideo = false;
        setPropertyString("vid", m_lastVideoTrack);
    }
    // libmpv may send the list again without a difference that matters here; comparing the parsed
    // lists keeps tracksChanged quiet then.
    if (audio != m_audioTracks || subs != m_subtitleTracks || video != m_videoTracks) {
        m_audioTracks = audio;
        m_subtitleTracks = subs;
        m_videoTracks = video;
        emit tracksChanged();
    }
}

void PlayerEngine::onSubText(const mpv_event_property& p)
{
    // A missing value gives an empty text, which takes the last subtitle off the screen.
    const QString text = propertyString(p);
    if (text != m_subtitleText) {
        m_subtitleText = text;
        emit subtitleTextChanged(text);
    }
}

void PlayerEngine::onVolume(const mpv_event_property& p)
{
    // Without this test a missing value would be read as 0 and shown as silence.
    if (p.format != MPV_FORMAT_DOUBLE)
        return;
    const double v = propertyDouble(p);
    if (!qFuzzyCompare(v + 1.0, m_volume + 1.0)) {
        m_volume = v;
        emit volumeChanged(v);
    }
}

void PlayerEngine::onSpeed(const mpv_event_property& p)
{
    if (p.format != MPV_FORMAT_DOUBLE)
        return;
    const double s = propertyDouble(p);
    // Normally equal to what setSpeed() has already stored, so the signal is left for changes that
    // came from elsewhere.
    if (!qFuzzyCompare(s, m_speed)) {
        m_speed = s;
        emit speedChanged(s);
    }
}

void PlayerEngine::onLoopPlaylist(const mpv_event_property& p)
{
    const QString value = propertyString(p);
    // The value may be "inf" or a number of repeats, so anything except "no" and a missing value
    // counts as looping.
    const bool loop = !value.isEmpty() && value != QLatin1String("no");
    if (loop != m_loop) {
        m_loop = loop;
        emit loopChanged(loop);
    }
}

void PlayerEngine::onAid(const mpv_event_property& p)
{
    // A missing selection is shown as "no". The change is announced through tracksChanged, the
    // same signal as for the list.
    const QString id = p.format == MPV_FORMAT_STRING ? propertyString(p) : QStringLiteral("no");
    if (id != m_aid) {
        m_aid = id;
        emit tracksChanged();
    }
}

void PlayerEngine::onSid(const mpv_event_property& p)
{
    const QString id = p.format == MPV_FORMAT_STRING ? propertyString(p) : QStringLiteral("no");
    // m_sid thus holds what libmpv reports, not the id last asked for through
    // selectSubtitleTrack().
    if (id != m_sid) {
        m_sid = id;
        emit tracksChanged();
    }
}

}  // namespace nv
