// The control overlay drawn over a playing video in a real window: keys and
// the mouse drive the real engine, the bars hide and come back, the side
// panel's choices reach the engine and the store, the status layer and
// picture-in-picture. Needs an X server (run under xvfb-run); every state
// worth looking at is saved under screenshots/ in the build folder.
#include "http_probe.h"
#include "models/channel_model.h"
#include "player/player_engine.h"
#include "qt_window_shell.h"
#include "repositories/player/player_repository.h"
#include "repositories/settings/settings_repository.h"
#include "shared/utils/ticker.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/dialogs.h"
#include "test_media.h"
#include "views/app/translator.h"
#include "views/widgets/player_control_bar_controller.h"
#include "views/widgets/player_qml_types.h"
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <functional>
#include <memory>

// The scene is drawn by software OpenGL under a virtual X server next to a
// playing video; on a busy machine a frame can take seconds, so every wait
// here gets far more room than QTest's 5 s default.
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, 30000)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, 30000)

using namespace nv;
using Bar = PlayerControlBarController;
using Status = PlayerControlBarController::PlayerStatus;

namespace {

const char* kHarness = R"(import QtQuick
import Nuvarro
import Nuvarro.Player

Rectangle {
    id: root
    required property QtObject engine
    required property PlayerControlBarController controller
    property bool mirrored: false
    color: "black"
    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: true

    VideoView {
        anchors.fill: parent
        engine: root.engine
        frameAspect: root.controller.aspectIndex === 1 ? 4 / 3 : 0
    }
    PlayerControlBar {
        anchors.fill: parent
        controller: root.controller
        subtitle: root.controller.isEpisode ? "Season 1 . Episode 2" : ""
    }
    DialogLayer {}
}
)";

ProgramPtr program(qint64 start, qint64 stop, const char* title)
{
    return ProgramModel::fromJson(QJsonObject{
        {QStringLiteral("id"), QStringLiteral("1")},
        {QStringLiteral("title"), QString::fromLatin1(QByteArray(title).toBase64())},
        {QStringLiteral("start_timestamp"), QString::number(start)},
        {QStringLiteral("stop_timestamp"), QString::number(stop)},
        {QStringLiteral("description"), QString()},
    });
}

// The suite runs GUI programs side by side on one virtual X server. Their
// windows open over ours and the server then tells ours that the (unmoved,
// real) pointer entered or left it, which shows or hides the bars at random.
// The tests move their own pointer and call onHoverExit() themselves, so the
// server's crossings are kept away from the window.
class IgnoreCrossings : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

class TestPlayerControlBarView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void barsAppearOnMouseMoveAndSpacePauses();
    void volumeGuardsAndTheColumn();
    void sidePanelChoices();
    void barsHideSevenSecondsAfterTheyAppeared();
    void liveChannelInformationRow();
    void pauseButtonOnlyOffLive();
    void loadingAndNoSignal();
    void pictureInPicture();
    void trackDialogsCloseTheirOwnDialog();

private:
    void build(ContentsType type);
    void play(test::Media media = test::Media::Long);
    QQuickItem* item(const QString& name) const;
    bool shown(const QString& name) const;
    void click(const QString& name);
    void hover();
    void shoot(const QString& name);
    // A key press and release on the window, once it has the keyboard (another
    // program's window may have taken it).
    void key(Qt::Key k);
    // No fade or slide of the bars or the side panel is under way.
    bool settled() const;
    PlaybackWatchdog* watchdog() const { return PlaybackWatchdog::of(m_engine.get()); }
    ManualTicker* hideTicker() const { return qobject_cast<ManualTicker*>(m_bar->visibility()->ticker()); }

    QTemporaryDir m_dir;
    std::unique_ptr<StorageRepository> m_storage;
    std::unique_ptr<UtilRepository> m_util;
    std::unique_ptr<SettingsRepository> m_settings;
    std::unique_ptr<PlayerRepository> m_repo;
    // The watchdog and the bars' hide delay run only when a test says so:
    // on a loaded machine real timers fire between a test's steps.
    ManualTicker m_watchdogTicker;
    QQmlEngine* m_qml = nullptr;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QtWindowShell> m_shell;
    std::unique_ptr<PlayerEngine> m_engine;
    std::unique_ptr<Bar> m_bar;
    QQuickItem* m_root = nullptr;
};

