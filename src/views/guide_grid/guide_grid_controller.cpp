/*
 * Lays out a programme guide as rows of channels against a sliding span of time, and moves a focus
 * through it. The focus is a row plus a moment, m_focusRow and m_focusAt, not a cell, so it
 * survives a rebuild of the cells. Changes of list, view or focus mostly end in refresh(), which
 * clamps the rows, calls readRows() if the cached slots no longer cover the view, and has
 * publish() turn the slots into pixel cells for the models. Nothing is drawn until setViewport()
 * has supplied a size. Playback and recording start from the focused programme and pass through
 * ParentalGate.
 */
#include "guide_grid/guide_grid_controller.h"
#include "blocs/content/content_bloc.h"
#include "channels/channels_controller.h"
#include "guide/guide_service.h"
#include "guide/program_adapter.h"
#include "home_screen/home_controller.h"
#include "recording/recording_service.h"
#include "recordings/recordings_controller.h"
#include "repositories/player/player_repository.h"
#include "repositories/reminders/reminder_service.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "shared/widgets/dialogs.h"
#include "views/app/app_context.h"
#include <QDateTime>
#include <algorithm>

namespace nv {

namespace {

// Rounds down to a multiple of step, for negative times too: with step 1800, 5000 gives 3600 and
// -100 gives -1800, where plain % arithmetic would round up to 0.
qint64 floorTo(qint64 t, qint64 step)
{
    const qint64 r = t % step;
    return r < 0 ? t - r - step : t - r;
}

// A gap shorter than this is drawn as part of the programmes around it.
constexpr qint64 kShortestGap = 60;

// Leaves the id at its default, since isGap() recognises a gap by an id of 0.
guide::GuideProgramme gapCell(const QString& channelId, qint64 start, qint64 stop)
{
    guide::GuideProgramme g;
    g.channelId = channelId;
    g.start = start;
    g.stop = stop;
    return g;
}

bool isGap(const guide::GuideProgramme& p) { return p.id == 0; }

// On air, as every guide view tells it; in the second a programme starts it
// is on air too (nothing else is then).
bool airing(const guide::GuideProgramme& p, qint64 now) { return p.isOnAir(now) || (p.start == now && now < p.stop); }

}  // namespace

GuideGridController::GuideGridController(QObject* parent)
    : QObject(parent), m_live(new ChannelsController(this)), m_rows(this), m_cells(this)
{
    // Once setChannels() has supplied a list, rebuilds of the live one no longer touch the grid.
    connect(m_live, &ChannelsController::listsRebuilt, this, [this] {
        if (!m_ownChannels)
            onListsRebuilt();
    });
    // The preview's channel is marked in the channel column.
    connect(m_live, &ChannelsController::channelChanged, this, [this] { refresh(false); });
    connect(&m_zapper, &ChannelZapper::typedChanged, this, &GuideGridController::typedNumberChanged);
    connect(&m_zapper, &ChannelZapper::numberChosen, this, [this](int number) {
        // The first channel in list order with that number wins; a number nobody has leaves the
        // focus where it is.
        const ChannelList& list = channels();
        int row = -1;
        for (int r = 0; r < list.size() && row < 0; ++r)
            if (ChannelListModel::numberOf(*list[r], r) == number)
                row = r;
        if (row < 0)
            return;
        setFocusRow(row);
        // The focus goes to the present, or to the nearest edge when the view has been scrolled
        // away from it; the end is exclusive, hence the -1.
        m_focusAt = std::clamp(now(), viewStart(), viewEnd() - 1);
        refresh();
    });
    // The now line and what is on air move on by themselves.
    m_tick.setInterval(30 * 1000);
    connect(&m_tick, &QTimer::timeout, this, [this] { refresh(false); });
    m_tick.start();
}

GuideGridController::~GuideGridController() = default;

void GuideGridController::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    if (m_context && m_context->reminders())
        disconnect(m_context->reminders(), nullptr, this, nullptr);
    m_context = context;
    m_live->setContext(context);
    // The bells follow the reminders, wherever they were set or fired.
    if (ReminderService* reminders = context ? context->reminders() : nullptr)
        connect(reminders, &ReminderService::changed, this, [this] { refresh(false); });
    if (guide::GuideService* service = context ? context->services().guide : nullptr)
        connect(service, &guide::GuideService::importFinished, this, [this](const guide::ImportResult& r) {
            // A finished import can change programmes inside the span already read, so the slots
            // must be read afresh.
            if (r.ok)
                refresh();
        });
    emit contextChanged();
    onListsRebuilt();
}

