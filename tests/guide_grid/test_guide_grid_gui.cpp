// The TV guide grid in the real application, in a real window under X,
// against the bundled server: the provider account's guide imported at the
// catalogue load, then the grid driven by the keyboard alone (programmes,
// channels, pages, now, a channel number, a replay of a past programme, the
// channel live) and by the mouse (cells, channels, the wheel, a category),
// in English and in Arabic, where time runs from right to left. Then a plain
// playlist with catch-up attributes: its guide imported from the address its
// own header names, and past programmes replayed from the grid by the
// keyboard alone, from the address the channel's catch-up rule builds.
// Screens visited are saved as screenshots/<step>-<lang>.png in the build
// folder.
#include "blocs/content/content_bloc.h"
#include "channels/channels_controller.h"
#include "guide/guide_service.h"
#include "guide_grid/guide_grid_controller.h"
#include "main/app_main.h"
#include "player/player_engine.h"
#include "playlist/playlist_controller.h"
#include "repositories/player/player_repository.h"
#include "shared/config/app_values.h"
#include "qt_window_shell.h"
#include "shared/config/service_registry.h"
#include "shared/widgets/dialogs.h"
#include "support/local_server.h"
#include "support/window_capture.h"
#include "views/app/app_context.h"
#include "views/app/app_controller.h"
#include "views/dialogs/parental_gate.h"
#include "recording/recording_service.h"
#include "repositories/reminders/reminder_service.h"
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <memory>

using namespace nv;