void TestPlayerControlBarView::initTestCase()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        QSKIP("the overlay needs an OpenGL window (run under xvfb-run)");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    std::setlocale(LC_NUMERIC, "C");
    AppFonts::loadRoboto();
    registerPlayerQmlTypes();
    QVERIFY(m_dir.isValid());
    appValues().storagePath = m_dir.path();
    m_storage = std::make_unique<StorageRepository>();
    QVERIFY(QCoro::waitFor(m_storage->initCoreStorage()));
    m_util = std::make_unique<UtilRepository>(*m_storage, UtilRepository::IdentitySources{});
    m_settings = std::make_unique<SettingsRepository>(*m_storage);
    m_repo = std::make_unique<PlayerRepository>(*m_storage, *m_util, m_settings.get());
    m_storage->saveCoreData(UtilRepository::TIME_FORMAT_KEY, QStringLiteral("24-hour"));
    QVERIFY(!test::mediaPath(test::Media::Long).isEmpty());

    m_qml = new QQmlEngine(this);
    m_qml->addImportPath(QStringLiteral("qrc:/"));
    Translator::instance()->attachEngine(m_qml);
    Translator::instance()->setLanguage(QStringLiteral("en"));
}

void TestPlayerControlBarView::init()
{
    m_storage->deleteCoreData(QStringLiteral("pip-position"));
    m_storage->deleteCoreData(QStringLiteral("subtitle-size"));
    m_window = std::make_unique<QQuickWindow>();
    m_window->installEventFilter(new IgnoreCrossings(m_window.get()));
    m_window->setColor(Qt::black);
    m_shell = std::make_unique<QtWindowShell>();
    m_shell->attach(m_window.get());
    m_shell->notifyRootReady();
    m_shell->setMinimumSize(Bar::kNormalWindow);
    m_shell->setSize(Bar::kNormalWindow);
    m_engine = std::make_unique<PlayerEngine>();
    QVERIFY(m_engine->isValid());
    watchdog()->setTicker(&m_watchdogTicker);
}

void TestPlayerControlBarView::cleanup()
{
    delete m_root;
    m_root = nullptr;
    m_bar.reset();
    m_engine.reset();
    m_shell.reset();
    m_window.reset();
}

void TestPlayerControlBarView::build(ContentsType type)
{
    m_bar = std::make_unique<Bar>();
    m_bar->setShell(m_shell.get());
    m_bar->setSettings(m_settings.get());
    m_bar->visibility()->setTicker(new ManualTicker(m_bar.get()));
    m_bar->setEngine(m_engine.get());
    m_bar->setContentType(int(type));
    if (type == ContentsType::movie)
        m_bar->setTitle(QStringLiteral("The Long Test Pattern"));
    if (type == ContentsType::episod)
        m_bar->setTitle(QStringLiteral("Pattern Stories"));
    m_bar->start();

    QQmlComponent component(m_qml);
    component.setData(kHarness, QUrl(QStringLiteral("qrc:/Nuvarro/ControlBarHarness.qml")));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));  // 6.4 crashes creating a broken one
    QObject* made = component.createWithInitialProperties(
        {{QStringLiteral("engine"), QVariant::fromValue<QObject*>(m_engine.get())},
         {QStringLiteral("controller"), QVariant::fromValue<QObject*>(m_bar.get())}});
    QVERIFY2(made, qPrintable(component.errorString()));
    m_root = qobject_cast<QQuickItem*>(made);
    QVERIFY(m_root);
    m_root->setParentItem(m_window->contentItem());
    m_root->setSize(m_window->size());
    connect(m_window.get(), &QWindow::widthChanged, m_root, [this](int w) { m_root->setWidth(w); });
    connect(m_window.get(), &QWindow::heightChanged, m_root, [this](int h) { m_root->setHeight(h); });
    m_shell->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->requestActivate();
    item(QStringLiteral("playerControlBar"))->forceActiveFocus();
}