void GuideGridController::setHome(HomeController* home)
{
    if (home == m_home)
        return;
    m_home = home;
    emit contextChanged();
}

void GuideGridController::setClock(std::function<qint64()> now)
{
    m_clock = std::move(now);
    refresh(false);
}

qint64 GuideGridController::now() const
{
    return m_clock ? m_clock() : QDateTime::currentSecsSinceEpoch();
}

const ChannelList& GuideGridController::channels() const
{
    return m_ownChannels ? *m_ownChannels : m_live->channels()->channels();
}

void GuideGridController::setChannels(const ChannelList& channels)
{
    m_ownChannels = channels;
    onListsRebuilt();
}

void GuideGridController::setGuideService(guide::GuideService* service)
{
    m_ownGuide = service;
    refresh();
}

guide::GuideService* GuideGridController::guideService() const
{
    if (m_ownGuide)
        return m_ownGuide;
    return m_context ? m_context->services().guide : nullptr;
}

int GuideGridController::channelCount() const { return int(channels().size()); }

// --- layout ----------------------------------------------------------------------

void GuideGridController::setViewport(qreal width, qreal height, qreal rowHeight)
{
    if (width <= 0 || height <= 0 || rowHeight <= 0)
        return;
    if (width == m_width && height == m_height && rowHeight == m_rowHeight)
        return;
    m_width = width;
    m_height = height;
    m_rowHeight = rowHeight;
    // About 480 pixels an hour: three hours on a full-HD window, two on a
    // narrow one, in half hours.
    const qint64 halfHours = std::clamp<qint64>(qint64(width / 240.0), 4, 6);
    // A width of 1280 gives 5 half hours; 1920 would give 8 and is cut to 6, and 800 gives 3 and
    // is raised to 4.
    m_span = halfHours * kHalfHour;
    // Only whole rows count: 700 high with rows of 80 gives 8. At least one row stays, however low
    // the window.
    m_visibleRows = std::max(1, int(height / rowHeight));
    // The time position is set once, by the first valid size; later resizes keep the place the
    // user scrolled to.
    if (!m_started) {
        m_started = true;
        m_viewStart = floorTo(now(), kHalfHour);
        m_focusAt = now();
    }
    followFocusRow();
    refresh();
}

// Keeps the last page full where the list is long enough: 20 channels with 8 rows allow a first
// row up to 12. An empty list leaves both rows at 0, so a focus row alone does not prove that a
// channel exists.
void GuideGridController::clampView()
{
    const int count = channelCount();
    m_firstRow = std::clamp(m_firstRow, 0, std::max(0, count - m_visibleRows));
    m_focusRow = std::clamp(m_focusRow, 0, std::max(0, count - 1));
}

// Scrolls by the least needed: with 8 rows from row 0, a focus on row 10 moves the first row to 3.
void GuideGridController::followFocusRow()
{
    if (m_focusRow < m_firstRow)
        m_firstRow = m_focusRow;
    else if (m_focusRow >= m_firstRow + m_visibleRows)
        m_firstRow = m_focusRow - m_visibleRows + 1;
    clampView();
}

void GuideGridController::setFocusRow(int row)
{
    m_focusRow = row;
    clampView();
    followFocusRow();
}

void GuideGridController::onListsRebuilt()
{
    // A new list (another category, a new catalogue): back to its first
    // channel, or to the channel in the preview where it is listed.
    const ChannelList& list = channels();
    // The focused channel is copied out before m_slots is cleared, which would leave slot
    // dangling.
    const Slot* slot = focusSlot();
    const ChannelPtr focused = slot ? slot->channel : nullptr;
    int row = focused ? int(list.indexOf(focused)) : -1;
    if (row < 0 && m_live->channel())
        row = int(list.indexOf(m_live->channel()));
    m_focusRow = std::max(0, row);
    m_slotsFirstRow = -1;
    m_slots.clear();
    clampView();
    followFocusRow();
    refresh();
}

