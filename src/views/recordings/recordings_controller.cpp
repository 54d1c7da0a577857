/*
 * Lists the recordings of the current context and carries out what the user does with a row: play,
 * delete, cancel, show the folder. RecordingsController::refresh() takes the scheduler's entries,
 * adds size and duration to each, and hands them to RecordingListModel, which sorts them and
 * derives the shown texts on demand. A refresh follows a schedule change, an action on a row, or
 * the one-second timer that runs while something records. Row numbers hold just until the next
 * refresh, so work that outlasts one must keep the schedule id instead. Resume positions are
 * shared with the movie player through its stored list, under ids made by contentId().
 */
#include "recordings/recordings_controller.h"
#include "models/content_model.h"
#include "recording/recording_service.h"
#include "channels/channel_player_controller.h"
#include "recordings/record_now_controller.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"
#include "shared/utils/enums.h"
#include "shared/widgets/dialogs.h"
#include "views/app/app_context.h"
#include "views/app/navigator.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QUrl>
#include <algorithm>

namespace nv {

using Status = RecordingSchedule::Status;

// A flat list: a valid parent is a row, and rows have no children.
int RecordingListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

// Returns a translation id, not text; data() translates it. Failed and Interrupted read the same
// to the user.
QString RecordingListModel::statusTextId(Status status)
{
    switch (status) {
    case Status::Scheduled: return QStringLiteral("recording_scheduled");
    case Status::Recording: return QStringLiteral("recording_active");
    case Status::Done: return QStringLiteral("recording_finished");
    case Status::Failed:
    case Status::Interrupted: return QStringLiteral("recording_failed");
    case Status::Missed: return QStringLiteral("recording_missed");
    case Status::NotRecorded: return QStringLiteral("recording_not_recorded");
    }
    return {};
}

QVariant RecordingListModel::data(const QModelIndex& index, int role) const
{
    // Guards the at() below, which needs a row within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& r = m_rows.at(index.row());
    const RecordingSchedule& s = r.schedule;
    // Looked up on disk at the time of the call, so a file removed outside the application loses
    // its size and its play action the next time the row is read.
    const bool hasFile = !s.filePath.isEmpty() && QFileInfo::exists(s.filePath);
    switch (role) {
    case IdRole: return s.id;
    case TitleRole: return s.title.isEmpty() ? s.channelName : s.title;
    case ChannelRole: return s.channelName;
    case StatusRole: return int(s.status);
    case StatusTextRole: return qtTrId(statusTextId(s.status).toLatin1().constData());
    case WhenRole: {
        const QDateTime at = QDateTime::fromSecsSinceEpoch(s.start).toLocalTime();
        return QLocale().toString(at, QLocale::ShortFormat);
    }
    case SizeRole: return hasFile ? QLocale().formattedDataSize(r.bytes, 1) : QString();
    case DurationRole:
        // The measured length wins: 90500 ms gives 90 s, shown as "1:30". Without a file or a
        // measured length the planned span is shown, and nothing when stop does not lie after
        // start, as with a stop of 0.
        if (hasFile && r.durationMs > 0)
            return RecordNowController::elapsedFor(r.durationMs / 1000);
        return s.stop > s.start ? RecordNowController::elapsedFor(s.stop - s.start) : QString();
    // A file still being written is not offered for playing.
    case CanPlayRole: return hasFile && s.status != Status::Recording;
    case CanCancelRole: return s.isPending();
    // The exact opposite of CanCancelRole, so a row offers one of the two and not both.
    case CanDeleteRole: return !s.isPending();
    case DetailsRole: {
        // channel · start · status · duration · size, leaving out what is empty
        QStringList parts;
        // Calls data() again for the single parts, so this line matches the separate roles.
        // DetailsRole must not be added to the list, or the call would recurse without end. The
        // inner r is a role and hides the row r.
        for (const int r : {int(ChannelRole), int(WhenRole), int(StatusTextRole), int(DurationRole), int(SizeRole)}) {
            const QString t = data(index, r).toString();
            if (!t.isEmpty())
                parts.append(t);
        }
        return parts.join(QStringLiteral("  ·  "));
    }
    default: return {};
    }
}

QHash<int, QByteArray> RecordingListModel::roleNames() const
{
    return {{IdRole, "recordingId"},  {TitleRole, "title"},         {ChannelRole, "channel"},
            {StatusRole, "status"},   {StatusTextRole, "statusText"}, {WhenRole, "when"},
            {SizeRole, "size"},       {DurationRole, "duration"},   {CanPlayRole, "canPlay"},
            {CanCancelRole, "canCancel"}, {CanDeleteRole, "canDelete"}, {DetailsRole, "details"}};
}

void RecordingListModel::sort(QList<Row>& rows)
{
    // 0 for running, 1 for waiting, 2 for the rest; lower groups come first.
    auto group = [](const Row& r) {
        return r.schedule.status == Status::Recording ? 0 : r.schedule.status == Status::Scheduled ? 1 : 2;
    };
    // Waiting entries ascend by start, the other groups descend: starts 100 and 200 are shown as
    // 100, 200 when waiting and as 200, 100 when finished. Being stable, the sort leaves entries
    // with equal starts in the order they came in, so they do not swap places between refreshes
    // that deliver them alike.
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        if (group(a) != group(b))
            return group(a) < group(b);
        return group(a) == 1 ? a.schedule.start < b.schedule.start : a.schedule.start > b.schedule.start;
    });
}