void TestPlayerControlBarView::play(test::Media media)
{
    m_engine->setLoop(true);
    m_engine->openStream(test::mediaPath(media));
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->hasFirstFrame() && m_engine->duration() > 0, 8000);
    m_bar->tick();
    QCOMPARE(m_bar->status(), Status::playing);
}

QQuickItem* TestPlayerControlBarView::item(const QString& name) const
{
    // Repeater rows have no QObject parent: walk the item tree.
    std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* at) -> QQuickItem* {
        if (at->objectName() == name)
            return at;
        for (QQuickItem* child : at->childItems())
            if (QQuickItem* hit = find(child))
                return hit;
        return nullptr;
    };
    return m_root ? find(m_root) : nullptr;
}

bool TestPlayerControlBarView::shown(const QString& name) const
{
    const QQuickItem* i = item(name);
    return i && i->isVisible() && i->opacity() > 0.99;
}

void TestPlayerControlBarView::hover()
{
    QTest::mouseMove(m_window.get(), QPoint(m_window->width() / 2, m_window->height() / 2 - 40));
    QTest::mouseMove(m_window.get(), QPoint(m_window->width() / 2 + 5, m_window->height() / 2 - 30));
}

void TestPlayerControlBarView::click(const QString& name)
{
    QQuickItem* i = item(name);
    QVERIFY2(i, qPrintable(name));
    // Wait for fades and slides to end, so the click lands where the item will stay.
    auto settled = [i] {
        qreal opacity = 1;
        for (const QQuickItem* at = i; at; at = at->parentItem())
            opacity *= at->isVisible() ? at->opacity() : 0;
        return opacity > 0.99;
    };
    // Generous: on a loaded machine the scene graph may be seconds behind.
    QTRY_VERIFY2_WITH_TIMEOUT(settled(), qPrintable(name), 30000);
    QTRY_VERIFY2_WITH_TIMEOUT(this->settled(), qPrintable(name), 30000);
    const QPoint p = i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint();
    QTest::mouseMove(m_window.get(), p);
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, p);
}

void TestPlayerControlBarView::key(Qt::Key k)
{
    if (!m_window->isActive()) {
        m_window->requestActivate();
        QTRY_VERIFY(m_window->isActive());
    }
    QTest::keyClick(m_window.get(), k);
}

bool TestPlayerControlBarView::settled() const
{
    const QQuickItem* bars = item(QStringLiteral("playerBars"));
    const QQuickItem* panel = item(QStringLiteral("sidePanel"));
    if (!bars || !panel || !m_root)
        return false;
    const bool barsAtRest = bars->opacity() == 0.0 || bars->opacity() == 1.0;
    const qreal panelTarget = m_bar->sidePanelOpen() ? m_root->width() - panel->width() - 16 : m_root->width() + 8;
    return barsAtRest && qFuzzyCompare(panel->x(), panelTarget);
}