class TestGuideGridGui : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::LocalServer> m_server;
    std::unique_ptr<QtWindowShell> m_shell;
    QTemporaryDir m_home;

    AppContext* context() const { return AppContext::of(qmlEngine()); }
    AppController* app() const { return context()->app(); }
    QQuickWindow* window() const { return nv::test::appWindow(qmlEngine()); }
    guide::GuideService* guide() const { return context()->services().guide; }

    QList<QObject*> all() const
    {
        QSet<QObject*> seen;
        QList<QObject*> out;
        nv::test::collectObjects(window(), seen, out);
        return out;
    }

    QQuickItem* visibleItem(const QString& name) const
    {
        for (QObject* o : all())
            if (auto* i = qobject_cast<QQuickItem*>(o); i && o->objectName() == name && i->isVisible())
                return i;
        return nullptr;
    }

    void shoot(const QString& step)
    {
        QVERIFY(nv::test::waitForFrame(window()));
        const QString path = QStringLiteral(NV_SCREENSHOT_DIR "/%1-%2.png").arg(step, app()->languageCode());
        QVERIFY2(test::captureWindow(window(), path), qPrintable(path));
    }

    void clickNamed(const QString& name)
    {
        QQuickItem* item = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((item = visibleItem(name)), qPrintable(name), 10000);
        nv::test::clickAtRest(item);
    }

    void key(int k) { QTest::keyClick(window(), Qt::Key(k)); }
    void parkPointer() { QTest::mouseMove(window(), QPoint(window()->width() / 2, 8)); }

    void wheel(QQuickItem* over, QPoint delta, Qt::KeyboardModifiers modifiers = {})
    {
        const QPointF at = over->mapToScene(QPointF(over->width() / 2, over->height() / 3));
        QWheelEvent event(at, window()->mapToGlobal(at), QPoint(), delta, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window(), &event);
    }

    QQuickItem* currentPage() const
    {
        QQuickItem* slot = visibleItem(QStringLiteral("pageSlot"));
        return slot ? slot->property("currentItem").value<QQuickItem*>() : nullptr;
    }

    void writeEnv()
    {
        QFile env(QCoreApplication::applicationDirPath() + QStringLiteral("/.env"));
        QVERIFY(env.open(QIODevice::WriteOnly | QIODevice::Truncate));
        env.write(QStringLiteral("API_URL=%1\nTMDB_KEY=%2\nAPP_VERSION=1.0.0\nTMDB_API_URL=%3\nTMDB_IMAGE_URL=%4\n")
                      .arg(m_server->apiUrl(), QString::fromLatin1(test::LocalServer::kTmdbKey),
                           m_server->tmdbApiUrl(), m_server->tmdbImageUrl())
                      .toUtf8());
    }

    GuideGridController* openGrid()
    {
        clickNamed(QStringLiteral("menuEntry_tv_guide"));
        QQuickItem* page = nullptr;
        [&] { QTRY_VERIFY((page = currentPage()) && page->objectName() == QLatin1String("guideGridScreen")); }();
        auto* grid = page ? page->findChild<GuideGridController*>() : nullptr;
        if (grid)
            [&] { QTRY_VERIFY_WITH_TIMEOUT(grid->cells()->rowCount() > 0 && grid->focusedCell() >= 0, 10000); }();
        return grid;
    }

    // The focused cell as drawn.
    QQuickItem* focusedCell() const { return visibleItem(QStringLiteral("guideFocusedCell")); }
    qreal focusedCellX() const
    {
        QQuickItem* c = focusedCell();
        return c ? c->mapToScene(QPointF(c->width() / 2, 0)).x() : -1;
    }

    // A listed channel with an archive, outside the parental lock.
    int archiveRow(GuideGridController* grid) const
    {
        const ChannelList& list = grid->live()->channels()->channels();
        for (int r = 0; r < list.size(); ++r)
            if (list[r]->tvArchived() && !grid->live()->channelNeedsPin(*list[r]))
                return r;
        return -1;
    }

    // Switches to the plain playlist with catch-up attributes (the device's
    // third) and waits for its catalogue and for the guide its header names.
    void useCatchupPlaylist()
    {
        if (context()->playListBloc()->currentSelectedPlaylistId() == QLatin1String("2"))
            return;
        clickNamed(QStringLiteral("menuEntry_settings"));
        QTRY_VERIFY(currentPage() && currentPage()->objectName() == QLatin1String("settingScreen"));
        clickNamed(QStringLiteral("settingEntry0"));
        QTRY_VERIFY(currentPage() && currentPage()->objectName() == QLatin1String("playlistScreen"));
        auto* playlists = currentPage()->findChild<PlaylistController*>();
        QVERIFY(playlists);
        QTRY_COMPARE(playlists->tiles()->index(2).data(PlaylistTilesModel::NameRole).toString(),
                     QStringLiteral("Catch-up Demo"));
        QSignalSpy imported(guide(), &guide::GuideService::importFinished);
        playlists->setSwitchBusyMs(100);
        playlists->connectTo(2);
        QTRY_COMPARE(context()->playListBloc()->currentSelectedPlaylistId(), QStringLiteral("2"));
        QTRY_VERIFY_WITH_TIMEOUT(context()->contentBloc()->state().status == ContentProcessStatus::LOADED
                                     && context()->values().isM3uPlaylist,
                                 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!imported.isEmpty(), 120000);
        const auto result = imported.constLast().at(0).value<guide::ImportResult>();
        QVERIFY2(result.ok, qPrintable(result.error));
        // The one source is the header's own guide, and it matched the channels.
        QCOMPARE(result.sources.size(), 1);
        QCOMPARE(result.sources.constFirst().url, m_server->baseUrl() + QStringLiteral("/xmltv/demo.xml.gz"));
        QVERIFY(result.sources.constFirst().programmes > 0);
        QVERIFY(result.matchedChannels > 0);
        QTRY_VERIFY(!guide()->isImporting());
    }

    // The row of the channel with this playlist entry id, or -1.
    static int rowOf(GuideGridController* grid, const QString& id)
    {
        const ChannelList& list = grid->live()->channels()->channels();
        for (int r = 0; r < list.size(); ++r)
            if (list[r]->id().toString() == id)
                return r;
        return -1;
    }

