/*
 * Copies a stream's packets into a Matroska or MPEG-TS file without re-encoding and keeps a JSON
 * sidecar beside it. start() launches one thread, whose run() opens the source, reads and writes,
 * and opens it again after a loss, joining the pieces into one timeline. While it runs, the
 * owner's thread and the worker share the atomics and what m_mutex guards: the gaps and the error
 * text. Signals return to the owner through post(). run() settles on one End reason, closes the
 * file and writes the last sidecar; a recorder is used once and cannot be started again.
 */
#include "recording/stream_recorder.h"
#include "player/playback_limits.h"
#include "shared/config/app_values.h"
#include "shared/utils/logging.h"
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStorageInfo>
#include <chrono>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
}

namespace nv {

namespace {

// Monotonic, so a change of the system clock does not disturb intervals. Only differences between
// two readings mean anything; dates in the sidecar come from QDateTime.
qint64 nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QString avError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

// Least intervals, not timers: they are compared after a packet is written, so nothing is flushed
// or checked while no packets come.
constexpr qint64 kFlushEveryMs = 250;
constexpr qint64 kProgressEveryMs = 250;
constexpr qint64 kSpaceCheckEveryMs = 1000;

// Leaves out data streams, streams of unknown codec and cover art, which is a still picture that
// FFmpeg presents as a video stream.
bool recordable(const AVStream* s)
{
    const AVCodecParameters* p = s->codecpar;
    if (p->codec_id == AV_CODEC_ID_NONE || (s->disposition & AV_DISPOSITION_ATTACHED_PIC))
        return false;
    return p->codec_type == AVMEDIA_TYPE_VIDEO || p->codec_type == AVMEDIA_TYPE_AUDIO
        || p->codec_type == AVMEDIA_TYPE_SUBTITLE;
}

}  // namespace

// The defaults come from the player's limits, so changing those changes recording too. Ticks times
// the tick length gives the stall time-out in milliseconds.
RecorderOptions::RecorderOptions()
    : stallTimeoutMs(PlaybackLimits::kBufferingTickLimit * PlaybackLimits::kIntervalMs),
      reconnectLimit(PlaybackLimits::kReloadLimit)
{
}

StreamRecorder::StreamRecorder(RecordingSource source, QString filePath, RecorderOptions options, QObject* parent)
    : QObject(parent), m_source(std::move(source)), m_path(std::move(filePath)), m_options(std::move(options))
{
}

// The thread uses this object's members, so it must be joined before they go. The wait covers
// finishing the file; signals still queued at that point are not delivered.
StreamRecorder::~StreamRecorder()
{
    stop();
    if (m_thread.joinable())
        m_thread.join();
}

void StreamRecorder::start()
{
    // A finished recorder is refused as well as a running one, since its state never returns to
    // Idle.
    if (m_thread.joinable() || m_state.load() != State::Idle)
        return;
    m_startedAt = QDateTime::currentDateTimeUtc();
    m_state = State::Connecting;
    // Written before the thread exists; from then on only the thread writes the sidecar, so two
    // writes cannot overlap.
    writeSidecar();
    m_thread = std::thread([this] { run(); });
}

// Only asks: it returns at once, and isActive() stays true until run() has closed the file.
void StreamRecorder::stop()
{
    {
        // Set under the mutex although it is atomic: otherwise the flag could change between the
        // waiter's check and its sleep, and the wake-up would be missed.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
}

bool StreamRecorder::isActive() const
{
    const State s = m_state.load();
    return s != State::Idle && s != State::Finished;
}

QList<RecordingGap> StreamRecorder::gaps() const
{
    std::lock_guard lock(m_mutex);
    return m_gaps;
}

QString StreamRecorder::errorText() const
{
    std::lock_guard lock(m_mutex);
    return m_error;
}

// These words go into the sidecar, so changing one changes the file format for whatever reads it.
QString StreamRecorder::endName(End end)
{
    switch (end) {
    case End::None: return QStringLiteral("recording");
    case End::Stopped: return QStringLiteral("stopped");
    case End::DurationReached: return QStringLiteral("duration");
    case End::DiskFull: return QStringLiteral("disk-full");
    case End::SourceLost: return QStringLiteral("source-lost");
    case End::OpenFailed: return QStringLiteral("open-failed");
    case End::WriteFailed: return QStringLiteral("write-failed");
    }
    return {};
}

// FFmpeg calls this during blocking network work; 1 makes it give up, so stop() need not wait for
// the stall time-out.
int StreamRecorder::onInterrupt(void* self)
{
    return static_cast<StreamRecorder*>(self)->m_stop.load() ? 1 : 0;
}

// The pause grows by half a second per attempt up to two seconds: 500, 1000, 1500, 2000, 2000 ms.
// stop() cuts it short.
void StreamRecorder::waitBeforeRetry(int attempt)
{
    std::unique_lock lock(m_mutex);
    m_wake.wait_for(lock, std::chrono::milliseconds(std::min(500 * attempt, 2000)), [this] { return m_stop.load(); });
}

// Signals only a real change. start() has already stored Connecting, so the first opening emits
// nothing here.
void StreamRecorder::setState(State state)
{
    if (m_state.exchange(state) != state)
        post([this] { emit stateChanged(); });
}

// Queued to the thread this object lives in, so signals are emitted there and not on the worker,
// in the order they were posted.
void StreamRecorder::post(std::function<void()> onOwner)
{
    QMetaObject::invokeMethod(this, std::move(onOwner), Qt::QueuedConnection);
}

void StreamRecorder::run()
{
    const qint64 startMono = nowMs();
    const QString folder = QFileInfo(m_path).absolutePath();
    const bool matroska = RecordingFiles::containerOf(m_path) == RecordingFiles::Container::Matroska;
    const QByteArray url = m_source.url.toUtf8();
    const QByteArray agent = (m_source.userAgent.isEmpty() ? AppConstants::USER_AGENT : m_source.userAgent).toUtf8();
    QByteArray headers;
    for (QString line : m_source.headerLines) {
        // A line break inside a value would smuggle further header lines in.
        line.remove(QLatin1Char('\r'));
        line.remove(QLatin1Char('\n'));
        headers += line.toUtf8() + "\r\n";
    }

    // A negative reading means the free space is unknown and does not count as low. Exactly the
    // minimum is still enough.
    auto spaceLow = [&] {
        const qint64 free = m_options.freeSpace ? m_options.freeSpace(folder) : QStorageInfo(folder).bytesAvailable();
        return free >= 0 && free < m_options.minFreeBytes;
    };
    auto fail = [&](const QString& text) {
        std::lock_guard lock(m_mutex);
        m_error = text;
    };

    AVFormatContext* out = nullptr;
    bool headerWritten = false;
    std::vector<int64_t> lastDts;       // per output stream, its time base
    int64_t timelineEnd = AV_NOPTS_VALUE;  // microseconds, end of what the file holds
    End end = End::None;
    bool hadData = false;   // some packet was written
    int attempts = 0;       // openings since data last came

    if (spaceLow()) {
        end = End::DiskFull;
        fail(QStringLiteral("less free space than the minimum"));
    }

    while (end == End::None) {
        if (m_stop) {
            end = End::Stopped;
            break;
        }
        // With a limit of 3, a source that never delivered is opened four times, and a lost one
        // three times. The first re-opening after a loss comes without a pause, because attempts
        // is back at 0.
        if (attempts > 0) {
            // After a loss the re-openings are counted; the first opening
            // of all gets them on top.
            if (attempts >= m_options.reconnectLimit + (hadData ? 0 : 1)) {
                end = hadData ? End::SourceLost : End::OpenFailed;
                break;
            }
            waitBeforeRetry(attempts);
            if (m_stop) {
                end = End::Stopped;
                break;
            }
        }
        ++attempts;
        setState(hadData ? State::Reconnecting : State::Connecting);

        AVFormatContext* in = avformat_alloc_context();
        in->interrupt_callback.callback = &StreamRecorder::onInterrupt;
        in->interrupt_callback.opaque = this;
        AVDictionary* opts = nullptr;
        av_dict_set(&opts, "user_agent", agent.constData(), 0);
        if (!m_source.referrer.isEmpty())
            av_dict_set(&opts, "referer", m_source.referrer.toUtf8().constData(), 0);
        if (!headers.isEmpty())
            av_dict_set(&opts, "headers", headers.constData(), 0);
        // No data for this long fails the read: that is the stall.
        av_dict_set(&opts, "rw_timeout", QByteArray::number(qint64(m_options.stallTimeoutMs) * 1000).constData(), 0);
        // On failure this call frees the context and sets the pointer to null, so the close below
        // is needed only when reading the stream info failed.
        int r = avformat_open_input(&in, url.constData(), nullptr, &opts);
        av_dict_free(&opts);
        if (r >= 0)
            r = avformat_find_stream_info(in, nullptr);
        if (r < 0) {
            if (in)
                avformat_close_input(&in);
            // An opening broken off by stop() also returns an error; testing the flag first keeps
            // it from being reported as one.
            if (m_stop) {
                end = End::Stopped;
                break;
            }
            fail(QStringLiteral("cannot open the stream: %1").arg(avError(r)));
            qCWarning(lcRecording) << "opening" << redactUrl(m_source.url) << "failed:" << avError(r);
            continue;
        }

        // Input stream index -> output stream index (-1: left out).
        std::vector<int> map(in->nb_streams, -1);
        // The output is made once, from the first connection that opens. Its streams are fixed by
        // the header, so later connections have to fit into them.
        if (!out) {
            r = avformat_alloc_output_context2(&out, nullptr, matroska ? "matroska" : "mpegts", nullptr);
            if (r < 0 || !out) {
                avformat_close_input(&in);
                fail(QStringLiteral("cannot make the muxer: %1").arg(avError(r)));
                end = End::WriteFailed;
                break;
            }
            for (unsigned i = 0; i < in->nb_streams; ++i) {
                const AVStream* is = in->streams[i];
                // Only a definite 0 rules a codec out; a negative answer means the muxer cannot
                // tell, and the stream is tried.
                if (!recordable(is) || avformat_query_codec(out->oformat, is->codecpar->codec_id, FF_COMPLIANCE_NORMAL) == 0)
                    continue;
                AVStream* os = avformat_new_stream(out, nullptr);
                if (!os || avcodec_parameters_copy(os->codecpar, is->codecpar) < 0)
                    continue;
                // The tag belongs to the source's container; 0 lets the muxer choose its own.
                os->codecpar->codec_tag = 0;
                os->time_base = is->time_base;
                av_dict_copy(&os->metadata, is->metadata, 0);
                map[i] = int(os->index);
            }
            if (out->nb_streams == 0) {
                avformat_close_input(&in);
                fail(QStringLiteral("the stream has no audio or video"));
                end = End::OpenFailed;
                break;
            }
            r = avio_open(&out->pb, QFile::encodeName(m_path).constData(), AVIO_FLAG_WRITE);
            if (r >= 0) {
                // Time 0 is the first packet kept, so another stream's packet may lie just before
                // it, say at -200 ms. The muxer then shifts all streams alike.
                out->avoid_negative_ts = AVFMT_AVOID_NEG_TS_MAKE_NON_NEGATIVE;
                AVDictionary* muxOpts = nullptr;
                // Short clusters: a process killed mid-way loses at most one.
                if (matroska)
                    av_dict_set(&muxOpts, "cluster_time_limit", "1000", 0);
                r = avformat_write_header(out, &muxOpts);
                av_dict_free(&muxOpts);
            }
            if (r < 0) {
                avformat_close_input(&in);
                fail(QStringLiteral("cannot write the file: %1").arg(avError(r)));
                end = r == AVERROR(ENOSPC) ? End::DiskFull : End::WriteFailed;
                break;
            }
            headerWritten = true;
            lastDts.assign(out->nb_streams, AV_NOPTS_VALUE);
        } else {
            // Each stream of the new connection goes to the first unused
            // output stream of the same kind and codec.
            std::vector<bool> used(out->nb_streams, false);
            for (unsigned i = 0; i < in->nb_streams; ++i) {
                const AVCodecParameters* p = in->streams[i]->codecpar;
                if (!recordable(in->streams[i]))
                    continue;
                // The used flags keep two audio tracks of one codec apart: the first goes to the
                // first output, the second to the next. An input without a free match keeps -1 and
                // is dropped.
                for (unsigned o = 0; o < out->nb_streams; ++o) {
                    const AVCodecParameters* q = out->streams[o]->codecpar;
                    if (!used[o] && q->codec_type == p->codec_type && q->codec_id == p->codec_id) {
                        used[o] = true;
                        map[i] = int(o);
                        break;
                    }
                }
            }
        }

        // A picture can only start at a key frame: until the first one of a
        // connection, its packets are left out (audio too, to stay in step).
        bool hasVideo = false;
        for (unsigned i = 0; i < in->nb_streams; ++i)
            if (map[i] >= 0 && in->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
                hasVideo = true;
        // Only a video stream that is being recorded holds the start back; a radio channel begins
        // with its first packet.
        bool waitingForKey = hasVideo;
        bool first = true;
        int64_t offsetUs = 0;
        qint64 lastFlush = nowMs();
        qint64 lastProgress = 0;
        qint64 lastSpaceCheck = nowMs();
        bool lost = false;
        QString lostReason;

        AVPacket* pkt = av_packet_alloc();
        // One empty packet per output stream, to be swapped with the packets read.
        std::vector<AVPacket*> held(out->nb_streams);
        for (AVPacket*& h : held)
            h = av_packet_alloc();
        while (end == End::None) {
            r = av_read_frame(in, pkt);
            if (r < 0) {
                if (m_stop) {
                    end = End::Stopped;
                } else {
                    // A normal end of the stream counts as a loss too, named "dropped", so the
                    // source is opened again rather than the recording ended.
                    lost = true;
                    lostReason = r == AVERROR(ETIMEDOUT) ? QStringLiteral("stall") : QStringLiteral("dropped");
                    qCInfo(lcRecording) << "source" << lostReason << "after" << timelineEnd / 1000 << "ms:" << avError(r);
                }
                break;
            }
            const int inIndex = pkt->stream_index;
            // Also skips streams that appeared after the map was made, and packets without any
            // timestamp, which could not be placed on the timeline.
            if (inIndex < 0 || inIndex >= int(map.size()) || map[inIndex] < 0
                || (pkt->dts == AV_NOPTS_VALUE && pkt->pts == AV_NOPTS_VALUE)) {
                av_packet_unref(pkt);
                continue;
            }
            AVStream* is = in->streams[inIndex];
            AVStream* os = out->streams[map[inIndex]];
            if (waitingForKey) {
                if (is->codecpar->codec_type != AVMEDIA_TYPE_VIDEO || !(pkt->flags & AV_PKT_FLAG_KEY)) {
                    av_packet_unref(pkt);
                    continue;
                }
                waitingForKey = false;
            }
            // The decoding time is preferred because it rises from packet to packet, whereas
            // display times may jump back and forth.
            const int64_t ts = pkt->dts != AV_NOPTS_VALUE ? pkt->dts : pkt->pts;
            if (first) {
                first = false;
                // The first connection starts the file at 0; a later one
                // goes on where the file ends.
                const int64_t tsUs = av_rescale_q(ts, is->time_base, AV_TIME_BASE_Q);
                // If the file ends at 10,000,000 us and the new connection begins at 3,000,000,
                // the offset is 7,000,000 and its first packet lands at 10,000,000. One offset
                // serves all streams, which keeps sound and picture in step.
                offsetUs = (timelineEnd == AV_NOPTS_VALUE ? 0 : timelineEnd) - tsUs;
                if (hadData) {
                    std::lock_guard lock(m_mutex);
                    if (!m_gaps.isEmpty() && !m_gaps.back().resumedAt.isValid())
                        m_gaps.back().resumedAt = QDateTime::currentDateTimeUtc();
                }
                // Outside the block above because writeSidecar() takes m_mutex itself.
                if (hadData) {
                    writeSidecar();
                    post([this] { emit gapLogged(); });
                }
                // Reset by a usable packet, not by a successful opening: a source that connects
                // but sends nothing to record still runs out of attempts.
                attempts = 0;
                setState(State::Recording);
            }
            // In a 90 kHz time base, 7,000,000 us become 630,000 ticks.
            const int64_t offset = av_rescale_q(offsetUs, AV_TIME_BASE_Q, is->time_base);
            if (pkt->pts != AV_NOPTS_VALUE)
                pkt->pts += offset;
            if (pkt->dts != AV_NOPTS_VALUE)
                pkt->dts += offset;
            // The output's time base is read here and not assumed equal to the input's, because
            // writing the header may have changed it.
            av_packet_rescale_ts(pkt, is->time_base, os->time_base);
            const int o = map[inIndex];
            // The muxers refuse time going back, which a new connection's
            // streams may do against each other.
            if (pkt->dts != AV_NOPTS_VALUE && lastDts[o] != AV_NOPTS_VALUE && pkt->dts <= lastDts[o])
                pkt->dts = lastDts[o] + 1;
            // A packet cannot be shown before it is decoded. If the last time was 900 and a packet
            // comes with both times 880, decoding moves to 901 and display follows.
            if (pkt->pts != AV_NOPTS_VALUE && pkt->dts != AV_NOPTS_VALUE && pkt->pts < pkt->dts)
                pkt->pts = pkt->dts;
            if (pkt->dts != AV_NOPTS_VALUE)
                lastDts[o] = pkt->dts;
            const int64_t at = pkt->dts != AV_NOPTS_VALUE ? pkt->dts : pkt->pts;
            // A packet without a duration counts as 0 long. The furthest end of any stream is
            // kept, so a reconnection starts after the longest one.
            const int64_t endUs = av_rescale_q(at + std::max<int64_t>(pkt->duration, 0), os->time_base, AV_TIME_BASE_Q);
            if (timelineEnd == AV_NOPTS_VALUE || endUs > timelineEnd)
                timelineEnd = endUs;
            pkt->stream_index = o;
            pkt->pos = -1;
            // Each stream's newest packet waits for the next one: when a
            // connection breaks, the demuxer hands out what it held as
            // packets, cut short, and those must not reach the file.
            std::swap(held[o], pkt);  // pkt: the one that waited, or an empty packet
            // A stream's first packet A swaps with the empty one and nothing is written; when B
            // arrives, A comes out and is written while B waits.
            if (!pkt->data && pkt->size == 0)
                continue;
            // The muxer takes over the packet's data and leaves pkt blank, ready for the next
            // read.
            r = av_interleaved_write_frame(out, pkt);
            if (r < 0) {
                fail(QStringLiteral("cannot write the file: %1").arg(avError(r)));
                end = r == AVERROR(ENOSPC) ? End::DiskFull : End::WriteFailed;
                break;
            }
            hadData = true;

            const qint64 now = nowMs();
            if (now - lastFlush >= kFlushEveryMs) {
                avio_flush(out->pb);
                lastFlush = now;
            }
            m_durationMs = std::max<int64_t>(timelineEnd, 0) / 1000;
            // Counts bytes still in the output buffer; the size on disk replaces it at the end.
            m_bytes = avio_tell(out->pb);
            if (now - lastProgress >= kProgressEveryMs) {
                lastProgress = now;
                post([this] { emit progress(); });
            }
            if (now - lastSpaceCheck >= kSpaceCheckEveryMs) {
                lastSpaceCheck = now;
                if (spaceLow()) {
                    fail(QStringLiteral("less free space than the minimum"));
                    end = End::DiskFull;
                }
            }
            // Measured from the start of run(), so connecting and gaps use it up: with a limit of
            // 60 s and 10 s spent connecting, at most about 50 s are recorded. 0 means no limit.
            if (m_options.maxDurationMs > 0 && now - startMono >= m_options.maxDurationMs)
                end = End::DurationReached;
            if (m_stop)
                end = End::Stopped;
        }
        av_packet_free(&pkt);
        // The held packets are freed unwritten, so each stream gives up its newest one however the
        // connection ended.
        for (AVPacket*& h : held)
            av_packet_free(&h);
        avformat_close_input(&in);

        if (lost && end == End::None) {
            if (m_options.maxDurationMs > 0 && nowMs() - startMono >= m_options.maxDurationMs) {
                end = End::DurationReached;
                break;
            }
            {
                std::lock_guard lock(m_mutex);
                // The position is where the break lies in the file, the time is when it happened.
                // resumedAt stays empty until a usable packet of a later connection fills it in.
                m_gaps.append({m_durationMs.load(), QDateTime::currentDateTimeUtc(), {}, lostReason});
            }
            writeSidecar();
            post([this] { emit gapLogged(); });
        }
    }

    if (out) {
        // A trailer may only follow a header; failures before that just close and free what was
        // made.
        if (headerWritten) {
            const int r = av_write_trailer(out);
            // On a full disk the trailer is likely to fail too, and the first reason is kept.
            // After any other ending, a failed trailer turns the result into a write failure.
            if (r < 0 && end != End::DiskFull) {
                fail(QStringLiteral("cannot finish the file: %1").arg(avError(r)));
                end = End::WriteFailed;
            }
        }
        if (out->pb)
            avio_closep(&out->pb);
        avformat_free_context(out);
    }
    if (!hadData) {
        // Nothing was recorded: no empty file is left behind.
        QFile::remove(m_path);
    }
    m_bytes = QFileInfo(m_path).size();
    // Stored before the state, so whoever sees Finished also finds the reason and the final size.
    // writeSidecar() relies on that order as well.
    m_end = end;
    m_state = State::Finished;
    if (hadData)
        writeSidecar();
    else
        QFile::remove(RecordingFiles::sidecarPath(m_path));
    qCInfo(lcRecording) << "recording ended:" << endName(end) << m_bytes.load() << "bytes" << m_durationMs.load() << "ms";
    // Posted after the sidecar is written or removed, so a listener to finished() finds the files
    // in their last form.
    post([this] {
        emit stateChanged();
        emit finished();
    });
}

// Rebuilds the whole document each time: at the start, at each loss and resumption, and at the
// end. Between those, its duration and size lag behind the recording.
void StreamRecorder::writeSidecar()
{
    QJsonObject o;
    o.insert(QStringLiteral("version"), 1);
    o.insert(QStringLiteral("file"), QFileInfo(m_path).fileName());
    o.insert(QStringLiteral("started"), m_startedAt.toString(Qt::ISODateWithMs));
    const End end = m_end.load();
    const bool finished = m_state.load() == State::Finished;
    o.insert(QStringLiteral("end"), finished ? endName(end) : QStringLiteral("recording"));
    if (finished)
        o.insert(QStringLiteral("ended"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    o.insert(QStringLiteral("durationMs"), m_durationMs.load());
    o.insert(QStringLiteral("bytes"), m_bytes.load());
    QJsonArray gaps;
    QString error;
    {
        std::lock_guard lock(m_mutex);
        for (const RecordingGap& g : m_gaps) {
            QJsonObject j;
            j.insert(QStringLiteral("atMs"), g.atMs);
            j.insert(QStringLiteral("lostAt"), g.lostAt.toString(Qt::ISODateWithMs));
            if (g.resumedAt.isValid())
                j.insert(QStringLiteral("resumedAt"), g.resumedAt.toString(Qt::ISODateWithMs));
            j.insert(QStringLiteral("reason"), g.reason);
            gaps.append(j);
        }
        error = m_error;
    }
    o.insert(QStringLiteral("gaps"), gaps);
    if (finished && !error.isEmpty())
        o.insert(QStringLiteral("error"), error);
    // QSaveFile writes a temporary file and puts it in place on commit, so a crash leaves the
    // previous sidecar and not half of a new one. If it cannot be opened, the recording goes on
    // without the update.
    QSaveFile file(RecordingFiles::sidecarPath(m_path));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(o).toJson(QJsonDocument::Indented));
    file.commit();
}

}  // namespace nv