void TestPlayerControlBarView::shoot(const QString& name)
{
    QTRY_VERIFY(settled());  // no picture of a half-finished fade or slide
    const QString dir = QStringLiteral(NV_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    const QImage image = m_window->grabWindow();
    QVERIFY(!image.isNull());
    QVERIFY(image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

void TestPlayerControlBarView::barsAppearOnMouseMoveAndSpacePauses()
{
    build(ContentsType::movie);
    if (QTest::currentTestFailed())
        return;
    play();
    // The window may have opened under the pointer: start from hidden bars.
    m_bar->onHoverExit();
    QTRY_VERIFY(!item(QStringLiteral("playerBars"))->isVisible());
    hover();
    QTRY_VERIFY(m_bar->controlsVisible());
    QTRY_VERIFY(shown(QStringLiteral("playerBars")));
    QVERIFY(shown(QStringLiteral("seekBar")));
    QVERIFY(!item(QStringLiteral("infoRow"))->isVisible());  // movies have no information row
    QCOMPARE(item(QStringLiteral("playerTitle"))->property("text").toString(), QStringLiteral("The Long Test Pattern"));
    QTRY_VERIFY(item(QStringLiteral("positionText"))->property("text").toString() != QStringLiteral("00 : 00"));
    QCOMPARE(item(QStringLiteral("durationText"))->property("text").toString(), QStringLiteral("00 : 40"));
    shoot(QStringLiteral("player-bars-movie"));

    // Space pauses, and the watchdog stays quiet while paused.
    QSignalSpy reload(m_bar.get(), &Bar::reloadRequested);
    key(Qt::Key_Space);
    QVERIFY(m_bar->isPaused());
    QTRY_VERIFY(m_engine->isPaused());
    QTRY_VERIFY(!m_engine->isPlaying());
    for (int i = 0; i < 4; ++i)
        m_bar->tick();
    QCOMPARE(reload.count(), 0);
    QCOMPARE(m_bar->status(), Status::playing);
    QCOMPARE(watchdog()->counters().bufferingTicks, 0);
    QCOMPARE(item(QStringLiteral("playPauseButton"))->property("icon").toString(), QStringLiteral("ic_play.svg"));

    // The play/pause button resumes; the arrows seek.
    click(QStringLiteral("playPauseButton"));
    QVERIFY(!m_bar->isPaused());
    QVERIFY(m_bar->controlsVisible());  // the pointer over a button is still over the player
    QTRY_VERIFY(m_engine->isPlaying());
    m_engine->seek(20000);
    QTRY_VERIFY(m_engine->position() >= 20000);
    key(Qt::Key_Left);
    QTRY_VERIFY(m_engine->position() < 15000);
    key(Qt::Key_Right);
    QTRY_VERIFY(m_engine->position() >= 18000);

    // A click on the seek bar seeks there.
    QQuickItem* seek = item(QStringLiteral("seekBar"));
    const QPoint at = seek->mapToScene(QPointF(seek->width() * 0.75, seek->height() / 2)).toPoint();
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(m_engine->position() >= 29000 && m_engine->position() < 36000);
    for (int i = 0; i < 3; ++i)
        m_bar->tick();
    QCOMPARE(reload.count(), 0);
}

void TestPlayerControlBarView::volumeGuardsAndTheColumn()
{
    build(ContentsType::channel);
    if (QTest::currentTestFailed())
        return;
    play(test::Media::Clip);
    hover();
    QTRY_VERIFY(shown(QStringLiteral("volumeColumn")));

    // Keys and buttons act at once: a step that happened has announced itself
    // before they return.
    QSignalSpy stepped(m_bar.get(), &Bar::volumeStepped);
    m_engine->setVolume(200);
    QTRY_COMPARE(m_bar->volume(), 200.0);
    key(Qt::Key_Up);
    click(QStringLiteral("volumeUpButton"));
    QCOMPARE(stepped.count(), 0);
    QCOMPARE(m_engine->volume(), 200.0);
    QCOMPARE(item(QStringLiteral("volumeText"))->property("text").toString(), QStringLiteral("200%"));

    m_engine->setVolume(0);
    QTRY_COMPARE(m_bar->volume(), 0.0);
    key(Qt::Key_Down);
    click(QStringLiteral("volumeDownButton"));
    QCOMPARE(stepped.count(), 0);
    QCOMPARE(m_engine->volume(), 0.0);

    click(QStringLiteral("volumeUpButton"));
    key(Qt::Key_Up);
    QTRY_COMPARE(m_engine->volume(), 20.0);
    QTRY_COMPARE(item(QStringLiteral("volumeSlider"))->property("value").toDouble(), 0.1);

    // The slider sets any value in between: a click in its middle gives about 100 %.
    QQuickItem* slider = item(QStringLiteral("volumeSlider"));
    const QPoint middle = slider->mapToScene(QPointF(slider->width() / 2, slider->height() / 2)).toPoint();
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, middle);
    QTRY_VERIFY(m_engine->volume() > 80 && m_engine->volume() < 120);
    QVERIFY(m_engine->volume() <= 200);
}

void TestPlayerControlBarView::sidePanelChoices()
{
    build(ContentsType::episod);
    if (QTest::currentTestFailed())
        return;
    play();
    hover();
    click(QStringLiteral("settingsButton"));
    QVERIFY(m_bar->sidePanelOpen());
    QTRY_VERIFY(item(QStringLiteral("sidePanel"))->isVisible());
    QQuickItem* panel = item(QStringLiteral("sidePanel"));
    QTRY_COMPARE(panel->x() + panel->width(), m_root->width() - 16);
    QCOMPARE(item(QStringLiteral("subtitleSizeTitle"))->property("text").toString(), QStringLiteral("Subtitle Size (40)"));
    // In the smallest window the panel reaches over the bottom bar and the
    // picture-in-picture button: neither is drawn under it.
    QCOMPARE(m_window->size(), Bar::kNormalWindow);
    const QRectF panelArea = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
    for (const char* name : {"bottomBar", "pipInButton"}) {
        QQuickItem* under = item(QString::fromLatin1(name));
        QVERIFY2(under, name);
        if (!under->mapRectToScene(QRectF(0, 0, under->width(), under->height())).intersects(panelArea))
            continue;
        QTRY_VERIFY2(!under->isVisible(), name);
    }
    shoot(QStringLiteral("player-side-panel"));

    click(QStringLiteral("speed_x2.0"));
    QVERIFY(!m_bar->sidePanelOpen());
    QTRY_COMPARE(m_engine->speed(), 2.0);
    QTRY_VERIFY(shown(QStringLiteral("bottomBar")));
    QVERIFY(item(QStringLiteral("pipInButton"))->isVisible());

    QSignalSpy aspect(m_bar.get(), &Bar::aspectRatioChosen);
    m_bar->openSidePanel();
    click(QStringLiteral("aspect_1"));
    QCOMPARE(m_bar->aspectIndex(), 1);
    QCOMPARE(aspect.count(), 1);
    QCOMPARE(aspect.first().first().toBool(), true);

    m_bar->openSidePanel();
    click(QStringLiteral("pip_1"));
    QCOMPARE(m_bar->pipCorner(), 1);
    QCOMPARE(m_storage->getCoreData(QStringLiteral("pip-position")), QStringLiteral("1"));

    // The size slider leaves the panel open and stores every move.
    m_bar->openSidePanel();
    QTRY_VERIFY(item(QStringLiteral("subtitleSizeSlider"))->isVisible());
    QSignalSpy size(m_bar.get(), &Bar::subtitleSizeChosen);
    QQuickItem* slider = item(QStringLiteral("subtitleSizeSlider"));
    QTRY_COMPARE(panel->x() + panel->width(), m_root->width() - 16);
    const QPoint right = slider->mapToScene(QPointF(slider->width() - 4, slider->height() / 2)).toPoint();
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, right);
    QTRY_COMPARE(m_bar->subtitleSize(), 100.0);
    QVERIFY(m_bar->sidePanelOpen());
    QVERIFY(size.count() >= 1);
    QCOMPARE(m_storage->getCoreData(QStringLiteral("subtitle-size")), QStringLiteral("100.0"));
    QCOMPARE(item(QStringLiteral("subtitleSizeTitle"))->property("text").toString(),
             QStringLiteral("Subtitle Size (100)"));

    // A click beside the panel closes it.
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(200, 300));
    QVERIFY(!m_bar->sidePanelOpen());
    shoot(QStringLiteral("player-bars-episode-four-three"));
}

