#pragma once
#include "channels/channel_ref.h"
#include "channels/channel_zapper.h"
#include "guide/guide_service.h"
#include "guide/guide_types.h"
#include "guide_grid/guide_grid_models.h"
#include "home_screen/home_controller.h"
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <vector>

namespace nv {

class AppContext;
namespace guide {
class GuideService;
}
class ChannelsController;

// The TV guide: a grid of the listed channels (rows) against time (columns),
// with the focused programme's details and the live preview above it.
//
// The rows are the live screen's: this controller runs a ChannelsController
// of its own (`live`), so the category list, hidden categories, the saved
// order, the sort, the parental gate and the preview's engine are the live
// screen's own rules and player, not copies. Only what is on screen exists:
// the channels in view and their programmes in the time in view, read in one
// bounded query of the guide database per step, so a playlist of 20,000
// channels scrolls like one of 30.
//
// Keys: arrows move by programme (Left/Right scroll the time at the edge),
// Up/Down by channel, Page Up/Down by a page of channels, Home back to now,
// digits choose a channel number, Enter plays (on air: the channel live; past
// with an archive: the replay; future: a reminder, on or off). UI thread only.
class GuideGridController : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("views/app/app_context.h")
    Q_MOC_INCLUDE("channels/channels_controller.h")
    Q_MOC_INCLUDE("home_screen/home_controller.h")
    QML_ELEMENT
    Q_PROPERTY(nv::AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(nv::HomeController* home READ home WRITE setHome NOTIFY contextChanged)
    Q_PROPERTY(nv::ChannelsController* live READ live CONSTANT)
    Q_PROPERTY(nv::GuideGridRowsModel* rows READ rows CONSTANT)
    Q_PROPERTY(nv::GuideGridCellsModel* cells READ cells CONSTANT)
    Q_PROPERTY(QVariantList marks READ marks NOTIFY viewChanged)
    Q_PROPERTY(qreal nowX READ nowX NOTIFY viewChanged)
    Q_PROPERTY(int channelCount READ channelCount NOTIFY viewChanged)
    Q_PROPERTY(int firstRow READ firstRow NOTIFY viewChanged)
    Q_PROPERTY(int visibleRows READ visibleRows NOTIFY viewChanged)
    Q_PROPERTY(qint64 viewStart READ viewStart NOTIFY viewChanged)
    Q_PROPERTY(int spanMinutes READ spanMinutes NOTIFY viewChanged)
    Q_PROPERTY(int focusedRow READ focusedRow NOTIFY focusChanged)
    Q_PROPERTY(int focusedCell READ focusedCell NOTIFY focusChanged)
    Q_PROPERTY(QString focusChannel READ focusChannel NOTIFY focusChanged)
    Q_PROPERTY(QString focusTitle READ focusTitle NOTIFY focusChanged)
    Q_PROPERTY(QString focusTime READ focusTime NOTIFY focusChanged)
    Q_PROPERTY(QString focusDescription READ focusDescription NOTIFY focusChanged)
    Q_PROPERTY(bool focusCatchUp READ focusCatchUp NOTIFY focusChanged)
    Q_PROPERTY(bool focusOnAir READ focusOnAir NOTIFY focusChanged)
    Q_PROPERTY(QString typedNumber READ typedNumber NOTIFY typedNumberChanged)
    Q_PROPERTY(bool replaying READ replaying NOTIFY replayingChanged)
    Q_PROPERTY(nv::ChannelRef replayChannel READ replayChannel NOTIFY replayingChanged)

public:
    // Time steps of the keys and the wheel.
    static constexpr qint64 kHalfHour = 1800;
    static constexpr qint64 kTimeStep = 3600;  // Left/Right at the edge, Shift+wheel
    // How far around the time in view programmes are read, so that the
    // arrows find the programme beyond the edge.
    static constexpr qint64 kReadMargin = 3 * 3600;

    explicit GuideGridController(QObject* parent = nullptr);
    ~GuideGridController() override;

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);
    HomeController* home() const { return m_home; }
    void setHome(HomeController* home);
    ChannelsController* live() const { return m_live; }
    GuideGridRowsModel* rows() { return &m_rows; }
    GuideGridCellsModel* cells() { return &m_cells; }

    QVariantList marks() const { return m_marks; }
    qreal nowX() const;
    int channelCount() const;
    int firstRow() const { return m_firstRow; }
    int visibleRows() const { return m_visibleRows; }
    qint64 viewStart() const { return m_viewStart; }
    qint64 viewEnd() const { return m_viewStart + m_span; }
    int spanMinutes() const { return int(m_span / 60); }
    qreal pixelsPerSecond() const { return m_span > 0 ? m_width / qreal(m_span) : 0; }
    int focusedRow() const { return m_focusRow; }
    int focusedCell() const;
    QString focusChannel() const;
    QString focusTitle() const;
    QString focusTime() const;
    QString focusDescription() const;
    bool focusCatchUp() const;
    bool focusOnAir() const;
    QString typedNumber() const { return m_zapper.typed(); }
    bool replaying() const { return m_replaying; }
    ChannelRef replayChannel() const { return ChannelRef(m_replayChannel); }