// Chooses between an update in place and a full reset. The ids are compared after sorting, so a
// row that moves to another group counts as a change even if the set of ids is the same.
void RecordingListModel::setRows(QList<Row> rows)
{
    sort(rows);
    bool sameIds = rows.size() == m_rows.size();
    for (int i = 0; sameIds && i < rows.size(); ++i)
        sameIds = rows.at(i).schedule.id == m_rows.at(i).schedule.id;
    // The usual case while recording: the same rows with new sizes each second. dataChanged lets a
    // view keep its scroll position and current row, which a reset would lose. Two empty lists
    // need no signal and have no last index to name.
    if (sameIds) {
        m_rows = std::move(rows);
        if (!m_rows.isEmpty())
            emit dataChanged(index(0), index(int(m_rows.size()) - 1));
        return;
    }
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

RecordingsController::RecordingsController(QObject* parent) : QObject(parent)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &RecordingsController::refresh);
}

void RecordingsController::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    m_context = context;
    // Has to come before m_service is overwritten, as the old service can no longer be reached
    // afterwards. service() reads m_context, which is why the context is assigned first.
    if (m_service)
        disconnect(m_service, nullptr, this, nullptr);
    m_service = service();
    if (m_service)
        connect(m_service, &RecordingService::schedulesChanged, this, &RecordingsController::refresh);
    emit contextChanged();
    refresh();
}

RecordingService* RecordingsController::service() const { return m_context ? m_context->services().recordings : nullptr; }

// Rebuilds the rows from scratch. Without a service or scheduler the list becomes empty and the
// timer stops.
void RecordingsController::refresh()
{
    QList<RecordingListModel::Row> rows;
    bool running = false;
    RecordingScheduler* scheduler = m_service ? m_service->scheduler() : nullptr;
    if (scheduler) {
        for (const RecordingSchedule& s : scheduler->schedules()) {
            RecordingListModel::Row row{s};
            // While a recorder exists its own counters are used; otherwise the size comes from the
            // file and the duration from the sidecar.
            if (StreamRecorder* r = scheduler->recorder(s.id)) {
                running = true;
                row.bytes = r->bytesWritten();
                row.durationMs = r->durationMs();
            } else if (!s.filePath.isEmpty()) {
                row.bytes = QFileInfo(s.filePath).size();
                QFile side(RecordingFiles::sidecarPath(s.filePath));
                // A sidecar that is absent, not valid JSON or without the value leaves the
                // duration at 0, and data() then falls back to the planned length.
                if (side.open(QIODevice::ReadOnly))
                    row.durationMs = QJsonDocument::fromJson(side.readAll()).object().value(QStringLiteral("durationMs")).toInteger();
            }
            rows.append(row);
        }
    }
    m_model.setRows(std::move(rows));
    // Ticks are needed only while a size grows. With nothing running, the next start is noticed
    // through schedulesChanged.
    if (running && !m_timer.isActive())
        m_timer.start();
    else if (!running)
        m_timer.stop();
    emit rowsChanged();
}

// Null for a row out of range. The pointer leads into the model's list and is invalid once
// setRows() has replaced it, so copy what is needed before anything that may refresh.
const RecordingListModel::Row* RecordingsController::rowAt(int row) const
{
    return row >= 0 && row < m_model.rows().size() ? &m_model.rows().at(row) : nullptr;
}

QString RecordingsController::scheduledText(RecordingService* service, const RecordingScheduler::Scheduled& scheduled)
{
    // An empty id stands for a refused request. A filled notRecording list means the request was
    // taken but leaves the listed schedules unrecorded, so their titles are looked up and named.
    if (scheduled.id.isEmpty())
        return qtTrId("recording_failed");
    if (scheduled.notRecording.isEmpty())
        return qtTrId("recording_scheduled");
    QStringList titles;
    if (RecordingScheduler* scheduler = service ? service->scheduler() : nullptr)
        for (const RecordingSchedule& s : scheduler->schedules())
            if (scheduled.notRecording.contains(s.id))
                titles << s.title;
    return qtTrId("recording_not_recorded") + QStringLiteral(": ") + titles.join(QStringLiteral(", "));
}

QString RecordingsController::noticeText(const RecordingScheduler::Notice& n)
{
    using Kind = RecordingScheduler::Notice::Kind;
    // Each kind has to set an id or return, since qtTrId() below receives it unconditionally.
    const char* id = nullptr;
    switch (n.kind) {
    case Kind::Started: id = "recording_active"; break;
    case Kind::Finished: id = "recording_finished"; break;
    case Kind::Failed: id = "recording_failed"; break;
    case Kind::DiskFull: id = "recording_disk_full"; break;
    case Kind::Missed: id = "recording_missed"; break;
    case Kind::NotRecorded: id = "recording_not_recorded"; break;
    case Kind::Moved: return {};
    }
    const QString what = n.title.isEmpty() ? n.channelName : n.title;
    return what.isEmpty() ? qtTrId(id) : qtTrId(id) + QStringLiteral(" · ") + what;
}