private slots:
    void initTestCase()
    {
        prepareProcess();
        QVERIFY(m_home.isValid());
        qputenv("XDG_CACHE_HOME", (m_home.path() + QStringLiteral("/cache")).toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toUtf8());
        qputenv("LANG", "en_US.UTF-8");
        test::LocalServer::Options options;
        // A third playlist for the device: the plain playlist with catch-up attributes.
        options.args = {QStringLiteral("--demo-playlist"),
                        QStringLiteral("Catch-up Demo={base}/m3u/catchup-demo.m3u")};
        m_server = std::make_unique<test::LocalServer>(options);
        QVERIFY2(m_server->isRunning(), m_server->log().constData());
        writeEnv();
        m_shell = std::make_unique<QtWindowShell>();
        QCOMPARE(QCoro::waitFor(startApplication(*m_shell)), 0);
        QVERIFY(window());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        app()->setExitHandler([](int) {});
        QTRY_VERIFY_WITH_TIMEOUT(visibleItem(QStringLiteral("homeScreen")), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!visibleItem(QStringLiteral("splashScreen")), 10000);
        QTRY_VERIFY(visibleItem(QStringLiteral("screenStack"))
                    && !visibleItem(QStringLiteral("screenStack"))->property("busy").toBool());
        QVERIFY(guide());
        QTRY_VERIFY_WITH_TIMEOUT(guide()->database().generation() > 0 && !guide()->isImporting(), 120000);
    }

    void cleanupTestCase()
    {
        nv::test::releaseEngine(qmlEngine());
        ServiceRegistry::instance().reset();
        m_shell.reset();
    }

    void cleanup()
    {
        while (Dialogs::instance()->openCount() > 0)
            Dialogs::instance()->closeTop();
    }

    void languages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("ar") << "ar";
    }

    void byKeyboard_data() { languages_data(); }
    void byKeyboard()
    {
        QFETCH(QString, language);
        app()->setSelectedLanguage(language);
        QTRY_COMPARE(app()->languageCode(), language);
        const bool rtl = language == QLatin1String("ar");
        // Later in time is to the left in a mirrored grid.
        const int later = rtl ? Qt::Key_Left : Qt::Key_Right;
        const int earlier = rtl ? Qt::Key_Right : Qt::Key_Left;

        GuideGridController* grid = openGrid();
        QVERIFY(grid);
        parkPointer();
        QTRY_VERIFY(visibleItem(QStringLiteral("guideGrid"))->hasActiveFocus());
        QVERIFY(grid->spanMinutes() >= 120);
        QVERIFY(grid->channelCount() > 0);
        QVERIFY(visibleItem(QStringLiteral("guideNowLine")));
        QVERIFY(visibleItem(QStringLiteral("guidePreviewPlayer")));
        QTRY_VERIFY(!grid->focusTitle().isEmpty());
        QVERIFY(grid->focusOnAir());
        // Only the rows in view exist.
        QCOMPARE(grid->rows()->rowCount(), std::min(grid->visibleRows(), grid->channelCount()));
        QTRY_VERIFY(grid->live()->engine()->isPlaying());
        shoot(QStringLiteral("guide-grid"));

        // --- by programme, along the time
        const qint64 onAirStart = grid->focusedProgramme()->start;
        const qreal onAirX = focusedCellX();
        key(later);
        QTRY_VERIFY(grid->focusedProgramme()->start > onAirStart);
        QTRY_VERIFY(rtl ? focusedCellX() < onAirX : focusedCellX() > onAirX);
        key(earlier);
        QTRY_COMPARE(grid->focusedProgramme()->start, onAirStart);
        // On at the edge: the time scrolls.
        const qint64 start = grid->viewStart();
        for (int i = 0; i < 40 && grid->viewStart() == start; ++i)
            key(later);
        QTRY_VERIFY(grid->viewStart() > start);
        QVERIFY(grid->focusedProgramme()->stop > grid->viewStart());
        shoot(QStringLiteral("guide-grid-later"));
        key(Qt::Key_Home);
        QTRY_COMPARE(grid->viewStart(), start);
        QTRY_VERIFY(grid->focusOnAir());

        // --- by channel and by page
        const int row = grid->focusedRow();
        key(Qt::Key_Down);
        QTRY_COMPARE(grid->focusedRow(), row + 1);
        key(Qt::Key_Up);
        QTRY_COMPARE(grid->focusedRow(), row);
        if (grid->channelCount() > 2 * grid->visibleRows()) {
            const int first = grid->firstRow();
            key(Qt::Key_PageDown);
            QTRY_COMPARE(grid->focusedRow(), row + grid->visibleRows());
            QCOMPARE(grid->firstRow(), first + grid->visibleRows());
            key(Qt::Key_PageUp);
            QTRY_COMPARE(grid->focusedRow(), row);
        }

        // --- a programme to come, recorded by R
        {
            key(Qt::Key_Home);
            QTRY_VERIFY(grid->focusOnAir());
            key(later);
            QTRY_VERIFY(grid->focusedProgramme()->start > grid->now());
            const QString channelId = grid->focusedProgramme()->channelId;
            const qint64 programmeStart = grid->focusedProgramme()->start;
            QSignalSpy recording(grid, &GuideGridController::recordingRequested);
            key(Qt::Key_R);
            QTRY_COMPARE(recording.count(), 1);
            const QString id = recording.last().at(2).toString();
            QVERIFY(!id.isEmpty());
            RecordingScheduler* scheduler = context()->services().recordings->scheduler();
            QVERIFY(scheduler);
            bool kept = false;
            for (const RecordingSchedule& s : scheduler->schedules())
                kept = kept || (s.id == id && s.channelId == channelId && s.start == programmeStart);
            QVERIFY(kept);
            scheduler->cancel(id);
            key(Qt::Key_Home);
            QTRY_VERIFY(grid->focusOnAir());
        }

        // --- a channel number, then a past programme replayed
        const int archive = archiveRow(grid);
        QVERIFY2(archive >= 0, "the demo lists a channel with an archive");
        const int number = ChannelListModel::numberOf(*grid->live()->channels()->channels()[archive], archive);
        for (QChar c : QString::number(number))
            QTest::keyClick(window(), c.toLatin1());
        // Enter chooses it at once; on a slow machine the number may have
        // been chosen by itself already, and Enter would open the programme.
        if (!grid->typedNumber().isEmpty())
            key(Qt::Key_Return);
        QTRY_COMPARE(grid->focusedRow(), archive);
        key(Qt::Key_Home);
        for (int i = 0; i < 30 && !grid->focusCatchUp(); ++i)
            key(earlier);
        QTRY_VERIFY(grid->focusCatchUp());
        QVERIFY(visibleItem(QStringLiteral("guideCatchUpMark")));
        shoot(QStringLiteral("guide-grid-catch-up"));
        key(Qt::Key_Return);
        QTRY_VERIFY(grid->replaying());
        QTRY_VERIFY(visibleItem(QStringLiteral("guideReplayPlayer")));
        QTRY_VERIFY_WITH_TIMEOUT(grid->live()->engine()->isPlaying(), 20000);
        QVERIFY(grid->live()->engine()->currentUrl().contains(QStringLiteral("timeshift")));
        shoot(QStringLiteral("guide-grid-replay"));
        // Leaving a replay asks first, as the catch-up player does.
        key(Qt::Key_Escape);
        clickNamed(QStringLiteral("yesButton"));
        QTRY_VERIFY(!grid->replaying());
        QTRY_VERIFY(visibleItem(QStringLiteral("guidePreviewPlayer")));

        // --- the programme on air: its channel live in the whole window
        key(Qt::Key_Home);
        QTRY_VERIFY(grid->focusOnAir());
        key(Qt::Key_Return);
        QTRY_VERIFY(grid->live()->fullScreen());
        QTRY_VERIFY(visibleItem(QStringLiteral("guideFullScreenPlayer")));
        QTRY_COMPARE(grid->live()->channelId(), grid->live()->channels()->channels()[grid->focusedRow()]->id().toString());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!grid->live()->fullScreen());

        // --- Escape leaves for the live channels
        key(Qt::Key_Escape);
        QTRY_VERIFY(currentPage() && currentPage()->objectName() == QLatin1String("channelsScreen"));
    }

    void byMouse_data() { languages_data(); }
    void byMouse()
    {
        QFETCH(QString, language);
        app()->setSelectedLanguage(language);
        QTRY_COMPARE(app()->languageCode(), language);

        GuideGridController* grid = openGrid();
        QVERIFY(grid);
        QQuickItem* body = visibleItem(QStringLiteral("guideBody"));
        QVERIFY(body);

        // A click on another cell focuses it.
        const qint64 before = grid->focusedProgramme()->start;
        QQuickItem* other = nullptr;
        for (QObject* o : all())
            if (auto* i = qobject_cast<QQuickItem*>(o); i && o->objectName() == QLatin1String("guideCell")
                                                        && i->isVisible() && i->width() > 40
                                                        && !i->property("gap").toBool()
                                                        && i->property("slot").toInt() == grid->focusedRow() - grid->firstRow()
                                                        && !i->property("onAir").toBool())
                other = i;
        QVERIFY(other);
        nv::test::clickAtRest(other);
        QTRY_VERIFY(grid->focusedProgramme()->start != before);
        QTRY_COMPARE(focusedCell(), other);
        shoot(QStringLiteral("guide-grid-clicked"));
        // A second click on a future programme asks for a reminder, on a past
        // one replays or says it cannot.
        if (grid->focusedProgramme()->start > grid->now()) {
            QSignalSpy reminder(grid, &GuideGridController::reminderRequested);
            const QString channelId = grid->focusedProgramme()->channelId;
            const qint64 programmeStart = grid->focusedProgramme()->start;
            nv::test::clickAtRest(other);
            QTRY_COMPARE(reminder.count(), 1);
            // The reminder is kept, and its bell drawn on the cell.
            QVERIFY(context()->reminders());
            QTRY_VERIFY(context()->reminders()->has(channelId, programmeStart));
            QTRY_VERIFY(visibleItem(QStringLiteral("guideReminderBell")));
            shoot(QStringLiteral("guide-grid-reminder"));
            nv::test::clickAtRest(other);  // and off again
            QTRY_VERIFY(!context()->reminders()->has(channelId, programmeStart));
        }

        // A channel of the column: the programme on air there.
        if (QQuickItem* second = visibleItem(QStringLiteral("guideChannel1"))) {
            nv::test::clickAtRest(second);
            QTRY_COMPARE(grid->focusedRow(), grid->firstRow() + 1);
            QTRY_VERIFY(grid->focusOnAir());
        }

        // The wheel: down the channels; with Shift, along the time.
        const int first = grid->firstRow();
        if (grid->channelCount() > grid->visibleRows()) {
            wheel(body, QPoint(0, -120));
            QTRY_COMPARE(grid->firstRow(), first + 1);
            wheel(body, QPoint(0, 120));
            QTRY_COMPARE(grid->firstRow(), first);
        }
        const qint64 start = grid->viewStart();
        wheel(body, QPoint(0, -120), Qt::ShiftModifier);
        QTRY_COMPARE(grid->viewStart(), start + GuideGridController::kHalfHour);
        wheel(body, QPoint(0, 120), Qt::ShiftModifier);
        QTRY_COMPARE(grid->viewStart(), start);

        // A category of the live screen's list filters the rows.
        if (grid->live()->categories()->count() > 1) {
            const int chosen = grid->live()->selectedCategoryIndex() == 1 ? 0 : 1;
            const QString categoryTitle =
                grid->live()->categories()->categories()[chosen]->title().toString();
            if (!ParentalGate::categoryNeedsPin(categoryTitle)) {
                clickNamed(QStringLiteral("guideCategory%1").arg(chosen));
                QTRY_COMPARE(grid->live()->selectedCategoryIndex(), chosen);
                QTRY_COMPARE(grid->channelCount(), grid->live()->channels()->count());
                QTRY_VERIFY(grid->rows()->rowCount() == std::min(grid->visibleRows(), grid->channelCount()));
                shoot(QStringLiteral("guide-grid-category"));
            }
        }
    }

    // The plain playlist with catch-up attributes: every row its channel and
    // its programmes from the header's guide; a past programme chosen by keys
    // alone replays from the address the channel's rule builds, which the
    // server answers with media.
    void catchupPlaylist_data() { languages_data(); }
    void catchupPlaylist()
    {
        QFETCH(QString, language);
        useCatchupPlaylist();
        app()->setSelectedLanguage(language);
        QTRY_COMPARE(app()->languageCode(), language);
        const bool rtl = language == QLatin1String("ar");
        const int earlier = rtl ? Qt::Key_Right : Qt::Key_Left;

        GuideGridController* grid = openGrid();
        QVERIFY(grid);
        parkPointer();
        QTRY_VERIFY(visibleItem(QStringLiteral("guideGrid")) && visibleItem(QStringLiteral("guideGrid"))->hasActiveFocus());
        QCOMPARE(grid->channelCount(), grid->live()->channels()->count());
        QVERIFY(grid->channelCount() >= 5);
        // Every row in view is a channel of the playlist with programmes of its guide.
        QTRY_COMPARE(grid->rows()->rowCount(), std::min(grid->visibleRows(), grid->channelCount()));
        QSet<int> withProgrammes;
        for (int i = 0; i < grid->cells()->rowCount(); ++i) {
            const QModelIndex cell = grid->cells()->index(i, 0);
            if (!cell.data(GuideGridCellsModel::GapRole).toBool()
                && !cell.data(GuideGridCellsModel::TitleRole).toString().isEmpty())
                withProgrammes.insert(cell.data(GuideGridCellsModel::SlotRole).toInt());
        }
        QCOMPARE(withProgrammes.size(), grid->rows()->rowCount());
        for (int slot = 0; slot < grid->rows()->rowCount(); ++slot)
            QVERIFY(grid->rows()->index(slot, 0).data(GuideGridRowsModel::ArchivedRole).toBool());
        shoot(QStringLiteral("guide-grid-m3u"));

        // Channels of the "default" rule (its own source) and of the "xc"
        // rule (the live address rewritten): addresses that hang on the
        // programme alone, not on the moment it is asked for.
        for (const QString& id : {QStringLiteral("0"), QStringLiteral("4")}) {
            const int row = rowOf(grid, id);
            QVERIFY2(row >= 0, qPrintable(id));
            const ChannelPtr channel = grid->live()->channels()->channels()[row];
            QVERIFY(channel->catchup());
            const int number = ChannelListModel::numberOf(*channel, row);
            for (QChar c : QString::number(number))
                QTest::keyClick(window(), c.toLatin1());
            if (!grid->typedNumber().isEmpty())
                key(Qt::Key_Return);
            QTRY_COMPARE(grid->focusedRow(), row);
            key(Qt::Key_Home);
            QTRY_VERIFY(grid->focusOnAir());
            for (int i = 0; i < 30 && !grid->focusCatchUp(); ++i)
                key(earlier);
            QTRY_VERIFY(grid->focusCatchUp());
            QVERIFY(visibleItem(QStringLiteral("guideCatchUpMark")));
            const guide::GuideProgramme programme = *grid->focusedProgramme();
            QVERIFY(programme.stop <= grid->now());
            const std::optional<QString> expected = context()->player()->replayUrl(
                *channel, programme.start, programme.stop - programme.start, grid->now());
            QVERIFY(expected.has_value());
            QVERIFY2(expected->startsWith(m_server->baseUrl()
                                          + (id == QLatin1String("0") ? QStringLiteral("/catchup/")
                                                                      : QStringLiteral("/timeshift/"))),
                     qPrintable(*expected));
            shoot(QStringLiteral("guide-grid-m3u-catch-up-%1").arg(id));
            m_server->clearRequests();
            key(Qt::Key_Return);
            QTRY_VERIFY(grid->replaying());
            QTRY_VERIFY(visibleItem(QStringLiteral("guideReplayPlayer")));
            QTRY_VERIFY_WITH_TIMEOUT(grid->live()->engine()->isPlaying(), 20000);
            QCOMPARE(grid->live()->engine()->currentUrl(), *expected);
            // The server was asked that address (and answered with media: the
            // engine plays it). Its log hides the account's name and password.
            const QString path = expected->mid(m_server->baseUrl().size()).section(QLatin1Char('?'), 0, 0);
            const QString kind = path.section(QLatin1Char('/'), 0, 1);
            const QString tail = path.section(QLatin1Char('/'), -3);
            // The server's log of requests may lag behind the first bytes.
            const auto asked = [&] {
                for (const QJsonValue& r : m_server->requests(kind + QStringLiteral("/*"))) {
                    const QString seen = r.toObject().value(QStringLiteral("path")).toString();
                    if (seen.startsWith(kind + QLatin1Char('/')) && seen.endsWith(tail))
                        return true;
                }
                return false;
            };
            QTRY_VERIFY2(asked(), qPrintable(path));
            shoot(QStringLiteral("guide-grid-m3u-replay-%1").arg(id));
            key(Qt::Key_Escape);
            clickNamed(QStringLiteral("yesButton"));
            QTRY_VERIFY(!grid->replaying());
            QTRY_VERIFY(visibleItem(QStringLiteral("guidePreviewPlayer")));
            parkPointer();
            QTRY_VERIFY(visibleItem(QStringLiteral("guideGrid"))->hasActiveFocus());
        }
        key(Qt::Key_Escape);
        QTRY_VERIFY(currentPage() && currentPage()->objectName() == QLatin1String("channelsScreen"));
    }

    // About three hours across on a full-HD window and at least two on a
    // narrow one, the now line inside the time in view, in both directions.
    void windowSizes_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("minutes");
        QTest::newRow("en 1920x1080") << "en" << QSize(1920, 1080) << 180;
        QTest::newRow("ar 1920x1080") << "ar" << QSize(1920, 1080) << 180;
        QTest::newRow("en 1300x800") << "en" << QSize(1300, 800) << 120;
        QTest::newRow("ar 1300x800") << "ar" << QSize(1300, 800) << 120;
    }
    void windowSizes()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(int, minutes);
        app()->setSelectedLanguage(language);
        QTRY_COMPARE(app()->languageCode(), language);
        const QSize before = window()->size();
        window()->resize(size);
        QTRY_COMPARE(window()->size(), size);
        GuideGridController* grid = openGrid();
        QVERIFY(grid);
        parkPointer();
        QTRY_COMPARE(grid->spanMinutes(), minutes);
        QQuickItem* line = visibleItem(QStringLiteral("guideNowLine"));
        QQuickItem* body = visibleItem(QStringLiteral("guideBody"));
        QVERIFY(line && body);
        const qreal x = line->mapToItem(body, QPointF(0, 0)).x();
        QVERIFY2(x >= 0 && x <= body->width(), qPrintable(QString::number(x)));
        shoot(QStringLiteral("guide-grid-%1x%2").arg(size.width()).arg(size.height()));
        key(Qt::Key_Escape);
        QTRY_VERIFY(currentPage() && currentPage()->objectName() == QLatin1String("channelsScreen"));
        window()->resize(before);
        QTRY_COMPARE(window()->size(), before);
    }
};

QTEST_MAIN(TestGuideGridGui)
#include "test_guide_grid_gui.moc"