// --- reading ---------------------------------------------------------------------

void GuideGridController::readRows()
{
    // Fills one slot per visible channel with cells that follow each other without a hole across
    // the span read. That is what lets focusIndexIn() find a cell for any moment in view.
    const ChannelList& list = channels();
    const int first = m_firstRow;
    const int last = std::min(int(list.size()), first + m_visibleRows);
    // The margin on both sides lets the view scroll a little before refresh() has to read again.
    const qint64 from = m_viewStart - kReadMargin;
    const qint64 to = viewEnd() + kReadMargin;
    m_slots.clear();
    m_slotsFirstRow = first;
    m_slotsFrom = from;
    m_slotsTo = to;
    if (first >= last)
        return;
    QStringList ids;
    ids.reserve(last - first);
    for (int r = first; r < last; ++r)
        ids << list[r]->id().toString();
    guide::GuideService* service = guideService();
    QHash<QString, QList<guide::GuideProgramme>> read;
    if (service) {
        // One call fetches all visible channels; ids has the same order as the rows, so r - first
        // finds the id again.
        read = service->programmesFor(ids, from, to);
        ++m_queries;
    }
    m_slots.reserve(size_t(last - first));
    for (int r = first; r < last; ++r) {
        Slot slot;
        slot.channel = list[r];
        const QString& id = ids[r - first];
        const QList<guide::GuideProgramme> programmes = read.value(id);
        // Programmes by start, without overlaps (a later one that starts
        // inside the previous one is cut to begin where that one stops),
        // with the spans between them as gaps.
        qint64 at = from;
        for (const guide::GuideProgramme& p : programmes) {
            guide::GuideProgramme cell = p;
            // With at at 200, a programme from 150 to 300 becomes 200 to 300, and one from 150 to
            // 190 has nothing left and is skipped below.
            cell.start = std::max(cell.start, at);
            if (cell.stop <= cell.start)
                continue;
            // From a stop at 200, a start at 300 makes a gap cell, while a start at 230 stretches
            // the previous cell to 230. With no previous cell the programme itself is stretched
            // back, so no sliver appears at the left.
            if (cell.start - at >= kShortestGap)
                slot.cells.push_back(gapCell(id, at, cell.start));
            else if (!slot.cells.empty())
                slot.cells.back().stop = cell.start;  // a few seconds between them
            else
                cell.start = std::min(cell.start, at);
            at = cell.stop;
            slot.cells.push_back(std::move(cell));
        }
        // The rest of the span becomes a gap, and for a channel without programmes that is the
        // whole of it.
        if (at < to)
            slot.cells.push_back(gapCell(id, at, to));
        m_slots.push_back(std::move(slot));
    }
}

void GuideGridController::refresh(bool read)
{
    // Before the first valid size there is no view to fill; setViewport() calls this again when
    // there is.
    if (!m_started)
        return;
    clampView();
    // A read is forced, or needed because the first row moved, the view left the margin or the
    // number of visible channels changed. Other channels at the same rows and count are not
    // noticed here, which is why onListsRebuilt() asks for a full read.
    if (read || m_slotsFirstRow != m_firstRow || m_viewStart < m_slotsFrom || viewEnd() > m_slotsTo
        || int(m_slots.size()) != std::min(m_visibleRows, std::max(0, channelCount() - m_firstRow)))
        readRows();
    publish();
}

// Starts are included and stops are not, so at a boundary the later cell has the focus. A moment
// outside the cells falls to the first or last one; -1 comes only from a slot with no cells.
int GuideGridController::focusIndexIn(const Slot& slot) const
{
    for (size_t i = 0; i < slot.cells.size(); ++i)
        if (slot.cells[i].start <= m_focusAt && m_focusAt < slot.cells[i].stop)
            return int(i);
    return slot.cells.empty() ? -1 : (m_focusAt < slot.cells.front().start ? 0 : int(slot.cells.size()) - 1);
}

// The pointer goes into m_slots and holds until readRows() or a rebuild of the list clears it.
// Null means the focused row is not among the slots read.
const GuideGridController::Slot* GuideGridController::focusSlot() const
{
    const int i = m_focusRow - m_slotsFirstRow;
    return i >= 0 && i < int(m_slots.size()) ? &m_slots[size_t(i)] : nullptr;
}

