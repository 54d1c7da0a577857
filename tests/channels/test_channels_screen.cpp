// The live channels screen in a real window under X, with real libmpv
// playing the bundled server's generated live streams: the preview, full
// screen, next and previous channel, the keyboard, the search box, pausing
// when the window or the application goes to the background, and the
// category list scrolled by the wheel and by the screen's start.
// Screens are saved as screenshots/<step>-<lang>.png in the build folder.
#include "app/translator.h"
#include "blocs/content/content_bloc.h"
#include "channels/channels_controller.h"
#include "player/player_engine.h"
#include "repositories/content/content_repository.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "shared/config/service_registry.h"
#include "support/borrowed_services.h"
#include "support/local_server.h"
#include "support/window_capture.h"
#include "views/widgets/player_control_bar_controller.h"
#include "views/widgets/player_qml_types.h"
#include "views/app/app_context.h"
#include <QDir>
#include <algorithm>
#include <QGuiApplication>
#include <QWheelEvent>
#include <QJsonObject>
#include <functional>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace nv;

class TestChannelsScreen : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::LocalServer> m_server;
    QTemporaryDir m_dir;
    std::unique_ptr<StorageRepository> m_storage;
    std::unique_ptr<UtilRepository> m_util;
    std::unique_ptr<PlayerRepository> m_player;
    std::unique_ptr<ContentRepository> m_content;
    std::unique_ptr<AppContext> m_context;
    ContentBloc* m_bloc = nullptr;  // the context's
    std::unique_ptr<QQuickView> m_view;
    ChannelsController* m_screen = nullptr;

    template <class T = QQuickItem>
    T* find(const QString& name) const
    {
        return m_view->rootObject()->findChild<T*>(name);
    }

    void shoot(const QString& step)
    {
        QTest::qWait(300);  // let animations settle
        const QString dir = QStringLiteral(NV_SCREENSHOT_DIR);
        QDir().mkpath(dir);
        const QImage image = m_view->grabWindow();
        QVERIFY2(!image.isNull(), "the window could not be grabbed");
        const QString lang = Translator::instance()->languageCode().isEmpty()
                                 ? QStringLiteral("en")
                                 : Translator::instance()->languageCode();
        QVERIFY(image.save(QStringLiteral("%1/%2-%3.png").arg(dir, step, lang)));
    }

    void click(QQuickItem* item, QPointF at = {-1, -1})
    {
        QVERIFY(item);
        nv::test::clickAtRest(item, at);
    }

    // The row of the channel list holding `name` (delegates hang off the
    // list's content item, not its object tree).
    QQuickItem* channelRow(const QString& name) const
    {
        std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* item) -> QQuickItem* {
            if (item->objectName() == QLatin1String("channelName") && item->isVisible()
                && item->property("text").toString() == name)
                return item;
            for (QQuickItem* child : item->childItems()) {
                if (QQuickItem* hit = walk(child))
                    return hit;
            }
            return nullptr;
        };
        return walk(find("channelList"));
    }

    // Waits until the engine shows a picture of `address`.
    bool playing(const QString& address, int timeoutMs = 20000)
    {
        PlayerEngine* engine = m_screen->engine();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            if (engine->currentUrl() == address && engine->hasFirstFrame() && engine->isPlaying())
                return true;
            QTest::qWait(50);
        }
        qWarning() << "still not playing" << engine->currentUrl() << engine->hasFirstFrame() << engine->isPlaying();
        return false;
    }

    // Whether the window shows a picture (not only black) inside `item`.
    bool showsPicture(QQuickItem* item) const
    {
        if (!item)
            return false;
        const QImage image = m_view->grabWindow();
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        int lit = 0;
        for (int i = 1; i < 10; ++i) {
            for (int j = 1; j < 10; ++j) {
                const QColor c = image.pixelColor(int(r.x() + r.width() * i / 10), int(r.y() + r.height() * j / 10));
                lit += c.lightness() > 40 ? 1 : 0;
            }
        }
        return lit > 20;
    }

    // An M3U channel plays its own address from the playlist.
    QString previewAddress() const { return m_screen->channel() ? m_screen->channel()->m3uUrl().toString() : QString(); }

    // Turns the mouse wheel over `item` by `notches` (positive: down the list).
    void wheel(QQuickItem* item, int notches)
    {
        const QPointF scene = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseMove(m_view.get(), scene.toPoint());
        QWheelEvent event(scene, m_view->mapToGlobal(scene), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(m_view.get(), &event);
    }

    QQuickItem* categoryRow(int row) const
    {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(find("categoryList"), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                                  Q_ARG(int, row));
        return item;
    }

    QString categoryIdAt(int row) const
    {
        const auto* categories = m_screen->categories();
        return categories->data(categories->index(row), ChannelCategoryListModel::IdRole).toString();
    }

    // The row of the category list drawn at `fraction` of the list's visible height.
    int categoryRowShownAt(double fraction) const
    {
        QQuickItem* list = find("categoryList");
        const qreal y = list->property("contentY").toReal() + list->height() * fraction;
        int row = -1;
        QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, 10), Q_ARG(qreal, y));
        return row;
    }

    // The scene point at `fraction` of the category list's visible height.
    QPoint categoryListPoint(double fraction) const
    {
        QQuickItem* list = find("categoryList");
        return list->mapToScene(QPointF(40, list->height() * fraction)).toPoint();
    }

    bool categoryListSettled() const
    {
        QQuickItem* list = find("categoryList");
        return !list->property("moving").toBool() && !list->property("flicking").toBool();
    }

    // With the category list scrolled: a click on rows near the top, the
    // middle and the bottom of the visible part selects the row drawn there,
    // and a long press lifts the row under the pointer and drops it on the
    // row under the pointer, the lifted copy staying inside the list.
    void clickAndDragScrolledCategories()
    {
        QQuickItem* list = find("categoryList");
        const qreal scrolled = list->property("contentY").toReal();
        QVERIFY2(scrolled > 100, "the list is scrolled");
        for (const double fraction : {0.1, 0.5, 0.9}) {
            const int row = categoryRowShownAt(fraction);
            QVERIFY(row >= 3);
            const QPoint p = categoryListPoint(fraction);
            QTest::mouseMove(m_view.get(), p);
            QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, p);
            QTRY_COMPARE(m_screen->selectedCategoryIndex(), row);
            QCOMPARE(m_screen->selectedCategory()->id().toString(), categoryIdAt(row));
            // Choosing a category does not scroll the list away.
            QTRY_VERIFY(categoryListSettled());
            QCOMPARE(list->property("contentY").toReal(), scrolled);
        }

        const int from = categoryRowShownAt(0.2);
        const int to = categoryRowShownAt(0.8);
        QVERIFY(to > from + 1);
        QVERIFY(m_screen->canMoveCategory(from) && m_screen->canMoveCategory(to));
        const QString moved = categoryIdAt(from);
        const QPoint start = categoryListPoint(0.2);
        const QPoint end = categoryListPoint(0.8);
        QTest::mouseMove(m_view.get(), start);
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, start);
        QQuickItem* proxy = find("categoryDragProxy");
        QTRY_VERIFY(proxy->isVisible());
        QCOMPARE(proxy->property("dragFrom").toInt(), from);
        const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        for (int i = 1; i <= 8; ++i) {
            QTest::mouseMove(m_view.get(), start + (end - start) * i / 8);
            const QRectF copy = proxy->mapRectToScene(QRectF(0, 0, proxy->width(), proxy->height()));
            QVERIFY2(copy.top() >= shown.top() - 0.5 && copy.bottom() <= shown.bottom() + 0.5,
                     "the lifted copy stays inside the list");
        }
        QCOMPARE(proxy->property("dropOn").toInt(), to);
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, end);
        QTRY_COMPARE(categoryIdAt(to), moved);
        QVERIFY(!proxy->isVisible());
        m_screen->moveCategory(to, from);
        QTRY_COMPARE(categoryIdAt(from), moved);
    }