// The first entry with the prefix counts, and text that is not a number yields 0. For the id "a-1"
// the prefix is "rec-a-1-", so the entry "rec-a-1-0.25" leaves "0.25". Cutting at the first dash
// would break on such ids.
double RecordingsController::resumeFraction(const QString& id) const
{
    if (!m_context || !m_context->storage())
        return 0;
    // Entries are "<id>-<fraction>"; the id itself holds dashes.
    const QString prefix = contentId(id) + QLatin1Char('-');
    for (const QString& e : m_context->storage()->getListData(PlayerRepository::CONTINUE_MOVIES_KEY))
        if (e.startsWith(prefix))
            return e.mid(prefix.size()).toDouble();
    return 0;
}

// Presents the file as a movie. The content id must come from contentId(), the same form
// resumeFraction() and deleteNow() search for, or the saved position would not be found again.
void RecordingsController::play(int row)
{
    const RecordingListModel::Row* r = rowAt(row);
    if (!r || !m_context || !m_context->navigator() || r->schedule.filePath.isEmpty())
        return;
    const RecordingSchedule& s = r->schedule;
    ContentModel::Values v;
    v.id = contentId(s.id);
    v.title = s.title.isEmpty() ? s.channelName : s.title;
    v.extension = QFileInfo(s.filePath).suffix();
    // Built by QUrl so that spaces and other special characters in the path give a valid address.
    v.m3uUrl = QUrl::fromLocalFile(s.filePath).toString();
    v.progress = resumeFraction(s.id);
    m_context->navigator()->push(Navigator::PlayerScreen,
                                 {{QStringLiteral("contentType"), int(ContentsType::movie)},
                                  {QStringLiteral("content"), QVariant::fromValue(ContentModel::create(v))}},
                                 [this](const QVariant&) { refresh(); });
}

// Returns what the dialog call returns, or 0 without a dialog when the row does not exist.
int RecordingsController::askDelete(int row)
{
    const RecordingListModel::Row* r = rowAt(row);
    if (!r)
        return 0;
    // The id is kept, not the row: while the question is open a refresh may reorder the list, and
    // the old number could then point to another recording. It is turned back into a row on
    // confirmation, and nothing happens if it has gone.
    const QString id = r->schedule.id;
    QPointer<RecordingsController> self(this);
    return Dialogs::instance()->showYesNo(qtTrId("recording_delete_ask"), qtTrId("delete"), 250, [self, id] {
        if (!self)
            return;
        const auto& rows = self->m_model.rows();
        for (int i = 0; i < rows.size(); ++i)
            if (rows.at(i).schedule.id == id)
                self->deleteNow(i);
    });
}

// Deletes without asking. True when the scheduler reports success; a failure leaves the resume
// entry in place because the recording still exists.
bool RecordingsController::deleteNow(int row)
{
    const RecordingListModel::Row* r = rowAt(row);
    RecordingScheduler* scheduler = m_service ? m_service->scheduler() : nullptr;
    if (!r || !scheduler)
        return false;
    // A copy, because a schedulesChanged during the deletion runs refresh(), which replaces the
    // rows r points into.
    const QString id = r->schedule.id;
    const bool ok = scheduler->deleteRecording(id);
    if (ok && m_context && m_context->storage()) {
        // The movie player's resume entry goes with the file.
        QStringList list = m_context->storage()->getListData(PlayerRepository::CONTINUE_MOVIES_KEY);
        const QString prefix = contentId(id) + QLatin1Char('-');
        list.erase(std::remove_if(list.begin(), list.end(), [&](const QString& e) { return e.startsWith(prefix); }),
                   list.end());
        m_context->storage()->saveListData(PlayerRepository::CONTINUE_MOVIES_KEY, list);
    }
    // Also after a failure, so the list shows what the scheduler really holds.
    refresh();
    return ok;
}

void RecordingsController::cancel(int row)
{
    const RecordingListModel::Row* r = rowAt(row);
    RecordingScheduler* scheduler = m_service ? m_service->scheduler() : nullptr;
    if (!r || !scheduler)
        return;
    scheduler->cancel(r->schedule.id);
    refresh();
}

// Opens the folder that contains the file. False when the row is out of range, has no file path
// yet, or no desktop links are available.
bool RecordingsController::showInFolder(int row)
{
    const RecordingListModel::Row* r = rowAt(row);
    if (!r || r->schedule.filePath.isEmpty() || !m_context || !m_context->desktopLinks())
        return false;
    return m_context->desktopLinks()->openFolder(QFileInfo(r->schedule.filePath).absolutePath());
}

}  // namespace nv