bool GuideGridController::channelLocked(const ChannelModel& channel) const { return m_live->channelNeedsPin(channel); }

bool GuideGridController::canReplay(const ChannelModel& channel, const guide::GuideProgramme& p) const
{
    // A programme that is over, with a replay address by the channel's own
    // catch-up rule (the provider's timeshift or the M3U attributes), the
    // one the catch-up player plays.
    const qint64 t = now();
    if (isGap(p) || p.stop > t || !m_context || !m_context->player())
        return false;
    return m_context->player()->replayUrl(channel, p.start, p.stop - p.start, t).has_value();
}

bool GuideGridController::reminded(const ChannelModel& channel, const guide::GuideProgramme& p) const
{
    ReminderService* reminders = m_context ? m_context->reminders() : nullptr;
    return reminders && !isGap(p) && reminders->has(channel.id().toString(), p.start);
}

QString GuideGridController::timeText(qint64 seconds) const
{
    if (m_context && m_context->util())
        return m_context->util()->getProgramTime(QString::number(seconds));
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("HH:mm"));
}

void GuideGridController::publish()
{
    const qint64 t = now();
    const qreal pps = pixelsPerSecond();
    const qint64 end = viewEnd();
    std::vector<GuideGridRow> rows;
    std::vector<GuideGridCell> cells;
    rows.reserve(m_slots.size());
    cells.reserve(m_slots.size() * 8);
    const ChannelPtr& preview = m_live->channel();
    for (size_t s = 0; s < m_slots.size(); ++s) {
        const Slot& slot = m_slots[s];
        const ChannelModel& ch = *slot.channel;
        const int row = m_slotsFirstRow + int(s);
        GuideGridRow r;
        r.slot = int(s);
        r.row = row;
        r.number = ChannelListModel::numberOf(ch, row);
        r.channelId = ch.id().toString();
        r.name = ch.name().toString();
        r.icon = ch.icon().toString();
        r.locked = channelLocked(ch);
        r.archived = ch.tvArchived();
        r.current = slot.channel == preview;
        r.focused = row == m_focusRow;
        const int focusIndex = r.focused ? focusIndexIn(slot) : -1;
        for (size_t i = 0; i < slot.cells.size(); ++i) {
            const guide::GuideProgramme& p = slot.cells[i];
            // Slots reach past the view by the read margin, so cells wholly outside are left out.
            if (p.stop <= m_viewStart || p.start >= end)
                continue;
            GuideGridCell c;
            c.slot = int(s);
            // Cut to the view: with the view from 3600 and 0.1 pixels a second, a programme from
            // 1800 to 5400 is drawn at x 0, 180 wide, and marked as clipped at the start.
            const qint64 a = std::max(p.start, m_viewStart);
            const qint64 b = std::min(p.stop, end);
            c.x = (a - m_viewStart) * pps;
            c.width = (b - a) * pps;
            c.gap = isGap(p);
            // A locked channel shows its times but not what it shows.
            c.title = r.locked ? QString() : p.title;
            if (!c.gap)
                c.time = timeText(p.start) + QStringLiteral(" - ") + timeText(p.stop);
            c.onAir = !c.gap && airing(p, t);
            c.past = p.stop <= t;
            c.catchUp = canReplay(ch, p);
            c.reminded = reminded(ch, p);
            c.focused = int(i) == focusIndex;
            c.clippedStart = p.start < m_viewStart;
            cells.push_back(std::move(c));
        }
        rows.push_back(std::move(r));
    }
    m_rows.setItems(std::move(rows));
    m_cells.setItems(std::move(cells));

    QVariantList marks;
    for (qint64 m = floorTo(m_viewStart, kHalfHour); m < end; m += kHalfHour) {
        if (m < m_viewStart)
            continue;
        marks.append(QVariantMap{{QStringLiteral("x"), (m - m_viewStart) * pps},
                                 {QStringLiteral("label"), timeText(m)},
                                 {QStringLiteral("hour"), m % 3600 == 0}});
    }
    m_marks = marks;
    emit viewChanged();
    emit focusChanged();
    emit gridUpdated();
}