void TestPlayerControlBarView::barsHideSevenSecondsAfterTheyAppeared()
{
    build(ContentsType::movie);
    if (QTest::currentTestFailed())
        return;
    play(test::Media::Clip);
    m_bar->onHoverExit();
    QTRY_VERIFY(!item(QStringLiteral("playerBars"))->isVisible());
    ManualTicker* hide = hideTicker();
    hover();
    QTRY_VERIFY(shown(QStringLiteral("playerBars")));
    QVERIFY(hide->isActive());
    QCOMPARE(hide->interval(), Bar::kHideAfterMs);
    const int starts = hide->starts();
    hover();  // still moving: the 7 s are not restarted
    QCOMPARE(hide->starts(), starts);

    // The 7 s are over.
    QVERIFY(hide->fire());
    QVERIFY(!m_bar->controlsVisible());
    QTRY_VERIFY(!item(QStringLiteral("playerBars"))->isVisible());

    // Keys never show the bars; the mouse does.
    key(Qt::Key_Space);
    key(Qt::Key_Space);
    QVERIFY(!m_bar->controlsVisible());
    hover();
    QTRY_VERIFY(shown(QStringLiteral("playerBars")));
    QVERIFY(hide->isActive());
    QCOMPARE(hide->starts(), starts + 1);
}