private slots:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        registerPlayerQmlTypes();
        m_server = std::make_unique<test::LocalServer>();
        QVERIFY(m_server->isRunning());
        appValues().storagePath = m_dir.path();
        appValues().isM3uPlaylist = true;
        m_storage = std::make_unique<StorageRepository>();
        QVERIFY(QCoro::waitFor(m_storage->initCoreStorage()));
        QVERIFY(QCoro::waitFor(m_storage->initDataStroage(QStringLiteral("screen"))));
        m_util = std::make_unique<UtilRepository>(*m_storage, UtilRepository::IdentitySources{});
        m_player = std::make_unique<PlayerRepository>(*m_storage, *m_util);
        m_content = std::make_unique<ContentRepository>(*m_storage);
        test::registerBorrowed(*m_storage, *m_util, *m_player, *m_content);

        m_context = std::make_unique<AppContext>(test::screenServices(*m_storage, *m_util, *m_player, *m_content));
        m_bloc = m_context->contentBloc();
        QCoro::waitFor(m_bloc->loadContents(m_server->m3uUrl()));
        QCOMPARE(m_bloc->state().status, ContentProcessStatus::LOADED);
        QVERIFY(m_bloc->state().channels.size() >= 3);

        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/"));
        m_context->install(*m_view->engine());
        Translator::instance()->attachEngine(m_view->engine());
        Translator::instance()->setLanguage(QStringLiteral("en"));
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setSource(QUrl(QStringLiteral("qrc:/Nuvarro/ChannelsScreen.qml")));
        QCOMPARE(m_view->status(), QQuickView::Ready);
        m_view->setColor(QColor(0x0F, 0x14, 0x27));
        m_view->resize(1300, 800);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        m_screen = m_view->rootObject()->findChild<ChannelsController*>();
        QVERIFY(m_screen);
        QCOMPARE(m_screen->bloc(), m_bloc);
    }

    void cleanupTestCase()
    {
        m_view.reset();
        m_context.reset();
        ServiceRegistry::instance().reset();
    }

    // A failed case must not leave the window minimised or the application
    // in the background for the cases after it.
    void cleanup()
    {
        if (!QTest::currentTestFailed())
            return;
        if ((m_view->windowState() & Qt::WindowMinimized) || !m_view->isVisible())
            m_view->showNormal();
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    }

    void previewPlaysTheFirstChannel()
    {
        QTRY_VERIFY(m_screen->channels()->count() >= 3);
        QCOMPARE(m_screen->selectedCategoryIndex(), 1);
        const QString first = m_screen->channelId();
        QVERIFY(!first.isEmpty());
        QVERIFY(playing(previewAddress()));
        QVERIFY(find("previewPane")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(showsPicture(find("previewFrame")), 10000);
        // The overlay's watchdog sees it playing: no spinner, no reloads.
        auto* bar = qvariant_cast<PlayerControlBarController*>(find("previewPlayer")->property("bar"));
        QVERIFY(bar);
        QTRY_COMPARE_WITH_TIMEOUT(bar->status(), PlayerControlBarController::PlayerStatus::playing, 20000);
        QVERIFY(!bar->showsLoading());
        shoot(QStringLiteral("channels_preview"));
    }

    void secondChoiceOpensFullScreen()
    {
        // The third row: one click previews it, a second one fills the window.
        const QString name = m_screen->channels()->data(m_screen->channels()->index(2),
                                                        ChannelListModel::NameRole).toString();
        click(channelRow(name));
        QTRY_COMPARE(m_screen->channelName(), name);
        QVERIFY(playing(previewAddress()));
        QTRY_COMPARE(m_screen->selectedChannelIndex(), 2);
        shoot(QStringLiteral("channels_selected"));
        const QString path = QUrl(previewAddress()).path();
        const int opened = int(m_server->requests(path).size());
        click(channelRow(name));
        QTRY_VERIFY(m_screen->fullScreen());
        QTRY_VERIFY(find("fullScreenPlayer"));
        QVERIFY(playing(previewAddress()));
        // The full-window player goes on with the preview's stream: no second request.
        QCOMPARE(int(m_server->requests(path).size()), opened);
        QVERIFY(!find("previewPane")->isVisible());
        // The new view takes over the picture.
        QTRY_VERIFY_WITH_TIMEOUT(showsPicture(find("fullScreenPlayer")), 10000);
        shoot(QStringLiteral("channels_fullscreen"));
    }

    // The full-window player carries the control overlay: the bars with the
    // channel's information row, the side panel, and the keys.
    void fullScreenCarriesTheOverlay()
    {
        QVERIFY(m_screen->fullScreen());
        auto* bar = qvariant_cast<PlayerControlBarController*>(find("fullScreenPlayer")->property("bar"));
        QVERIFY(bar);
        QVERIFY(!bar->isPreview());
        QTRY_COMPARE(bar->info()->channelName(), m_screen->channelName());
        auto* overlay = find("playerControlBar");
        QVERIFY(overlay && overlay->isVisible());
        // The spinner and no-signal picture are the player's own, drawn once.
        QVERIFY(!overlay->property("showStatusLayer").toBool());

        // The pointer over the video shows the bars.
        auto* player = find("fullScreenPlayer");
        QTest::mouseMove(m_view.get(), player->mapToScene(QPointF(300, 300)).toPoint());
        QTest::mouseMove(m_view.get(), player->mapToScene(QPointF(320, 310)).toPoint());
        QTRY_VERIFY(bar->controlsVisible());
        QTRY_COMPARE(find("playerBars")->opacity(), 1.0);
        QTRY_COMPARE_WITH_TIMEOUT(bar->status(), PlayerControlBarController::PlayerStatus::playing, 20000);
        QVERIFY(!find("channelBuffering")->isVisible());
        shoot(QStringLiteral("channels_fullscreen_bars"));

        // Space pauses; the watchdog leaves a paused stream alone.
        PlayerEngine* engine = m_screen->engine();
        const QString path = QUrl(previewAddress()).path();
        const int opened = int(m_server->requests(path).size());
        QTest::keyClick(m_view.get(), Qt::Key_Space);
        QTRY_VERIFY(bar->isPaused());
        QTRY_VERIFY(!engine->isPlaying());
        QTest::qWait(2500);
        QVERIFY(bar->status() != PlayerControlBarController::PlayerStatus::error);
        QCOMPARE(bar->watchdog()->counters().reloadAttempts, 0);
        QCOMPARE(int(m_server->requests(path).size()), opened);
        QTest::keyClick(m_view.get(), Qt::Key_Space);
        QTRY_VERIFY(!bar->isPaused());
        QVERIFY(playing(previewAddress()));

        // The side panel opens over the video and a click beside it closes it.
        bar->openSidePanel();
        QTRY_VERIFY(bar->sidePanelOpen());
        shoot(QStringLiteral("channels_side_panel"));
        click(find("sidePanelDismiss"), QPointF(100, 100));
        QTRY_VERIFY(!bar->sidePanelOpen());
    }

    // 4 : 3 framing narrows the picture to a centred 4 : 3 area; the
    // subtitles of a stream are drawn by the player in the stored style.
    void fullScreenFramesAndDrawsSubtitles()
    {
        QVERIFY(m_screen->fullScreen());
        auto* player = find("fullScreenPlayer");
        auto* bar = qvariant_cast<PlayerControlBarController*>(player->property("bar"));
        QVERIFY(bar);
        // Samples down a column at `fraction` of the width: how many are lit.
        auto litInColumn = [&](double fraction) {
            const QImage image = m_view->grabWindow();
            const QRectF r = player->mapRectToScene(QRectF(0, 0, player->width(), player->height()));
            int lit = 0;
            for (int j = 3; j < 8; ++j)
                lit += image.pixelColor(int(r.x() + r.width() * fraction), int(r.y() + r.height() * j / 10))
                                   .lightness() > 40
                           ? 1
                           : 0;
            return lit;
        };
        QTRY_VERIFY_WITH_TIMEOUT(litInColumn(0.04) >= 4, 10000);
        bar->chooseAspect(1);
        QTRY_VERIFY(player->property("playerController").value<QObject*>()->property("fourThree").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(litInColumn(0.04) == 0, 10000);
        QVERIFY(litInColumn(0.5) >= 4);
        shoot(QStringLiteral("channels_four_three"));
        bar->chooseAspect(0);
        QTRY_VERIFY_WITH_TIMEOUT(litInColumn(0.04) >= 4, 10000);

        // A stream with a subtitle track on the same engine. The watchdog
        // would take the moment between the two streams for a failure and
        // re-open the channel: the overlay is paused first (opening a
        // stream plays it all the same).
        PlayerEngine* engine = m_screen->engine();
        bar->playOrPause();
        QVERIFY(bar->isPaused());
        engine->openStream(m_server->baseUrl() + QStringLiteral("/media/movie.mkv"));
        // The list starts with the "auto" and "no" choices; the file's own track follows.
        QTRY_VERIFY_WITH_TIMEOUT(engine->subtitleTracks().size() >= 3, 15000);
        engine->selectSubtitleTrack(engine->subtitleTracks().last().id);
        auto* box = find("subtitleBox");
        QVERIFY(box);
        QTRY_VERIFY_WITH_TIMEOUT(box->isVisible(), 15000);
        auto* text = find("subtitleText");
        QVERIFY(text->property("text").toString().startsWith(QStringLiteral("Line ")));
        QCOMPARE(text->property("color").value<QColor>(), m_player->getSubtitleColor(false));
        QCOMPARE(box->property("color").value<QColor>(), m_player->getSubtitleColor(true));
        QCOMPARE(text->property("font").value<QFont>().pixelSize(), qRound(m_player->getSubtitleSize()));
        // With the bars shown the subtitles sit above the bottom bar.
        bar->onTap();
        QTRY_VERIFY(bar->controlsVisible());
        auto* bottomBar = find("bottomBar");
        QTRY_VERIFY_WITH_TIMEOUT(box->mapToScene(QPointF(0, box->height())).y() <= bottomBar->mapToScene(QPointF(0, 0)).y() + 1,
                                 20000);
        shoot(QStringLiteral("channels_subtitles"));
        bar->playOrPause();
        engine->openStream(previewAddress());
        QVERIFY(playing(previewAddress()));
        QTRY_COMPARE_WITH_TIMEOUT(bar->status(), PlayerControlBarController::PlayerStatus::playing, 20000);
    }

    void nextAndPreviousSwitchChannels()
    {
        QVERIFY(m_screen->fullScreen());
        const QString before = m_screen->channelId();
        m_screen->skip(true);
        QTRY_VERIFY(m_screen->channelId() != before);
        QVERIFY(playing(previewAddress()));
        auto* bar = qvariant_cast<PlayerControlBarController*>(find("fullScreenPlayer")->property("bar"));
        QTRY_COMPARE(bar->info()->channelName(), m_screen->channelName());
        m_screen->skip(false);
        QTRY_COMPARE(m_screen->channelId(), before);
        QVERIFY(playing(previewAddress()));
    }

    void escapeReturnsToTheLists()
    {
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTRY_VERIFY(!m_screen->fullScreen());
        QTRY_VERIFY(find("previewPane")->isVisible());
        // The same engine goes on playing in the preview.
        QVERIFY(playing(previewAddress()));
        QTRY_VERIFY_WITH_TIMEOUT(showsPicture(find("previewFrame")), 10000);
        shoot(QStringLiteral("channels_back"));
    }

    void keyboardMovesAndChooses()
    {
        auto* list = find("channelList");
        list->forceActiveFocus();
        list->setProperty("currentIndex", 0);
        QTest::keyClick(m_view.get(), Qt::Key_Down);
        QTRY_COMPARE(list->property("currentIndex").toInt(), 1);
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        QTRY_COMPARE(m_screen->selectedChannelIndex(), 1);
        QVERIFY(playing(previewAddress()));
        // Left goes to the categories; Enter opens the highlighted one.
        QTest::keyClick(m_view.get(), Qt::Key_Left);
        auto* categories = find("categoryList");
        QTRY_VERIFY(categories->hasActiveFocus());
        shoot(QStringLiteral("channels_keyboard"));
    }

    void searchNarrowsTheLists()
    {
        auto* input = find("searchField");
        QVERIFY(input);
        click(input);
        QTest::keyClick(m_view.get(), Qt::Key_2);
        QTRY_COMPARE(m_screen->searchText(), QStringLiteral("2"));
        QVERIFY(m_screen->channels()->count() > 0);
        // The special categories are not listed during a search.
        const auto* categories = m_screen->categories();
        for (int i = 0; i < categories->count(); ++i)
            QVERIFY(categories->data(categories->index(i), ChannelCategoryListModel::IdRole).toString() != "all");
        shoot(QStringLiteral("channels_search"));
        QTest::keyClick(m_view.get(), Qt::Key_Backspace);
        QTRY_COMPARE(m_screen->searchText(), QString());
        QTRY_COMPARE(m_screen->categories()->data(m_screen->categories()->index(1),
                                                  ChannelCategoryListModel::IdRole).toString(),
                     QStringLiteral("all"));
    }

    // A long press on a category lifts it; dropping it on another row moves
    // it there, and the order is kept by category id.
    void categoryDragReorders()
    {
        auto* list = find("categoryList");
        const auto* categories = m_screen->categories();
        QTRY_VERIFY(categories->count() >= 6);
        auto idAt = [&](int row) {
            return categories->data(categories->index(row), ChannelCategoryListModel::IdRole).toString();
        };
        const int from = 3;
        const int to = 5;
        QVERIFY(m_screen->canMoveCategory(from) && m_screen->canMoveCategory(to));
        const QString moved = idAt(from);
        auto rowPoint = [&](int row) {
            QQuickItem* item = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
            return item ? item->mapToScene(QPointF(40, item->height() / 2)).toPoint() : QPoint();
        };
        const QPoint start = rowPoint(from);
        const QPoint end = rowPoint(to);
        QVERIFY(!start.isNull() && !end.isNull());
        QTest::mouseMove(m_view.get(), start);
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, start);
        QTRY_VERIFY(find("categoryDragProxy")->isVisible());
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(m_view.get(), start + (end - start) * i / 8);
        shoot(QStringLiteral("channels_category_drag"));
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, end);
        QTRY_COMPARE(idAt(to), moved);
        QVERIFY(!find("categoryDragProxy")->isVisible());
        // The special rows stay where they are.
        QCOMPARE(idAt(1), QStringLiteral("all"));
        // And back, so the other steps see the playlist's order.
        m_screen->moveCategory(to, from);
        QTRY_COMPARE(idAt(from), moved);
    }

    // Minimising or hiding the window, or the application going to the
    // background, pauses the preview; nothing resumes it when the window
    // comes back (the watchdog's ticks, a redraw of the player) until the
    // user chooses a channel. Another window taking the focus is not the background.
    void backgroundPausesUntilTheUserResumes()
    {
        struct Case {
            const char* name;
            std::function<void()> leave;
            std::function<void()> back;
            bool pauses;
        };
        QQuickView* view = m_view.get();
        auto appState = [](Qt::ApplicationState state) { emit qGuiApp->applicationStateChanged(state); };
        const Case cases[] = {
            {"minimised", [view] { view->showMinimized(); }, [view] { view->showNormal(); }, true},
            {"hidden", [view] { view->hide(); }, [view] { view->show(); }, true},
            {"application hidden", [&] { appState(Qt::ApplicationHidden); },
             [&] { appState(Qt::ApplicationActive); }, true},
            {"application suspended", [&] { appState(Qt::ApplicationSuspended); },
             [&] { appState(Qt::ApplicationActive); }, true},
            {"another window focused", [&] { appState(Qt::ApplicationInactive); },
             [&] { appState(Qt::ApplicationActive); }, false},
        };
        PlayerEngine* engine = m_screen->engine();
        int row = 0;
        for (const Case& c : cases) {
            QVERIFY(!m_screen->fullScreen());
            // A fresh channel for every case, playing in the preview.
            row = row == 1 ? 2 : 1;
            m_screen->activateChannel(row);
            QTRY_COMPARE(m_screen->selectedChannelIndex(), row);
            QVERIFY2(playing(previewAddress()), c.name);
            QQuickItem* preview = find("previewPlayer");
            auto* bar = qvariant_cast<PlayerControlBarController*>(preview->property("bar"));
            auto* player = preview->property("playerController").value<QObject*>();
            QVERIFY(bar && player);
            QTRY_COMPARE_WITH_TIMEOUT(bar->status(), PlayerControlBarController::PlayerStatus::playing, 20000);
            QSignalSpy reloads(bar, &PlayerControlBarController::reloadRequested);

            c.leave();
            if (!c.pauses) {
                for (int i = 0; i < 3; ++i)
                    bar->tick();
                QVERIFY2(engine->isPlaying() && !engine->isPaused(), c.name);
                QVERIFY(!player->property("heldInBackground").toBool());
                c.back();
                continue;
            }
            QTRY_VERIFY2(engine->isPaused() && !engine->isPlaying(), c.name);
            QVERIFY(bar->isPaused());
            QVERIFY(player->property("heldInBackground").toBool());
            c.back();
            QVERIFY(QTest::qWaitForWindowExposed(view));
            // Nothing resumes it by itself.
            for (int i = 0; i < 4; ++i)
                bar->tick();
            QVERIFY(QMetaObject::invokeMethod(player, "redraw"));
            QVERIFY2(engine->isPaused(), c.name);
            QCOMPARE(reloads.count(), 0);
            QVERIFY(bar->status() != PlayerControlBarController::PlayerStatus::error);
            QVERIFY(!bar->showsNoSignal());
        }
        // The user's choice of a channel plays again.
        row = row == 1 ? 2 : 1;
        m_screen->activateChannel(row);
        QVERIFY(playing(previewAddress()));
        auto* bar = qvariant_cast<PlayerControlBarController*>(find("previewPlayer")->property("bar"));
        QTRY_VERIFY(!bar->isPaused());
        QTRY_COMPARE_WITH_TIMEOUT(bar->status(), PlayerControlBarController::PlayerStatus::playing, 20000);
    }

    // In the full-window player the same holds, and Space resumes.
    void backgroundPausesTheFullWindowPlayerUntilSpace()
    {
        QVERIFY(!m_screen->fullScreen());
        m_screen->previewClicked();
        QTRY_VERIFY(m_screen->fullScreen());
        QTRY_VERIFY(find("fullScreenPlayer"));
        PlayerEngine* engine = m_screen->engine();
        QVERIFY(playing(previewAddress()));
        auto* bar = qvariant_cast<PlayerControlBarController*>(find("fullScreenPlayer")->property("bar"));
        QVERIFY(bar);
        m_view->showMinimized();
        QTRY_VERIFY_WITH_TIMEOUT(engine->isPaused() && !engine->isPlaying(), 20000);
        QVERIFY(bar->isPaused());
        m_view->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        m_view->requestActivate();
        for (int i = 0; i < 4; ++i)
            bar->tick();
        QVERIFY(engine->isPaused());
        QTest::keyClick(m_view.get(), Qt::Key_Space);
        QTRY_VERIFY(!bar->isPaused());
        QVERIFY(playing(previewAddress()));
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTRY_VERIFY(!m_screen->fullScreen());
    }

    // A channel whose server stalls: the watchdog re-opens it three times,
    // a second apart after each failed attempt, then shows the no-signal picture.
    void stalledChannelEndsInNoSignal()
    {
        const int row = m_screen->selectedChannelIndex() == 4 ? 5 : 4;
        const QString name = m_screen->channels()->data(m_screen->channels()->index(row),
                                                        ChannelListModel::NameRole).toString();
        // The stream id is the last part of the channel's address (".../stream/live/7.ts").
        const QString url = m_screen->channels()->channels().at(row)->m3uUrl().toString();
        const QString id = url.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
        QVERIFY(url.contains(QStringLiteral("/stream/live/")));
        QVERIFY(m_server->addFault({.path = QStringLiteral("/stream/live/*"), .stream = id,
                                    .mode = QStringLiteral("stall"), .after = 0}));
        m_server->clearRequests();
        m_screen->activateChannel(row);
        QTRY_COMPARE(m_screen->channelName(), name);
        QTRY_VERIFY_WITH_TIMEOUT(find("channelBuffering") && find("channelBuffering")->isVisible(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(find("channelNoSignal") && find("channelNoSignal")->isVisible(), 60000);
        shoot(QStringLiteral("channels_nosignal"));
        // The first open and three re-opens, then nothing more.
        const QString path = QUrl(url).path();
        auto opens = [&] { return int(m_server->requests(path).size()); };
        QCOMPARE(opens(), 4);
        QTest::qWait(2500);
        QCOMPARE(opens(), 4);
        QVERIFY(find("channelNoSignal")->isVisible());
        m_server->clearFaults();
    }

    // A playlist with more categories than the list shows at once, scrolled
    // by the mouse wheel.
    void wheelScrolledCategoriesTakeClicksAndDrags()
    {
        m_content->clearLocalContentsData();  // the demo's catalogue is cached
        QCoro::waitFor(m_bloc->loadContents(m_server->m3uUrl(QStringLiteral("many_groups.m3u"))));
        QCOMPARE(m_bloc->state().status, ContentProcessStatus::LOADED);
        m_screen->refresh();
        QTRY_COMPARE(m_screen->categories()->count(), 33);
        QQuickItem* list = find("categoryList");
        QTRY_VERIFY(categoryRow(0));
        wheel(list, 3);
        QTRY_VERIFY(list->property("contentY").toReal() > 100 && categoryListSettled());
        clickAndDragScrolledCategories();
        shoot(QStringLiteral("channels_categories_scrolled"));
    }

    // A screen opened with the remembered category past the eighth row
    // scrolls that row into view by itself; clicks and drags then hit the
    // rows under the pointer.
    void startScrolledCategoriesTakeClicksAndDrags()
    {
        m_screen->selectCategory(15);
        QTRY_COMPARE(m_bloc->state().selectedChannelCategoryIndex, 15);
        m_view->setSource(QUrl());
        m_view->setSource(QUrl(QStringLiteral("qrc:/Nuvarro/ChannelsScreen.qml")));
        QCOMPARE(m_view->status(), QQuickView::Ready);
        m_screen = m_view->rootObject()->findChild<ChannelsController*>();
        QVERIFY(m_screen);
        QCOMPARE(m_screen->bloc(), m_bloc);  // from the context, before the first frame: the start scroll sees it
        QQuickItem* list = find("categoryList");
        QTRY_COMPARE(m_screen->categories()->count(), 33);
        QCOMPARE(m_screen->selectedCategoryIndex(), 15);
        // Row 15 - 3 comes to the top.
        QTRY_VERIFY(categoryRow(12));
        QTRY_COMPARE(list->property("contentY").toReal(), categoryRow(12)->y());
        QTRY_VERIFY(categoryListSettled());
        QCOMPARE(categoryRowShownAt(0.01), 12);
        clickAndDragScrolledCategories();
    }

    // A channel list that could not be loaded says why and offers Reload; a
    // list that is really empty says nothing. Reload brings the list back.
    void failedListSaysSoAndReloads()
    {
        const QString demo = m_server->m3uUrl();
        struct Case {
            const char* name;
            QString address;
            bool failed;
            const char* textId;
        };
        const Case cases[] = {
            {"answers 500", demo, true, "load_failed_server"},
            {"not a playlist", m_server->baseUrl() + QStringLiteral("/endless/stream.ts"), true, "load_failed_not_playlist"},
            {"really empty", m_server->m3uUrl(QStringLiteral("cases/iptv-org-tests__hls_master_not_iptv.m3u8")), false, ""},
        };
        for (const Case& c : cases) {
            m_content->clearLocalContentsData();
            QVERIFY(m_server->clearFaults());
            if (c.failed && c.address == demo)
                QVERIFY(m_server->addFault({.path = QStringLiteral("/m3u/demo.m3u"), .mode = QStringLiteral("status"), .code = 500}));
            QCoro::waitFor(m_bloc->loadContents(c.address));
            QTRY_COMPARE(m_screen->channels()->count(), 0);
            auto* view = find("listFailureView");
            QVERIFY(view);
            QTRY_COMPARE_WITH_TIMEOUT(view->isVisible(), c.failed, 5000);
            if (c.failed) {
                QCOMPARE(find("listFailureText")->property("text").toString(), qtTrId(c.textId));
                shoot(QStringLiteral("channels_list_failed"));
            }
        }
        // Reload: the same address again, which answers now.
        m_content->clearLocalContentsData();
        QVERIFY(m_server->addFault({.path = QStringLiteral("/m3u/demo.m3u"), .mode = QStringLiteral("status"), .code = 500, .times = 1}));
        QCoro::waitFor(m_bloc->loadContents(demo));
        QTRY_VERIFY(find("listFailureView")->isVisible());
        click(find("listFailureReload"));
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->channels()->count() >= 3, 10000);
        QVERIFY(!find("listFailureView")->isVisible());
        QVERIFY(find("channelList")->isVisible());

        // By keyboard: the failed list hands its keys to Reload, which shows
        // it; Up goes to the search field and Down comes back; Enter reloads
        // and the categories take the keys again.
        QQuickItem* categories = find("categoryList");
        categories->forceActiveFocus();
        QTRY_VERIFY(categories->hasActiveFocus());
        m_content->clearLocalContentsData();
        QVERIFY(m_server->addFault({.path = QStringLiteral("/m3u/demo.m3u"), .mode = QStringLiteral("status"), .code = 500, .times = 1}));
        QCoro::waitFor(m_bloc->loadContents(demo));
        QQuickItem* failure = find("listFailureView");
        QQuickItem* reload = find("listFailureReload");
        QTRY_VERIFY(failure->isVisible());
        QTRY_VERIFY(failure->hasActiveFocus());
        QVERIFY(reload->property("highlighted").toBool());
        shoot(QStringLiteral("channels_list_failed_keys"));
        QTest::keyClick(m_view.get(), Qt::Key_Up);
        QTRY_VERIFY(find("channelSearch")->hasActiveFocus());
        QVERIFY(!reload->property("highlighted").toBool());
        QTest::keyClick(m_view.get(), Qt::Key_Down);
        QTRY_VERIFY(failure->hasActiveFocus());
        QVERIFY(reload->property("highlighted").toBool());
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->channels()->count() >= 3, 10000);
        QVERIFY(!failure->isVisible());
        QTRY_VERIFY(categories->hasActiveFocus());
        // ... and use them: Right goes on to the channels.
        QTest::keyClick(m_view.get(), Qt::Key_Right);
        QTRY_VERIFY(find("channelList")->hasActiveFocus());
    }

    // The favourite button's label fits, both ways.
    void favoriteButtonShowsItsWholeLabel()
    {
        QTRY_VERIFY(m_screen->channels()->count() >= 3);
        QTRY_VERIFY(m_screen->hasChannel());
        for (int turn = 0; turn < 2; ++turn) {
            m_screen->toggleFavorite();
            auto* button = find("favoriteButton");
            QVERIFY(button);
            QQuickItem* label = nullptr;
            for (QQuickItem* item : button->findChildren<QQuickItem*>())
                if (item->property("overflowing").isValid())
                    label = item;
            QVERIFY(label);
            QTRY_COMPARE(label->property("text").toString(),
                         m_screen->channelLiked() ? qtTrId("remove_favorites") : qtTrId("favorite"));
            QVERIFY2(!label->property("overflowing").toBool(), qPrintable(label->property("text").toString()));
        }
    }

    // The backup demo playlist (last: it replaces the catalogue). A channel
    // whose first address is dead plays from its backup and says so; typed
    // digits go to the channel with that number, which needs request headers.
    void backupAddressAndNumbersOnTheBackupDemo()
    {
        if (m_screen->fullScreen())
            m_screen->exitFullScreen();
        m_content->clearLocalContentsData();
        QCoro::waitFor(m_bloc->loadContents(m_server->m3uUrl(QStringLiteral("backup-demo.m3u"))));
        QCOMPARE(m_bloc->state().status, ContentProcessStatus::LOADED);
        QCOMPARE(m_bloc->state().channels.size(), 6);  // 9 entries, 3 of them backups
        m_screen->refresh();
        m_screen->selectCategory(1);  // All
        QTRY_COMPARE(m_screen->channels()->count(), 6);
        QCOMPARE(m_screen->channels()->data(m_screen->channels()->index(0), ChannelListModel::NumberRole).toInt(), 101);
        const int backup = int(m_screen->channels()->channels().indexOf(
            *std::find_if(m_screen->channels()->channels().begin(), m_screen->channels()->channels().end(),
                          [](const ChannelPtr& c) { return c->name() == "Backup Channel"; })));
        QVERIFY(backup >= 0);
        m_screen->activateChannel(backup);
        QTRY_COMPARE(m_screen->channelName(), QStringLiteral("Backup Channel"));
        const QString second = m_screen->channel()->source(1).url.toString();
        QVERIFY(second.endsWith(QLatin1String("/media/live/live-a.ts")));
        // The watchdog gives up on the dead address within a few seconds.
        QVERIFY(playing(second, 40000));
        QQuickItem* badge = find("sourceText");
        QVERIFY(badge);
        QTRY_COMPARE(badge->property("text").toString(), QStringLiteral("source 2 of 2"));
        QTRY_VERIFY(find("sourceBadge")->isVisible());
        shoot(QStringLiteral("channels_backup_source"));

        // 1, 0, 2 and Enter: channel 102, which plays only with its own agent and referrer.
        find("channelList")->forceActiveFocus();
        QTest::keyClick(m_view.get(), Qt::Key_1);
        QTest::keyClick(m_view.get(), Qt::Key_0);
        QTRY_COMPARE(find("zapNumberText")->property("text").toString(), QStringLiteral("10"));
        QVERIFY(find("zapNumber")->isVisible());
        QTest::keyClick(m_view.get(), Qt::Key_2);
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        QTRY_COMPARE(m_screen->channelName(), QStringLiteral("Guarded Channel"));
        QVERIFY(!find("zapNumber")->isVisible());
        QVERIFY(playing(previewAddress()));
        QTRY_VERIFY(!find("sourceBadge")->isVisible());
        // Backspace: back to the channel before.
        QTest::keyClick(m_view.get(), Qt::Key_Backspace);
        QTRY_COMPARE(m_screen->channelName(), QStringLiteral("Backup Channel"));

        // In the full-window player too: the number shows over the picture.
        m_screen->activateChannel(m_screen->selectedChannelIndex());
        QTRY_VERIFY(m_screen->fullScreen());
        QTRY_VERIFY(find("fullScreenPlayer"));
        QTest::keyClick(m_view.get(), Qt::Key_7);
        QTRY_VERIFY(find("zapNumber")->isVisible());
        shoot(QStringLiteral("channels_zap_fullscreen"));
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        QTRY_COMPARE(m_screen->channelName(), QStringLiteral("Plain Channel"));
        QVERIFY(m_screen->fullScreen());
        QVERIFY(playing(previewAddress()));
        m_screen->exitFullScreen();
    }
};

QTEST_MAIN(TestChannelsScreen)
#include "test_channels_screen.moc"