// Returns -1 when the present is out of view, which a real position, being 0 or more, cannot be.
qreal GuideGridController::nowX() const
{
    const qint64 t = now();
    if (t < m_viewStart || t >= viewEnd())
        return -1;
    return (t - m_viewStart) * pixelsPerSecond();
}

// --- focus -----------------------------------------------------------------------

int GuideGridController::focusedCell() const
{
    const std::vector<GuideGridCell>& list = m_cells.items();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].focused)
            return int(i);
    return -1;
}

// A copy, so it stays valid when the slots are rebuilt. It may be a gap; callers that need a real
// programme test isGap() themselves.
std::optional<guide::GuideProgramme> GuideGridController::focusedProgramme() const
{
    const Slot* slot = focusSlot();
    if (!slot)
        return std::nullopt;
    const int i = focusIndexIn(*slot);
    if (i < 0)
        return std::nullopt;
    return slot->cells[size_t(i)];
}

QString GuideGridController::focusChannel() const
{
    const Slot* slot = focusSlot();
    return slot ? slot->channel->name().toString() : QString();
}

QString GuideGridController::focusTitle() const
{
    const Slot* slot = focusSlot();
    const auto p = focusedProgramme();
    if (!slot || !p || isGap(*p) || channelLocked(*slot->channel))
        return {};
    return p->subTitle.isEmpty() ? p->title : p->title + QStringLiteral(" - ") + p->subTitle;
}

QString GuideGridController::focusTime() const
{
    const auto p = focusedProgramme();
    if (!p || isGap(*p))
        return {};
    return timeText(p->start) + QStringLiteral(" - ") + timeText(p->stop);
}

QString GuideGridController::focusDescription() const
{
    const Slot* slot = focusSlot();
    const auto p = focusedProgramme();
    if (!slot || !p || isGap(*p) || channelLocked(*slot->channel))
        return {};
    return p->description;
}

bool GuideGridController::focusCatchUp() const
{
    const Slot* slot = focusSlot();
    const auto p = focusedProgramme();
    return slot && p && canReplay(*slot->channel, *p);
}

bool GuideGridController::focusOnAir() const
{
    const auto p = focusedProgramme();
    const qint64 t = now();
    return p && !isGap(*p) && airing(*p, t);
}

// --- moving ----------------------------------------------------------------------

void GuideGridController::moveProgramme(bool forward)
{
    const Slot* slot = focusSlot();
    if (!slot || slot->cells.empty()) {
        scrollTime(forward ? kTimeStep : -kTimeStep);
        return;
    }
    const int i = focusIndexIn(*slot);
    const int j = forward ? i + 1 : i - 1;
    if (j >= 0 && j < int(slot->cells.size())) {
        const guide::GuideProgramme& next = slot->cells[size_t(j)];
        // The neighbour is in view: focus it.
        if (forward ? next.start < viewEnd() : next.stop > m_viewStart) {
            // Forward lands on the neighbour's first visible second, backward on its last: going
            // left onto 100 to 400 in a wider view puts the focus at 399.
            m_focusAt = forward ? std::max(next.start, m_viewStart) : std::min(next.stop, viewEnd()) - 1;
            m_focusAt = std::clamp(m_focusAt, next.start, next.stop - 1);
            // Neither the rows nor the time span changed, so the slots need no check and publish()
            // is enough.
            publish();
            return;
        }
    }
    // At the edge: the time scrolls, and the focus follows onto what comes in.
    scrollTime(forward ? kTimeStep : -kTimeStep);
}

void GuideGridController::moveChannels(int delta)
{
    if (channelCount() == 0)
        return;
    // Page steps move the whole page, so the focus keeps its place on screen.
    const int onScreen = m_focusRow - m_firstRow;
    const int target = std::clamp(m_focusRow + delta, 0, channelCount() - 1);
    if (target == m_focusRow)
        return;
    m_focusRow = target;
    // With 8 rows from row 0 and the focus on 2, a step of 8 puts the focus on 10 and the first
    // row on 8. Near the end clampView() holds the page back, and followFocusRow() keeps the focus
    // inside it.
    if (std::abs(delta) >= m_visibleRows && m_visibleRows > 1)
        m_firstRow = m_focusRow - onScreen;
    // The focus keeps its time, within what is in view.
    m_focusAt = std::clamp(m_focusAt, m_viewStart, viewEnd() - 1);
    clampView();
    followFocusRow();
    refresh(false);
}