void TestPlayerControlBarView::liveChannelInformationRow()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 start = now - 30 * 60;
    auto channel = ChannelModel::create({.id = QStringLiteral("7"), .name = QStringLiteral("Test Pattern One HD")});
    channel->setPrograms({program(start - 3600, start, "Early Show"), program(start, start + 3600, "Evening News"),
                          program(start + 3600, start + 7200, "Late Film")});
    build(ContentsType::channel);
    if (QTest::currentTestFailed())
        return;
    m_bar->setChannel(channel);
    play(test::Media::Clip);
    hover();
    QTRY_VERIFY(shown(QStringLiteral("infoRow")));
    PlayerInfoRows* info = m_bar->info();
    QCOMPARE(info->channelName(), QStringLiteral("Test Pattern One HD"));
    const QString startText = QDateTime::fromSecsSinceEpoch(start).toString(QStringLiteral("HH:mm"));
    QCOMPARE(info->onAirText(), startText + QStringLiteral("   Evening News"));
    QVERIFY(info->onAirIsLive());
    QVERIFY(info->nextText().endsWith(QStringLiteral("   Late Film")));
    QCOMPARE(info->indicator(), PlayerInfoRows::Indicator::Progress);
    QVERIFY(info->programProgress() > 0.49 && info->programProgress() < 0.52);
    QCOMPARE(info->programStartText(), startText);
    QVERIFY(!item(QStringLiteral("seekBar"))->isVisible());       // no seek bar on a live channel
    QVERIFY(!item(QStringLiteral("rewindButton"))->isVisible());  // nor seek buttons
    QCOMPARE(m_bar->resolutionText(), QStringLiteral("160 x 120"));
    shoot(QStringLiteral("player-bars-live"));

    // Right to left, the programme's progress fills from the right edge of its line.
    QQuickItem* progress = item(QStringLiteral("programProgress"));
    QVERIFY(progress);
    const auto edges = [](QQuickItem* i) {
        return std::pair{i->mapToScene(QPointF(0, 0)).x(), i->mapToScene(QPointF(i->width(), 0)).x()};
    };
    QCOMPARE(edges(progress).first, edges(progress->parentItem()).first);
    m_root->setProperty("mirrored", true);
    QTRY_COMPARE(edges(progress).second, edges(progress->parentItem()).second);
    QVERIFY(edges(progress).first > edges(progress->parentItem()).first + 100);
    shoot(QStringLiteral("player-bars-live-mirrored"));
    m_root->setProperty("mirrored", false);

    // Without anything on air: the second programme is the next one, and the badge row shows.
    channel->setPrograms({program(start - 7200, start - 3600, "Early Show"), program(start - 3600, start, "Noon")});
    m_bar->tick();
    QVERIFY(info->onAirText().isEmpty());
    QVERIFY(info->nextText().endsWith(QStringLiteral("   Noon")));
    QCOMPARE(info->indicator(), PlayerInfoRows::Indicator::LiveBadge);
}

