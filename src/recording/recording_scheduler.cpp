/*
 * Decides when recordings start and stop, and keeps their schedules saved. start() loads the list
 * and lets a ticker call evaluate(), which compares each pending window with the clock and starts
 * recorders through begin() or stops them. When a recorder ends, its signal leads to onFinished(),
 * which writes the outcome into the entry. m_schedules holds the entries and m_recorders the
 * running recorders, joined by schedule id; an entry marked as recording but without a recorder
 * was left so by an earlier run.
 */
#include "recording/recording_scheduler.h"
#include "repositories/settings/settings_repository.h"
#include "shared/platform/paths.h"
#include "shared/utils/logging.h"
#include "shared/utils/ticker.h"
#include <QDateTime>
#include <QFile>
#include <QUuid>
#include <algorithm>

namespace nv {

namespace {
constexpr qint64 kGuideReach = 12 * 3600;  // how far a moved programme is looked for
}

RecordingPolicy RecordingPolicy::fromSettings(const SettingsRepository& settings)
{
    RecordingPolicy p;
    p.marginBeforeMinutes = settings.recordingMarginBefore();
    p.marginAfterMinutes = settings.recordingMarginAfter();
    p.concurrency = settings.recordingConcurrency();
    // Widened before multiplying: 2048 * 1024 * 1024 is 2^31, one more than a 32-bit int holds.
    p.minFreeBytes = qint64(settings.recordingMinFreeMb()) * 1024 * 1024;
    p.folder = settings.recordingFolder();
    return p;
}

RecordingScheduler::RecordingScheduler(RecordingScheduleStore store, QObject* parent)
    : QObject(parent), m_store(store)
{
}

RecordingScheduler::~RecordingScheduler()
{
    // Every recorder finishes its file. A "record now" is then done; a
    // scheduled programme stays "recording", so that a start while it is
    // still on air goes on with it.
    for (auto& [id, r] : m_recorders)
        r->stop();
    bool changed = false;
    for (auto& [id, r] : m_recorders) {
        r.reset();
        const int i = indexOf(id);
        // Only open-ended entries are closed here. A recordNow() entry that was given a stop time
        // keeps its status, like a scheduled programme, and evaluate() can go on with it after the
        // next start.
        if (i >= 0 && m_schedules[i].stop == 0) {
            m_schedules[i].status = RecordingSchedule::Status::Done;
            m_schedules[i].end = StreamRecorder::endName(StreamRecorder::End::Stopped);
            changed = true;
        }
    }
    m_recorders.clear();
    if (changed)
        save();
}

void RecordingScheduler::setTicker(Ticker* ticker)
{
    // Without this, evaluate() would still run on the old ticker's signal as well. The new ticker
    // is only connected here; start() sets it running.
    if (m_ticker)
        disconnect(m_ticker, nullptr, this, nullptr);
    m_ticker = ticker;
    if (ticker)
        connect(ticker, &Ticker::fired, this, &RecordingScheduler::evaluate);
}

// A clock set in m_now replaces the system's. It has to give epoch seconds, as the result is
// compared directly with the schedule windows.
qint64 RecordingScheduler::now() const { return m_now ? m_now() : QDateTime::currentSecsSinceEpoch(); }

// Asked anew at each use, so a changed policy counts from the next call on. Margins are the
// exception: scheduleProgramme() copies them into the entry.
RecordingPolicy RecordingScheduler::policy() const { return m_policy ? m_policy() : RecordingPolicy{}; }

void RecordingScheduler::start()
{
    // The list has to be in place before evaluate() runs. The direct call below handles programmes
    // already on air without waiting for the first tick, and schedulesChanged() follows in any
    // case because loading itself replaced the list.
    m_schedules = m_store.load();
    m_started = true;
    if (!m_ticker) {
        m_ownTicker = std::make_unique<TimerTicker>();
        setTicker(m_ownTicker.get());
    }
    m_ticker->start(1000, true);
    evaluate();
    emit schedulesChanged();
}

int RecordingScheduler::indexOf(const QString& id) const
{
    // The position holds only until an entry is removed; code that has to outlast that keeps the
    // id and looks it up again.
    for (int i = 0; i < m_schedules.size(); ++i)
        if (m_schedules.at(i).id == id)
            return i;
    return -1;
}

std::optional<RecordingSchedule> RecordingScheduler::schedule(const QString& id) const
{
    const int i = indexOf(id);
    return i < 0 ? std::nullopt : std::optional(m_schedules.at(i));
}

StreamRecorder* RecordingScheduler::recorder(const QString& id) const
{
    // The scheduler keeps ownership. The pointer is good only until the recorder finishes, as
    // onFinished() takes it out of the map and destroys it.
    const auto it = m_recorders.find(id);
    return it == m_recorders.end() ? nullptr : it->second.get();
}

void RecordingScheduler::save() { m_store.save(m_schedules); }

void RecordingScheduler::tell(Notice::Kind kind, const RecordingSchedule& s)
{
    const Notice n{kind, s.id, s.channelName, s.title};
    m_notices.append(n);
    emit notice(n);
}

QStringList RecordingScheduler::leftOut() const
{
    // Walks the pending windows in the order they open; one that opens while
    // as many as allowed are still open will not record.
    QList<const RecordingSchedule*> pending;
    for (const RecordingSchedule& s : m_schedules)
        if (s.isPending())
            pending.append(&s);
    std::stable_sort(pending.begin(), pending.end(),
                     [](auto* a, auto* b) { return a->windowStart() < b->windowStart(); });
    // A limit of 0 or less counts as 1, here and in evaluate(), so that forecast and actual run
    // agree.
    const int limit = std::max(1, policy().concurrency);
    QList<const RecordingSchedule*> accepted;
    QStringList out;
    // The accepted windows opened no later than this one, so only their ends matter. With limit 1,
    // A 20:00-21:00, B 20:30-21:30 and C 21:00-22:00: B is left out, while C is accepted because A
    // closes exactly as C opens. B takes no place, so it does not count against C.
    for (const RecordingSchedule* s : pending) {
        int open = 0;
        for (const RecordingSchedule* a : accepted)
            if (a->windowEnd() == 0 || a->windowEnd() > s->windowStart())
                ++open;
        // A recording that already runs is accepted even beyond the limit, and takes up a place
        // for those that follow.
        if (s->status == RecordingSchedule::Status::Recording || open < limit)
            accepted.append(s);
        else
            out.append(s->id);
    }
    return out;
}

RecordingScheduler::Scheduled RecordingScheduler::scheduleProgramme(const QString& channelId, const QString& channelName,
                                                                    const RecordingSource& source, const QString& title,
                                                                    qint64 start, qint64 stop)
{
    // A programme that is over gives an empty result, even if its after-margin would still be
    // open. One that is on air is accepted, and evaluate() below starts it at once.
    if (stop <= start || stop <= now())
        return {};
    // Asking twice for the same programme returns the first entry's id and adds nothing. Entries
    // that are no longer pending do not count, so a failed one can be scheduled again.
    for (const RecordingSchedule& s : m_schedules)
        if (s.isPending() && s.channelId == channelId && s.start == start && s.title == title)
            return {s.id, leftOut()};
    const RecordingPolicy p = policy();
    RecordingSchedule s;
    s.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    s.channelId = channelId;
    s.channelName = channelName;
    s.title = title;
    s.start = start;
    s.stop = stop;
    // Fixed in seconds from now on: with 5 minutes (300 s), a 20:00 programme opens at 19:55 even
    // if the setting changes later.
    s.marginBeforeSeconds = std::max(0, p.marginBeforeMinutes) * 60;
    s.marginAfterSeconds = std::max(0, p.marginAfterMinutes) * 60;
    s.source = source;
    m_schedules.append(s);
    save();
    // Worked out before evaluate() changes any status. It can name older entries too: with limit
    // 1, a new 20:00-21:00 programme pushes out one already scheduled for 20:30.
    const Scheduled result{s.id, leftOut()};
    for (const QString& id : result.notRecording)
        if (const auto left = schedule(id))
            tell(Notice::Kind::NotRecorded, *left);
    emit schedulesChanged();
    if (m_started)
        evaluate();
    return result;
}

QString RecordingScheduler::recordNow(const QString& channelId, const QString& channelName,
                                      const RecordingSource& source, const QString& title, qint64 stop)
{
    RecordingSchedule s;
    s.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    s.channelId = channelId;
    s.channelName = channelName;
    s.title = title;
    s.start = now();
    // A stop that is not in the future means open-ended: with now 1000, a stop of 900 becomes 0.
    // The margins stay 0, so a given stop is the exact end.
    s.stop = stop > s.start ? stop : 0;
    s.source = source;
    m_schedules.append(s);
    // The user asked for this one: it starts whatever else runs.
    begin(m_schedules.last());
    save();
    emit schedulesChanged();
    // The id is returned even if begin() could not create a file; the entry's status is then
    // Failed.
    return s.id;
}

void RecordingScheduler::stopRecording(const QString& id)
{
    // Only asks the recorder to stop. Status, notice and saving follow in onFinished(); an id
    // without a recorder is ignored.
    if (StreamRecorder* r = recorder(id))
        r->stop();
}

void RecordingScheduler::cancel(const QString& id)
{
    const int i = indexOf(id);
    if (i < 0)
        return;
    if (auto it = m_recorders.find(id); it != m_recorders.end()) {
        // Keep the entry: the file is the user's. It ends as done.
        it->second->stop();
        return;
    }
    // Without a recorder the entry goes whatever its status; a file it already has stays on disk.
    m_schedules.removeAt(i);
    save();
    emit schedulesChanged();
}

bool RecordingScheduler::deleteRecording(const QString& id)
{
    const int i = indexOf(id);
    if (i < 0 || m_recorders.count(id))
        return false;
    const QString file = m_schedules.at(i).filePath;
    if (!file.isEmpty()) {
        // A file that is already gone counts as deleted. If removal fails, entry and sidecar stay,
        // so the call can be repeated; a sidecar that cannot be removed does not hold up the rest.
        if (QFile::exists(file) && !QFile::remove(file))
            return false;
        QFile::remove(RecordingFiles::sidecarPath(file));
    }
    m_schedules.removeAt(i);
    save();
    emit schedulesChanged();
    return true;
}

bool RecordingScheduler::followGuide(RecordingSchedule& s)
{
    // Open-ended and untitled entries have nothing to match in the guide. A guide without a match
    // leaves the times as they are and does not cancel the recording.
    if (!m_guide || s.stop == 0 || s.title.isEmpty())
        return false;
    // For a programme at 20:00-21:00 this asks for 08:00 to 09:00 the next day.
    const QList<guide::GuideProgramme> list = m_guide(s.channelId, s.start - kGuideReach, s.stop + kGuideReach);
    const guide::GuideProgramme* best = nullptr;
    for (const guide::GuideProgramme& p : list) {
        if (p.title != s.title || p.stop <= p.start)
            continue;
        // The same title may be shown several times, so the nearest start wins: for 20:00, a
        // showing at 20:10 beats one at 18:00. On a tie the first in the list stays.
        if (!best || std::abs(p.start - s.start) < std::abs(best->start - s.start))
            best = &p;
    }
    if (!best || (best->start == s.start && best->stop == s.stop))
        return false;
    // A running recording keeps its start; only its end can still move.
    if (s.status == RecordingSchedule::Status::Recording) {
        // Keeps the end after the start even if the guide's end lies before it: start 1000 and a
        // guide end of 900 give 1001. A result of 0 would have meant open-ended.
        s.stop = std::max(best->stop, s.start + 1);
    } else {
        s.start = best->start;
        s.stop = best->stop;
    }
    return true;
}

void RecordingScheduler::begin(RecordingSchedule& s)
{
    // Works on the entry in place and neither saves nor emits schedulesChanged(); recordNow() and
    // evaluate() do that afterwards.
    const RecordingPolicy p = policy();
    const QString folder = p.folder.isEmpty() ? platform::recordingsDirectory() : p.folder;
    // Margins are not negative, so this is the programme's own start: a 20:00 programme opened at
    // 19:55 is named 20-00.
    const QDateTime at = QDateTime::fromSecsSinceEpoch(std::max(s.start, s.windowStart()));
    const QString path = RecordingFiles::reserveUniquePath(
        folder, RecordingFiles::fileName(s.channelName, s.title, at, RecordingFiles::Container::MpegTs));
    if (path.isEmpty()) {
        qCWarning(lcRecording) << "cannot create a recording file in" << folder;
        // Failed is not pending, so evaluate() does not try again on each tick.
        s.status = RecordingSchedule::Status::Failed;
        s.end = StreamRecorder::endName(StreamRecorder::End::WriteFailed);
        tell(Notice::Kind::Failed, s);
        return;
    }
    RecorderOptions options;
    options.minFreeBytes = p.minFreeBytes;
    options.freeSpace = m_freeSpace;
    if (m_stallTimeoutMs > 0)
        options.stallTimeoutMs = m_stallTimeoutMs;
    auto recorder = std::make_unique<StreamRecorder>(s.source, path, options);
    const QString id = s.id;
    // Connected before start() so that an early end is not missed. The id is captured instead of
    // the entry, whose place in the list can change while the recorder runs.
    connect(recorder.get(), &StreamRecorder::finished, this, [this, id] { onFinished(id); });
    s.status = RecordingSchedule::Status::Recording;
    s.filePath = path;
    s.end.clear();
    recorder->start();
    m_recorders[id] = std::move(recorder);
    tell(Notice::Kind::Started, s);
}

void RecordingScheduler::onFinished(const QString& id)
{
    const auto it = m_recorders.find(id);
    if (it == m_recorders.end())
        return;
    // Out of the map first, so that listeners to the signals below already find this recording no
    // longer running.
    std::unique_ptr<StreamRecorder> r = std::move(it->second);
    m_recorders.erase(it);
    const int i = indexOf(id);
    if (i < 0)
        return;
    RecordingSchedule& s = m_schedules[i];
    using End = StreamRecorder::End;
    const End end = r->end();
    s.end = StreamRecorder::endName(end);
    const bool kept = r->bytesWritten() > 0;
    // Status and notice can differ. With data written, a lost source gives Done but a Failed
    // notice, and a full disk gives Failed with the path kept. With nothing written the status is
    // Failed and the path is cleared, so deleteRecording() looks for no file.
    s.status = kept && end != End::DiskFull ? RecordingSchedule::Status::Done : RecordingSchedule::Status::Failed;
    if (!kept)
        s.filePath.clear();
    save();
    tell(end == End::DiskFull ? Notice::Kind::DiskFull
         : (s.status == RecordingSchedule::Status::Done && end != End::SourceLost) ? Notice::Kind::Finished
                                                                                   : Notice::Kind::Failed,
         s);
    emit schedulesChanged();
}

void RecordingScheduler::evaluate()
{
    const qint64 t = now();
    const int limit = std::max(1, policy().concurrency);
    bool changed = false;
    // Windows that open earlier get the free places first.
    QList<int> order;
    // Sorts positions, not entries, so the list keeps its own order. Entries must not be added or
    // removed during the pass, or the positions would point at the wrong ones.
    for (int i = 0; i < m_schedules.size(); ++i)
        order.append(i);
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return m_schedules.at(a).windowStart() < m_schedules.at(b).windowStart(); });
    for (const int i : order) {
        RecordingSchedule& s = m_schedules[i];
        if (!s.isPending())
            continue;
        // Comes before the window is read, so a moved programme is judged by its new times in this
        // same pass.
        if (followGuide(s)) {
            changed = true;
            tell(Notice::Kind::Moved, s);
        }
        const bool running = m_recorders.count(s.id) > 0;
        const qint64 closes = s.windowEnd();
        if (s.status == RecordingSchedule::Status::Recording) {
            if (running) {
                // Does not set changed: onFinished() saves and reports the end itself.
                if (closes > 0 && t >= closes)
                    m_recorders[s.id]->stop();
            } else if (closes > 0 && t < closes) {
                // Cut off by a crash or a quit while on air: go on in a new file.
                begin(s);
                changed = true;
            } else {
                // The window has closed, or the entry was open-ended and has no end to go on to.
                s.status = RecordingSchedule::Status::Interrupted;
                changed = true;
            }
            continue;
        }
        // The after-margin counts: a 20:00-21:00 programme with 5 minutes after it is still begun
        // at 21:02 and is missed from 21:05 on.
        if (closes > 0 && t >= closes) {
            s.status = RecordingSchedule::Status::Missed;
            tell(Notice::Kind::Missed, s);
            changed = true;
        } else if (t >= s.windowStart()) {
            if (runningCount() >= limit) {
                // Final, as this status is not pending: a place that becomes free a minute later
                // is not used for this entry.
                s.status = RecordingSchedule::Status::NotRecorded;
                tell(Notice::Kind::NotRecorded, s);
            } else {
                begin(s);
            }
            changed = true;
        }
    }
    // One save covers the whole pass, and a tick that changes nothing writes nothing.
    if (changed) {
        save();
        emit schedulesChanged();
    }
}

}  // namespace nv