void GuideGridController::scrollTime(qint64 seconds)
{
    if (!m_started || seconds == 0)
        return;
    m_viewStart += seconds;
    // The focus stays in view: on the programme at the edge it came in from.
    if (m_focusAt < m_viewStart)
        m_focusAt = m_viewStart;
    else if (m_focusAt >= viewEnd())
        m_focusAt = viewEnd() - 1;
    refresh(false);
}

void GuideGridController::goToNow()
{
    m_viewStart = floorTo(now(), kHalfHour);
    m_focusAt = now();
    refresh(false);
}

// Returns whether the key was used. While a number is being typed, Enter belongs to the zapper;
// otherwise it reaches activate().
bool GuideGridController::key(int qtKey, int modifiers)
{
    Q_UNUSED(modifiers)
    // The digits of a channel number, and Enter or Backspace while one is typed.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (m_zapper.isTyping() && (qtKey == Qt::Key_Return
        || qtKey == Qt::Key_Enter || qtKey == Qt::Key_Backspace)))
        return m_zapper.key(qtKey);
    switch (qtKey) {
    case Qt::Key_Right: moveProgramme(true); return true;
    case Qt::Key_Left: moveProgramme(false); return true;
    case Qt::Key_Down: moveChannels(1); return true;
    case Qt::Key_Up: moveChannels(-1); return true;
    case Qt::Key_PageDown: moveChannels(std::max(1, m_visibleRows)); return true;
    case Qt::Key_PageUp: moveChannels(-std::max(1, m_visibleRows)); return true;
    case Qt::Key_Home: goToNow(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: activate(); return true;
    case Qt::Key_Escape: goBack(); return true;
    case Qt::Key_R: recordFocused(); return true;
    default: return false;
    }
}

void GuideGridController::wheel(int angleDeltaX, int angleDeltaY, bool shift)
{
    // One notch (120) is one channel, or half an hour across.
    const int across = shift ? (angleDeltaY != 0 ? angleDeltaY : angleDeltaX) : angleDeltaX;
    const int down = shift ? 0 : angleDeltaY;
    // Across, the size of the turn does not matter: each event moves one half hour, and a negative
    // angle goes later.
    if (across != 0)
        scrollTime(across < 0 ? kHalfHour : -kHalfHour);
    if (down != 0) {
        // A turn of 240 moves two channels, and a fine one of 30 still moves one.
        const int steps = std::max(1, std::abs(down) / 120);
        m_firstRow += down < 0 ? steps : -steps;
        clampView();
        // The focus is pulled into the rows now shown; the second clampView() matters when the
        // list is shorter than the page, as the upper limit here can lie past its end.
        m_focusRow = std::clamp(m_focusRow, m_firstRow, m_firstRow + std::max(0, m_visibleRows - 1));
        clampView();
        refresh(false);
    }
}

void GuideGridController::clickCell(int index)
{
    const std::vector<GuideGridCell>& list = m_cells.items();
    if (index < 0 || index >= int(list.size()))
        return;
    const GuideGridCell& c = list[size_t(index)];
    if (c.focused) {
        activate();
        return;
    }
    m_focusRow = m_firstRow + c.slot;
    const qreal pps = pixelsPerSecond();
    // The middle of the visible part is turned back into a time: at 0.1 pixels a second, x 60 and
    // width 120 give 120 pixels, or 1200 seconds after the view start. c belongs to the model, so
    // it is read before refresh() replaces the cells.
    m_focusAt = m_viewStart + qint64((c.x + c.width / 2) / (pps > 0 ? pps : 1));
    refresh(false);
}

void GuideGridController::clickChannel(int slot)
{
    if (slot < 0 || slot >= int(m_slots.size()))
        return;
    m_focusRow = m_slotsFirstRow + slot;
    m_focusAt = std::clamp(now(), m_viewStart, viewEnd() - 1);
    refresh(false);
}

void GuideGridController::chooseCategory(int index) { m_live->activateCategory(index); }