// The middle buttons by content: a live channel has neither seek buttons
// nor a play/pause button; a catch-up programme, a movie and an episode
// have all of them. Space pauses a live channel all the same.
void TestPlayerControlBarView::pauseButtonOnlyOffLive()
{
    build(ContentsType::channel);
    if (QTest::currentTestFailed())
        return;
    play(test::Media::Clip);
    hover();
    QTRY_VERIFY(shown(QStringLiteral("playerBars")));
    struct Case { ContentsType type; bool buttons; };
    const Case cases[] = {
        {ContentsType::channel, false}, {ContentsType::program, true}, {ContentsType::movie, true},
        {ContentsType::episod, true},   {ContentsType::channel, false},
    };
    for (const Case& c : cases) {
        m_bar->setContentType(int(c.type));
        for (const char* name : {"playPauseButton", "rewindButton", "forwardButton"})
            QTRY_COMPARE(item(QString::fromLatin1(name))->isVisible(), c.buttons);
        // Skipping stays for every kind.
        QVERIFY(item(QStringLiteral("previousButton"))->isVisible());
        QVERIFY(item(QStringLiteral("nextButton"))->isVisible());
    }
    shoot(QStringLiteral("player-bars-live-buttons"));

    QTest::keyClick(m_window.get(), Qt::Key_Space);
    QVERIFY(m_bar->isPaused());
    QTRY_VERIFY(m_engine->isPaused());
    QTest::keyClick(m_window.get(), Qt::Key_Space);
    QVERIFY(!m_bar->isPaused());
    QTRY_VERIFY(m_engine->isPlaying());
}

void TestPlayerControlBarView::loadingAndNoSignal()
{
    // A server that accepts and never answers: the spinner.
    test::HttpProbe server;
    QVERIFY(server.listen());
    server.setStall(test::HttpProbe::Stall::Silent);
    build(ContentsType::channel);
    if (QTest::currentTestFailed())
        return;
    auto channel = ChannelModel::create({.id = QStringLiteral("9"), .name = QStringLiteral("Silent Channel")});
    m_bar->setChannel(channel);
    m_engine->openStream(server.url(QStringLiteral("/live/u/p/3.ts")));
    QTRY_VERIFY(!server.requests().isEmpty());
    m_bar->tick();
    QCOMPARE(m_bar->status(), Status::buffering);
    QTRY_VERIFY(shown(QStringLiteral("loadingSpinner")));
    QVERIFY(!shown(QStringLiteral("noSignalPicture")));
    hover();
    QTRY_VERIFY(shown(QStringLiteral("playerBars")));
    shoot(QStringLiteral("player-loading"));

    // A dead address, re-opened three times, ends in the no-signal picture.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const QString dead = QStringLiteral("http://127.0.0.1:%1/live/u/p/9.ts").arg(closed.serverPort());
    closed.close();
    connect(m_bar.get(), &Bar::reloadRequested, this, [&] { m_engine->openStream(dead); });
    QSignalSpy errors(m_engine.get(), &PlayerEngine::errorOccurred);
    m_engine->openStream(dead);
    watchdog()->reset();
    for (int round = 1; round <= 4; ++round) {
        QTRY_VERIFY_WITH_TIMEOUT(errors.count() >= round, 6000);
        QTRY_VERIFY(!m_engine->isBuffering() && !m_engine->isPlaying());
        m_bar->tick();
    }
    QCOMPARE(m_bar->status(), Status::error);
    QTRY_VERIFY(shown(QStringLiteral("noSignalPicture")));
    QVERIFY(!shown(QStringLiteral("loadingSpinner")));
    m_bar->onHoverExit();
    QTRY_VERIFY(!item(QStringLiteral("playerBars"))->isVisible());
    shoot(QStringLiteral("player-no-signal"));
}