    // The focused programme (a gap has id 0 and no title), if any row is shown.
    std::optional<guide::GuideProgramme> focusedProgramme() const;

    // The size of the time axis and of one row (pixels); the view says it
    // whenever it changes. The time in view follows the width: about three
    // hours on a wide window, two on a narrow one.
    Q_INVOKABLE void setViewport(qreal width, qreal height, qreal rowHeight);
    // A key (Qt::Key) the grid takes; false when it is not the grid's.
    Q_INVOKABLE bool key(int qtKey, int modifiers = 0);
    // A click on a cell: focuses it; a click on the focused cell activates it.
    Q_INVOKABLE void clickCell(int index);
    // A click on a channel of the fixed column: the programme on air there.
    Q_INVOKABLE void clickChannel(int slot);
    // A wheel step (angle deltas as QWheelEvent gives them): vertical scrolls
    // the channels, horizontal or with Shift the time.
    Q_INVOKABLE void wheel(int angleDeltaX, int angleDeltaY, bool shift);
    // A category of the live screen's list (through its PIN rules).
    Q_INVOKABLE void chooseCategory(int index);
    Q_INVOKABLE void moveProgramme(bool forward);
    Q_INVOKABLE void moveChannels(int delta);
    Q_INVOKABLE void scrollTime(qint64 seconds);
    Q_INVOKABLE void goToNow();
    Q_INVOKABLE void activate();
    // Schedules a recording of the focused programme (on air or to come), with
    // the recording margins; says in a notice whether it will record.
    Q_INVOKABLE void recordFocused();
    // The replay (full window) was left.
    Q_INVOKABLE void closeReplay();
    // Escape: back to the live channels.
    Q_INVOKABLE void goBack();

    // Without an application context (benchmarks): the rows and the guide
    // to show instead of the live screen's list and the context's guide.
    void setChannels(const ChannelList& channels);
    void setGuideService(guide::GuideService* service);

    // Tests and benchmarks move the clock (epoch seconds).
    void setClock(std::function<qint64()> now);
    qint64 now() const;
    ChannelZapper* zapper() { return &m_zapper; }
    // Programme reads from the guide database since the controller started
    // (benchmarks check that a step reads only what is in view).
    int queries() const { return m_queries; }

signals:
    void contextChanged();
    void viewChanged();
    void focusChanged();
    void typedNumberChanged();
    void replayingChanged();
    // A future programme was chosen: its reminder was set or taken off.
    void reminderRequested(const QString& channelId, qint64 start, const QString& title);
    // A recording of a programme was asked for: its schedule id, empty when refused.
    void recordingRequested(const QString& channelId, qint64 start, const QString& scheduleId);
    // The grid was rebuilt (tests and benchmarks wait for it).
    void gridUpdated();

private:
    struct Slot {
        ChannelPtr channel;
        std::vector<guide::GuideProgramme> cells;  // programmes and gaps, by start, over the read span
    };
    const ChannelList& channels() const;
    void onListsRebuilt();
    // Reads the rows in view (when `read`) and rebuilds both models.
    void refresh(bool read = true);
    void readRows();
    void publish();
    void clampView();
    // Brings the focused row into view.
    void followFocusRow();
    void setFocusRow(int row);
    const Slot* focusSlot() const;
    int focusIndexIn(const Slot& slot) const;
    bool canReplay(const ChannelModel& channel, const guide::GuideProgramme& p) const;
    bool reminded(const ChannelModel& channel, const guide::GuideProgramme& p) const;
    bool channelLocked(const ChannelModel& channel) const;
    QString timeText(qint64 seconds) const;
    void setReplaying(bool on);
    void playLive(int row);
    void replay(const ChannelPtr& channel, const guide::GuideProgramme& p);

    QPointer<AppContext> m_context;
    QPointer<HomeController> m_home;
    ChannelsController* m_live = nullptr;
    GuideGridRowsModel m_rows;
    GuideGridCellsModel m_cells;
    ChannelZapper m_zapper;
    QTimer m_tick;
    std::function<qint64()> m_clock;

    guide::GuideService* guideService() const;
    std::optional<ChannelList> m_ownChannels;
    QPointer<guide::GuideService> m_ownGuide;
    std::vector<Slot> m_slots;  // the rows in view, from m_firstRow
    int m_slotsFirstRow = -1;
    qint64 m_slotsFrom = 0, m_slotsTo = 0;
    QVariantList m_marks;
    qreal m_width = 0, m_height = 0, m_rowHeight = 64;
    qint64 m_span = 3 * 3600;
    qint64 m_viewStart = 0;
    int m_firstRow = 0;
    int m_visibleRows = 0;
    int m_focusRow = 0;
    qint64 m_focusAt = 0;  // a moment inside the focused cell
    int m_queries = 0;
    bool m_started = false;
    bool m_replaying = false;
    ChannelPtr m_replayChannel;
};

}  // namespace nv