// --- playing ---------------------------------------------------------------------

void GuideGridController::activate()
{
    const Slot* slot = focusSlot();
    const auto p = focusedProgramme();
    if (!slot || !p)
        return;
    // Copies are taken because the slots can be rebuilt while the PIN prompt is open, leaving slot
    // without a target.
    const ChannelPtr channel = slot->channel;
    const int row = m_focusRow;
    const qint64 t = now();
    const bool onAir = airing(*p, t);
    ParentalGate* gate = m_context ? m_context->parentalGate() : nullptr;
    if (onAir) {
        // The row is checked again when the action runs, as the list may have changed behind the
        // prompt.
        ParentalGate::guardWith(gate, channelLocked(*channel), this, [this, channel, row] {
            if (row < channelCount() && channels()[row] == channel)
                playLive(row);
        });
    } else if (p->stop <= t) {
        // A past gap does nothing at all; a past programme without a replay address is answered
        // with a message.
        if (!canReplay(*channel, *p)) {
            if (!isGap(*p))
                Dialogs::instance()->showToast(QStringLiteral("Unavailable to play the program"));
            return;
        }
        const guide::GuideProgramme programme = *p;
        ParentalGate::guardWith(gate, channelLocked(*channel), this,
                                [this, channel, programme] { replay(channel, programme); });
    } else if (!isGap(*p)) {
        // A programme to come: its reminder, set or taken off again.
        if (ReminderService* reminders = m_context ? m_context->reminders() : nullptr)
            reminders->toggle({channel->id().toString(), channel->name().toString(), p->title, p->start, p->stop});
        emit reminderRequested(channel->id().toString(), p->start, p->title);
    }
}

void GuideGridController::recordFocused()
{
    const Slot* slot = focusSlot();
    const auto p = focusedProgramme();
    RecordingService* recordings = m_context ? m_context->services().recordings : nullptr;
    if (!slot || !p || isGap(*p) || !recordings)
        return;
    // A programme already running may still be recorded; only one that is over is refused.
    if (p->stop <= now()) {
        Dialogs::instance()->showToast(qtTrId("recording_missed"));
        return;
    }
    const ChannelPtr channel = slot->channel;
    const guide::GuideProgramme programme = *p;
    ParentalGate* gate = m_context->parentalGate();
    ParentalGate::guardWith(gate, channelLocked(*channel), this, [this, channel, programme] {
        RecordingService* service = m_context ? m_context->services().recordings : nullptr;
        if (!service)
            return;
        const QString channelId = channel->id().toString();
        const RecordingScheduler::Scheduled scheduled =
            service->scheduleProgramme(channelId, programme.title, programme.start, programme.stop);
        Dialogs::instance()->showToast(RecordingsController::scheduledText(service, scheduled));
        emit recordingRequested(channelId, programme.start, scheduled.id);
    });
}

void GuideGridController::playLive(int row)
{
    // The live screen's own rule: choosing the channel in the preview again
    // plays it in the whole window.
    if (m_live->channel() != channels()[row] || m_live->selectedChannelIndex() != row)
        m_live->selectChannel(row);
    // A channel already in the preview skips the first call, so this one is its second choice and
    // opens the whole window; if the whole window is already in use, nothing more is sent.
    if (!m_live->fullScreen())
        m_live->selectChannel(row);
}

void GuideGridController::replay(const ChannelPtr& channel, const guide::GuideProgramme& p)
{
    ContentBloc* bloc = m_context ? m_context->contentBloc() : nullptr;
    if (!bloc)
        return;
    ProgramPtr programme = guide::toProgramModel(p);
    // The programme is put in the content state as a list of one, so index 0 selects it.
    bloc->updatePrograms(ProgramList{programme});
    bloc->selectProgram(0);
    m_replayChannel = channel;
    setReplaying(true);
}

void GuideGridController::closeReplay()
{
    m_replayChannel.reset();
    setReplaying(false);
}

void GuideGridController::setReplaying(bool on)
{
    if (on == m_replaying)
        return;
    m_replaying = on;
    emit replayingChanged();
}

void GuideGridController::goBack()
{
    if (m_home)
        m_home->onClick(HomeMenuModel::LiveTv);
}

}  // namespace nv