void TestPlayerControlBarView::pictureInPicture()
{
    m_storage->saveCoreData(QStringLiteral("pip-position"), QStringLiteral("2"));
    build(ContentsType::movie);
    if (QTest::currentTestFailed())
        return;
    play(test::Media::Clip);
    hover();
    QSignalSpy switched(m_bar.get(), &Bar::pictureModeSwitched);
    click(QStringLiteral("pipInButton"));
    QVERIFY(m_bar->isPictureMode());
    QCOMPARE(switched.count(), 1);
    QTRY_COMPARE(m_window->size(), Bar::kPictureSize);
    QVERIFY(m_window->flags() & Qt::WindowStaysOnTopHint);
    const QRect area = m_window->screen()->availableGeometry();
    QTRY_COMPARE(m_window->position(), area.topLeft());  // stored corner 2: top left
    QTRY_COMPARE(m_root->size(), QSizeF(Bar::kPictureSize));

    // No bars here; the way back shows while the pointer is over the video.
    QTRY_VERIFY(!item(QStringLiteral("playerBars"))->isVisible());
    m_bar->onHoverExit();
    hover();
    QTRY_VERIFY(shown(QStringLiteral("pipOutButton")));
    key(Qt::Key_Escape);  // does nothing here
    QVERIFY(m_bar->isPictureMode());
    shoot(QStringLiteral("player-picture-in-picture"));

    click(QStringLiteral("pipOutButton"));
    QVERIFY(!m_bar->isPictureMode());
    QCOMPARE(switched.count(), 2);
    QTRY_VERIFY(m_window->windowStates() & Qt::WindowMaximized);
    QVERIFY(!(m_window->flags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(m_window->minimumSize(), Bar::kNormalWindow);
}

// A track list closes its own dialog, also when another one opened above it
// meanwhile (a notice's busy layer, a prompt).
void TestPlayerControlBarView::trackDialogsCloseTheirOwnDialog()
{
    build(ContentsType::movie);
    if (QTest::currentTestFailed())
        return;
    play(test::Media::Tracks);
    QTRY_VERIFY(!m_bar->audioDialog()->isEmpty());
    Dialogs* dialogs = Dialogs::instance();
    for (const bool choose : {false, true}) {
        QVERIFY(QMetaObject::invokeMethod(item(QStringLiteral("playerControlBar")), "showTracks", Q_ARG(bool, false)));
        QCOMPARE(dialogs->openCount(), 1);
        const int tracks = dialogs->topmostId();
        std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* at) -> QQuickItem* {
            if (at->objectName() == QLatin1String("trackList") && at->isVisible())
                return at;
            for (QQuickItem* child : at->childItems())
                if (QQuickItem* hit = find(child))
                    return hit;
            return nullptr;
        };
        QTRY_VERIFY(find(m_window->contentItem()));
        QQuickItem* list = find(m_window->contentItem());
        QTRY_COMPARE(list->property("dialogId").toInt(), tracks);
        const int busy = dialogs->showProgressing();
        QVERIFY(dialogs->isOpen(busy));
        if (choose)
            QVERIFY(QMetaObject::invokeMethod(list, "confirm"));
        else
            QVERIFY(QMetaObject::invokeMethod(list, "cancelled"));
        QVERIFY(!dialogs->isOpen(tracks));
        QVERIFY(dialogs->isOpen(busy));
        dialogs->close(busy);
        QTRY_COMPARE(dialogs->openCount(), 0);
    }
}

QTEST_MAIN(TestPlayerControlBarView)
#include "test_player_control_bar_view.moc"
