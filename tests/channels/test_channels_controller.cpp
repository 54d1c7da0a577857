// The live channels screen's controller over a real catalogue: an M3U
// playlist of the bundled server loaded by ContentBloc, real stores, the real
// dialog stack for the PIN prompt.
#include "repositories/settings/settings_repository.h"
#include "blocs/content/content_bloc.h"
#include "guide/guide_service.h"
#include "guide/playlist_input.h"
#include "channels/channel_player_controller.h"
#include "channels/channels_controller.h"
#include "shared/widgets/dialogs.h"
#include "repositories/content/content_repository.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "shared/config/service_registry.h"
#include "support/screen_repositories.h"
#include "support/local_server.h"
#include "shared/utils/ticker.h"
#include "home_screen/home_controller.h"
#include "repositories/settings/settings_repository.h"
#include "views/app/navigator.h"
#include "views/app/app_context.h"
#include <QAbstractItemModelTester>
#include <QCoroTask>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

using namespace nv;

namespace {

// Playlist tests/data/m3u/live_screen.m3u, channel id = entry number:
// 0 Euro Goals (Sports), 1 Sport News 24 (News), 2 City News (News),
// 3 Action Films (Cinema), 4 bravo sport (Sports), 5 Zed Cinema (Cinema),
// 6 Night Show (Adult Zone), 7 Pornhouse Late (Entertainment), 8 Morning Show (Entertainment).
// Categories: recent, all, favorites, Sports, News, Cinema, Adult Zone, Entertainment.

QStringList column(const QAbstractItemModel& model, const char* role)
{
    const int r = model.roleNames().key(role);
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i)
        out << model.data(model.index(i, 0), r).toString();
    return out;
}

}  // namespace

class TestChannelsController : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::LocalServer> m_server;
    std::unique_ptr<test::ScreenRepositories> m_repos;
    std::unique_ptr<AppContext> m_context;
    ContentBloc* m_bloc = nullptr;  // the context's
    std::unique_ptr<ChannelsController> m_screen;
    guide::GuideService* m_guide = nullptr;  // the imported guide, when a test gives one
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
    int m_playlist = 0;

    // A fresh data store and catalogue, then a new screen over it. `before`
    // prepares the stores before the screen reads them.
    void open(const std::function<void()>& before = {})
    {
        m_screen.reset();
        m_testers.clear();
        m_context.reset();
        QVERIFY(QCoro::waitFor(m_repos->storage.initDataStroage(QStringLiteral("live%1").arg(++m_playlist))));
        appValues().isM3uPlaylist = true;
        if (before)
            before();
        m_context = newContext();
        m_bloc = m_context->contentBloc();
        QCoro::waitFor(m_bloc->loadContents(m_server->m3uUrl(QStringLiteral("live_screen.m3u"))));
        QCOMPARE(m_bloc->state().status, ContentProcessStatus::LOADED);
        QCOMPARE(m_bloc->state().channels.size(), 9);
        m_screen = newScreen();
        for (QAbstractItemModel* m : std::initializer_list<QAbstractItemModel*>{
                 m_screen->categories(), m_screen->channels(), m_screen->programs()})
            m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
                m, QAbstractItemModelTester::FailureReportingMode::QtTest));
    }

    std::unique_ptr<AppContext> newContext() const
    {
        AppServices services = m_repos->services();
        services.guide = m_guide;
        return std::make_unique<AppContext>(services);
    }

    std::unique_ptr<ChannelsController> newScreen() const
    {
        auto screen = std::make_unique<ChannelsController>();
        screen->setContext(m_context.get());
        return screen;
    }

    QStringList categoryTitles() const { return column(*m_screen->categories(), "title"); }
    QStringList categoryIds() const { return column(*m_screen->categories(), "categoryId"); }
    QStringList channelNames() const { return column(*m_screen->channels(), "name"); }
    int categoryRow(const QString& title) const { return int(categoryTitles().indexOf(title)); }
    int channelRow(const QString& name) const { return int(channelNames().indexOf(name)); }

    // Waits until the content state has delivered what was sent to it:
    // posted events handled and no handler of the state holder still running.
    void settle()
    {
        QCoreApplication::sendPostedEvents();
        QTRY_COMPARE(m_bloc->pendingHandlers(), 0);
        QCoreApplication::sendPostedEvents();
    }

    void search(const QString& text)
    {
        m_screen->search(text);
        QTRY_COMPARE(m_screen->searchText(), text);
    }

    void choose(const QString& category)
    {
        const int row = categoryRow(category);
        QVERIFY2(row >= 0, qPrintable(category));
        m_screen->activateCategory(row);
        QTRY_COMPARE(m_screen->selectedCategoryIndex(), categoryRow(category));
        settle();
    }

    int openLockPrompts() const
    {
        Dialogs* d = Dialogs::instance();
        return d->openCount() > 0 && d->kindOf(d->topmostId()) == Dialogs::Lock ? d->openCount() : 0;
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<test::LocalServer>();
        QVERIFY(m_server->isRunning());
        m_repos = std::make_unique<test::ScreenRepositories>();
        QVERIFY(m_repos->ready());
    }

    void cleanup()
    {
        // No prompt may outlive its test.
        while (Dialogs::instance()->openCount() > 0)
            Dialogs::instance()->closeTop();
        SettingsRepository(m_repos->storage).setChannelSort(QString());
    }

    void cleanupTestCase()
    {
        m_screen.reset();
        m_testers.clear();
        m_context.reset();
        ServiceRegistry::instance().reset();
    }

    void firstVisitSelectsAllAndPreviewsTheFirstChannel()
    {
        open();
        QCOMPARE(categoryIds(), QStringList({"recent", "all", "favorites", "Sports", "News", "Cinema", "Adult Zone",
                                             "Entertainment"}));
        QCOMPARE(m_screen->selectedCategoryIndex(), 1);
        QCOMPARE(m_screen->channels()->count(), 9);
        // The preview starts on the first row, which is not highlighted yet.
        QCOMPARE(m_screen->channelName(), QStringLiteral("Euro Goals"));
        QCOMPARE(m_screen->selectedChannelIndex(), -1);
        QCOMPARE(column(*m_screen->categories(), "itemCount"),
                 QStringList({"0", "9", "0", "2", "2", "2", "1", "2"}));
    }

    void searchNarrowsCategoriesAndChannels()
    {
        open();
        search(QStringLiteral("sport"));
        // The special categories are gone; Sports by its title, News through Sport News 24.
        QCOMPARE(categoryTitles(), QStringList({"Sports", "News"}));
        QCOMPARE(m_screen->selectedCategoryIndex(), 0);
        // A category matching the text shows all of its channels...
        QCOMPARE(channelNames(), QStringList({"Euro Goals", "bravo sport"}));
        // ... another one only the matching ones.
        choose(QStringLiteral("News"));
        QCOMPARE(channelNames(), QStringList({"Sport News 24"}));
        // Clearing the search brings everything back.
        search(QString());
        QCOMPARE(categoryIds().mid(0, 3), QStringList({"recent", "all", "favorites"}));
    }

    void sortModes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("expected");
        const QStringList provider = {"Euro Goals", "Sport News 24", "City News", "Action Films", "bravo sport",
                                      "Zed Cinema", "Night Show", "Pornhouse Late", "Morning Show"};
        QTest::newRow("default") << "default" << provider;
        QTest::newRow("empty") << "" << provider;
        QTest::newRow("a-z") << "a-z"
                             << QStringList({"Action Films", "bravo sport", "City News", "Euro Goals", "Morning Show",
                                             "Night Show", "Pornhouse Late", "Sport News 24", "Zed Cinema"});
        QTest::newRow("z-a") << "z-a"
                             << QStringList({"Zed Cinema", "Sport News 24", "Pornhouse Late", "Night Show",
                                             "Morning Show", "Euro Goals", "City News", "bravo sport",
                                             "Action Films"});
    }

    void sortModes()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, expected);
        open([&] {
            SettingsRepository(m_repos->storage).setChannelSort(mode);
            m_repos->storage.saveStringData(QStringLiteral("watched-channels"), QStringLiteral("5,2,0,"));
        });
        QCOMPARE(channelNames(), expected);
        // The recently watched channels keep the order of watching.
        choose(QStringLiteral("Recently Viewed"));
        QCOMPARE(channelNames(), QStringList({"Zed Cinema", "City News", "Euro Goals"}));
    }

    void hiddenCategoriesAreNotListed()
    {
        open([&] { m_repos->storage.saveStringData(QStringLiteral("locked-channels"), QStringLiteral("News,Cinema")); });
        QCOMPARE(categoryIds(), QStringList({"recent", "all", "favorites", "Sports", "Adult Zone", "Entertainment"}));
        search(QStringLiteral("news"));
        QVERIFY(categoryIds().isEmpty());
        QVERIFY(channelNames().isEmpty());
    }

    // A drag moves only the dragged category in the saved order, by id, with
    // a hidden category and a search active.
    void dragKeepsHiddenAndFilteredCategoriesInPlace()
    {
        open([&] { m_repos->storage.saveStringData(QStringLiteral("locked-channels"), QStringLiteral("News")); });
        m_screen->moveCategory(categoryRow("Entertainment"), categoryRow("Sports"));
        QCOMPARE(m_repos->storage.getStringData(ChannelsController::ORDER_KEY),
                 QStringLiteral("recent,all,favorites,Entertainment,Sports,News,Cinema,Adult Zone"));
        QTRY_COMPARE(m_screen->selectedCategoryIndex(), categoryRow("Entertainment"));
        // The special rows cannot be dragged or dropped on.
        QVERIFY(!m_screen->canMoveCategory(0));
        QVERIFY(!m_screen->canMoveCategory(2));
        m_screen->moveCategory(categoryRow("Sports"), 1);
        QCOMPARE(m_repos->storage.getStringData(ChannelsController::ORDER_KEY),
                 QStringLiteral("recent,all,favorites,Entertainment,Sports,News,Cinema,Adult Zone"));

        // During a search for "n" (News hidden, Sports without a match): drop Cinema onto Entertainment.
        search(QStringLiteral("n"));
        QCOMPARE(categoryTitles(), QStringList({"Entertainment", "Cinema", "Adult Zone"}));
        m_screen->moveCategory(categoryRow("Cinema"), categoryRow("Entertainment"));
        QCOMPARE(m_repos->storage.getStringData(ChannelsController::ORDER_KEY),
                 QStringLiteral("recent,all,favorites,Cinema,Entertainment,Sports,News,Adult Zone"));
        search(QString());
        QCOMPARE(categoryIds(), QStringList({"recent", "all", "favorites", "Cinema", "Entertainment", "Sports",
                                             "Adult Zone"}));
        // A screen opened later shows the saved order.
        m_screen = newScreen();
        QCOMPARE(categoryIds(), QStringList({"recent", "all", "favorites", "Cinema", "Entertainment", "Sports",
                                             "Adult Zone"}));
    }

    void adultCategoryAsksForThePin()
    {
        open();
        const int before = m_screen->selectedCategoryIndex();
        m_screen->activateCategory(categoryRow("Adult Zone"));
        QCOMPARE(openLockPrompts(), 1);
        // Cancelled: nothing changes.
        Dialogs::instance()->answerNo(Dialogs::instance()->topmostId());
        settle();
        QCOMPARE(m_screen->selectedCategoryIndex(), before);
        // Unlocked: the category opens, and its channels need no second PIN.
        m_screen->activateCategory(categoryRow("Adult Zone"));
        Dialogs::instance()->unlock(Dialogs::instance()->topmostId());
        QTRY_COMPARE(m_screen->selectedCategoryIndex(), categoryRow("Adult Zone"));
        settle();
        QCOMPARE(channelNames(), QStringList({"Night Show"}));
        m_screen->activateChannel(0);
        QCOMPARE(openLockPrompts(), 0);
        QCOMPARE(m_screen->channelName(), QStringLiteral("Night Show"));
    }

    // A category counts as unlocked only when it was opened through the PIN
    // prompt on this screen, never because it happens to be selected.
    void channelPinFollowsHowTheCategoryWasOpened_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<bool>("asks");
        QTest::newRow("opened through the PIN") << "unlock" << "Night Show" << false;
        QTest::newRow("unlocked, then narrowed by a search") << "unlock,search" << "Night Show" << false;
        QTest::newRow("selected when a new screen opens") << "unlock,reopen" << "Night Show" << true;
        QTest::newRow("selected by a search's kept index") << "sports,search" << "Night Show" << true;
        QTest::newRow("unlock ended by another category") << "unlock,sports,search" << "Night Show" << true;
        QTest::newRow("adult name in a harmless category") << "entertainment" << "Pornhouse Late" << true;
        QTest::newRow("harmless channel") << "entertainment" << "Morning Show" << false;
    }

    void channelPinFollowsHowTheCategoryWasOpened()
    {
        QFETCH(QString, setup);
        QFETCH(QString, channel);
        QFETCH(bool, asks);
        open();
        for (const QString& step : setup.split(QLatin1Char(','))) {
            if (step == QLatin1String("unlock")) {
                m_screen->activateCategory(categoryRow("Adult Zone"));
                QCOMPARE(openLockPrompts(), 1);
                Dialogs::instance()->unlock(Dialogs::instance()->topmostId());
                QTRY_COMPARE(m_screen->selectedCategoryIndex(), categoryRow("Adult Zone"));
            } else if (step == QLatin1String("reopen")) {
                m_screen = newScreen();
            } else if (step == QLatin1String("search")) {
                search(QStringLiteral("night"));
            } else if (step == QLatin1String("sports")) {
                choose(QStringLiteral("Sports"));
            } else if (step == QLatin1String("entertainment")) {
                choose(QStringLiteral("Entertainment"));
            }
            settle();
        }
        const int row = channelRow(channel);
        QVERIFY2(row >= 0, qPrintable(channelNames().join(',')));
        if (channel == QLatin1String("Night Show"))
            QCOMPARE(m_screen->openCategory().title, QStringLiteral("Adult Zone"));
        m_screen->activateChannel(row);
        QCOMPARE(openLockPrompts(), asks ? 1 : 0);
        if (asks) {
            // Cancel opens nothing; the right PIN opens the channel.
            const QString before = m_screen->channelName();
            Dialogs::instance()->answerNo(Dialogs::instance()->topmostId());
            QCOMPARE(m_screen->channelName(), before);
            m_screen->activateChannel(row);
            Dialogs::instance()->unlock(Dialogs::instance()->topmostId());
        }
        QCOMPARE(m_screen->channelName(), channel);
    }

    // A screen opened over an adult category selected earlier does not play
    // its channel in the preview without the PIN.
    void newScreenOverAnAdultSelectionPreviewsNothing()
    {
        open();
        m_screen->activateCategory(categoryRow("Adult Zone"));
        Dialogs::instance()->unlock(Dialogs::instance()->topmostId());
        QTRY_COMPARE(m_screen->selectedCategoryIndex(), categoryRow("Adult Zone"));
        settle();
        m_screen->activateChannel(0);
        settle();
        QCOMPARE(m_screen->channelName(), QStringLiteral("Night Show"));
        m_screen = newScreen();
        QCOMPARE(m_screen->selectedCategoryIndex(), categoryRow("Adult Zone"));
        QVERIFY(!m_screen->hasChannel());
    }

    void adultChannelAsksForThePinAndNeverEntersRecent()
    {
        open();
        // In "all", a channel with an adult name in a harmless category asks first.
        const int row = channelRow("Pornhouse Late");
        m_screen->activateChannel(row);
        QCOMPARE(openLockPrompts(), 1);
        QCOMPARE(m_screen->channelName(), QStringLiteral("Euro Goals"));
        Dialogs::instance()->unlock(Dialogs::instance()->topmostId());
        QCOMPARE(m_screen->channelName(), QStringLiteral("Pornhouse Late"));
        settle();
        // A channel of an adult category asks too.
        m_screen->activateChannel(channelRow("Night Show"));
        QCOMPARE(openLockPrompts(), 1);
        Dialogs::instance()->closeTop();

        // The second choice opens full screen, but the channel stays out of "recent".
        QSignalSpy full(m_screen.get(), &ChannelsController::fullScreenChanged);
        m_screen->activateChannel(row);
        Dialogs::instance()->unlock(Dialogs::instance()->topmostId());
        QVERIFY(m_screen->fullScreen());
        QCOMPARE(full.count(), 1);
        settle();
        QCOMPARE(m_repos->storage.getWatchedContents(ContentsType::channel), QStringList());
        m_screen->exitFullScreen();
        QVERIFY(!m_screen->fullScreen());
    }

    void secondChoiceOpensFullScreenAndEntersRecent()
    {
        open();
        const int row = channelRow("City News");
        m_screen->activateChannel(row);
        settle();
        QCOMPARE(m_screen->channelName(), QStringLiteral("City News"));
        QCOMPARE(m_screen->selectedChannelIndex(), row);
        QVERIFY(!m_screen->fullScreen());
        // Another channel only changes the preview.
        m_screen->activateChannel(channelRow("Zed Cinema"));
        settle();
        QVERIFY(!m_screen->fullScreen());
        m_screen->activateChannel(row);
        settle();
        QVERIFY(!m_screen->fullScreen());
        // The same one again: full screen, and the channel is watched.
        m_screen->activateChannel(row);
        QVERIFY(m_screen->fullScreen());
        QTRY_COMPARE(m_repos->storage.getWatchedContents(ContentsType::channel).value(0), QStringLiteral("2"));
        m_screen->exitFullScreen();
        // A click on the preview opens it too.
        m_screen->previewClicked();
        QVERIFY(m_screen->fullScreen());
        m_screen->exitFullScreen();
        QTRY_COMPARE(column(*m_screen->categories(), "itemCount").value(0), QStringLiteral("1"));
    }

    // After a search the highlighted index may point at another channel: it
    // must not open that one in full screen.
    void secondChoiceFollowsTheChannelNotTheRow()
    {
        open();
        m_screen->activateChannel(channelRow("City News"));  // row 2 of "all"
        settle();
        search(QStringLiteral("cinema"));
        QCOMPARE(channelNames(), QStringList({"Action Films", "Zed Cinema"}));
        m_screen->activateChannel(1);
        settle();
        QVERIFY(!m_screen->fullScreen());
        QCOMPARE(m_screen->channelName(), QStringLiteral("Zed Cinema"));
    }

    void nextAndPreviousStopAtTheEnds()
    {
        open();
        choose(QStringLiteral("Sports"));
        m_screen->activateChannel(0);
        settle();
        m_screen->activateChannel(0);
        QVERIFY(m_screen->fullScreen());
        m_screen->skip(false);
        settle();
        QCOMPARE(m_screen->channelName(), QStringLiteral("Euro Goals"));
        m_screen->skip(true);
        settle();
        QCOMPARE(m_screen->channelName(), QStringLiteral("bravo sport"));
        QCOMPARE(m_screen->selectedChannelIndex(), 1);
        m_screen->skip(true);
        settle();
        QCOMPARE(m_screen->channelName(), QStringLiteral("bravo sport"));
        m_screen->skip(false);
        settle();
        QCOMPARE(m_screen->channelName(), QStringLiteral("Euro Goals"));
        // Skipping watches the channel it lands on (unless it is adult).
        QTRY_VERIFY(m_repos->storage.getWatchedContents(ContentsType::channel).contains(QStringLiteral("4")));
    }

    void skippingOntoAnAdultChannelAsksForThePin()
    {
        open();
        choose(QStringLiteral("Entertainment"));
        QCOMPARE(channelNames(), QStringList({"Pornhouse Late", "Morning Show"}));
        m_screen->activateChannel(1);
        settle();
        m_screen->skip(false);
        QCOMPARE(openLockPrompts(), 1);
        Dialogs::instance()->answerNo(Dialogs::instance()->topmostId());
        QCOMPARE(m_screen->channelName(), QStringLiteral("Morning Show"));
    }

    void favouriteButtonToggles()
    {
        open();
        m_screen->activateChannel(channelRow("Action Films"));
        settle();
        QVERIFY(!m_screen->channelLiked());
        m_screen->toggleFavorite();
        QTRY_VERIFY(m_screen->channelLiked());
        QTRY_COMPARE(column(*m_screen->categories(), "itemCount").value(2), QStringLiteral("1"));
        choose(QStringLiteral("Favorites"));
        QCOMPARE(channelNames(), QStringList({"Action Films"}));
        m_screen->toggleFavorite();
        QTRY_VERIFY(!m_screen->channelLiked());
        QTRY_VERIFY(channelNames().isEmpty());
    }

    void choosingACategoryKeepsThePreview()
    {
        open();
        m_screen->activateChannel(channelRow("City News"));
        settle();
        choose(QStringLiteral("Sports"));
        QCOMPARE(m_screen->channelName(), QStringLiteral("City News"));
        QCOMPARE(m_screen->selectedChannelIndex(), -1);
        QCOMPARE(m_bloc->state().selectedChannelIndex, -1);
    }
    // The live player's address and its leaving rules, without a window.
    void playerAddressAndLeaving()
    {
        open();
        const ChannelPtr channel = m_bloc->state().channels.at(4);
        ChannelPlayerController player;
        player.setContext(m_context.get());
        player.setChannel(ChannelRef(channel));
        // An M3U channel plays its own address.
        QCOMPARE(player.streamAddress(), channel->m3uUrl().toString());
        // A provider channel: always the ".ts" live address, whatever its extension.
        appValues().isM3uPlaylist = false;
        appValues().providerHost = QStringLiteral("http://provider.test:8080");
        appValues().providerUsername = QStringLiteral("u");
        appValues().providerPassword = QStringLiteral("p");
        QCOMPARE(player.streamAddress(),
                 QStringLiteral("http://provider.test:8080/live/u/p/%1.ts").arg(channel->id().toString()));
        appValues().isM3uPlaylist = true;

        // 4 : 3 is cleared on leaving, and the owner hears of it only once.
        QSignalSpy exited(&player, &ChannelPlayerController::exited);
        player.setAspect(true);
        QVERIFY(player.fourThree());
        player.back();
        QVERIFY(!player.fourThree());
        player.back();
        QCOMPARE(exited.count(), 1);
    }

    // Numeric zapping: the number shows while typed and is chosen after
    // 1.5 s or at once on Enter; Backspace and "0" go back; an adult channel
    // asks for the PIN; a number nobody has changes nothing.
    void digitsSwitchChannels()
    {
        open();
        ManualTicker ticker;
        m_screen->zapper()->setTicker(&ticker);
        QCOMPARE(m_screen->channelName(), QStringLiteral("Euro Goals"));
        QVERIFY(m_screen->zapKey(Qt::Key_3));
        QCOMPARE(m_screen->typedNumber(), QStringLiteral("3"));
        QVERIFY(ticker.isActive());
        QCOMPARE(ticker.interval(), ChannelZapper::kCommitMs);
        QCOMPARE(m_screen->channelName(), QStringLiteral("Euro Goals"));  // nothing before the pause
        QVERIFY(ticker.fire());
        QCOMPARE(m_screen->typedNumber(), QString());
        QTRY_COMPARE(m_screen->channelName(), QStringLiteral("City News"));
        settle();

        // Two digits and Enter.
        QVERIFY(m_screen->zapKey(Qt::Key_0));
        QVERIFY(m_screen->zapKey(Qt::Key_5));
        QCOMPARE(m_screen->typedNumber(), QStringLiteral("05"));
        QVERIFY(m_screen->zapKey(Qt::Key_Return));
        QVERIFY(!ticker.isActive());
        QTRY_COMPARE(m_screen->channelName(), QStringLiteral("bravo sport"));
        settle();
        QVERIFY(!m_screen->zapKey(Qt::Key_Return));  // Enter without a number is the list's

        // Back to the channel before, by Backspace and by "0" alone.
        QVERIFY(m_screen->zapKey(Qt::Key_Backspace));
        QTRY_COMPARE(m_screen->channelName(), QStringLiteral("City News"));
        settle();
        QVERIFY(m_screen->zapKey(Qt::Key_0));
        QVERIFY(ticker.fire());
        QTRY_COMPARE(m_screen->channelName(), QStringLiteral("bravo sport"));
        settle();

        // Backspace while typing takes back a digit.
        QVERIFY(m_screen->zapKey(Qt::Key_2));
        QVERIFY(m_screen->zapKey(Qt::Key_Backspace));
        QCOMPARE(m_screen->typedNumber(), QString());
        QVERIFY(!ticker.isActive());
        QCOMPARE(m_screen->channelName(), QStringLiteral("bravo sport"));

        // No channel 42.
        m_screen->zapKey(Qt::Key_4);
        m_screen->zapKey(Qt::Key_2);
        m_screen->zapKey(Qt::Key_Return);
        settle();
        QCOMPARE(m_screen->channelName(), QStringLiteral("bravo sport"));

        // Channel 7 is in the adult category: the PIN first.
        m_screen->zapKey(Qt::Key_7);
        QVERIFY(ticker.fire());
        QCOMPARE(openLockPrompts(), 1);
        Dialogs::instance()->answerNo(Dialogs::instance()->topmostId());
        settle();
        QCOMPARE(m_screen->channelName(), QStringLiteral("bravo sport"));
        m_screen->zapKey(Qt::Key_7);
        QVERIFY(ticker.fire());
        Dialogs::instance()->unlock(Dialogs::instance()->topmostId());
        QTRY_COMPARE(m_screen->channelName(), QStringLiteral("Night Show"));
        m_screen->zapper()->setTicker(nullptr);
    }

    // "Start with the last channel": the first home screen opens Live TV on
    // the most recently watched channel, where the live screen lists it.
    void startsWithTheLastChannel()
    {
        QVERIFY(QCoro::waitFor(m_repos->storage.initDataStroage(QStringLiteral("start-last"))));
        appValues().isM3uPlaylist = true;
        m_repos->storage.saveStringData(PlayerRepository::watchedKey(ContentsType::channel), QStringLiteral("2,0"));
        SettingsRepository settings(m_repos->storage);
        settings.setStartWithLastChannel(true);
        AppServices services = m_repos->services();
        services.settings = &settings;
        AppContext context(services);
        QCoro::waitFor(context.contentBloc()->loadContents(m_server->m3uUrl(QStringLiteral("live_screen.m3u"))));
        HomeController home;
        home.setContext(&context);
        QTRY_COMPARE(home.page(), int(Navigator::ChannelsScreen));
        QCOMPARE(home.selectedIndex(), int(HomeMenuModel::LiveTv));
        ChannelsController screen;
        screen.setContext(&context);
        QTRY_COMPARE(screen.channelName(), QStringLiteral("City News"));
        // Only at start: a later home screen opens as usual.
        HomeController later;
        later.setContext(&context);
        QVERIFY(!later.openLastChannelAtStart());
        settings.setStartWithLastChannel(false);
    }

    void m3uChannelsGetTheImportedGuide()
    {
        // A guide that names the first channel by its name, hour by hour around now.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const qint64 hour = now - now % 3600;
        auto stamp = [](qint64 t) {
            return QDateTime::fromSecsSinceEpoch(t, QTimeZone::utc()).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1()
                   + " +0000";
        };
        QByteArray xml = "<?xml version=\"1.0\"?>\n<tv><channel id=\"eg\"><display-name>euro goals</display-name></channel>\n";
        for (int i = -2; i < 6; ++i)
            xml += "<programme start=\"" + stamp(hour + i * 3600) + "\" stop=\"" + stamp(hour + (i + 1) * 3600)
                   + "\" channel=\"eg\"><title>Match " + QByteArray::number(i) + "</title></programme>\n";
        xml += "</tv>\n";
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("guide.xml"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(xml);
        f.close();
        guide::GuideService service;
        QVERIFY(service.openDatabase(dir.filePath(QStringLiteral("guide-live.sqlite"))));
        m_guide = &service;

        // The screen is up before the guide: it shows it as soon as the import is done.
        open();
        QTRY_VERIFY(m_screen->programsLoaded());
        QCOMPARE(m_screen->programs()->rowCount(), 0);
        QSignalSpy done(&service, &guide::GuideService::importFinished);
        service.refresh(guide::guideInputFor(m_bloc->state().channels,
                                             {GuideSource{file, GuideSource::Origin::User, true}}));
        QVERIFY(done.wait(60000));
        QVERIFY(done.at(0).at(0).value<guide::ImportResult>().ok);
        QTRY_VERIFY(m_screen->programs()->rowCount() > 0);
        QCOMPARE(column(*m_screen->programs(), "title").first(), QStringLiteral("Match 0"));
        QVERIFY(m_bloc->state().channels.at(0)->currentProgram());

        // A channel the guide does not name shows none.
        m_screen->selectChannel(channelRow(QStringLiteral("City News")));
        QTRY_VERIFY(m_screen->programsLoaded());
        QCOMPARE(m_screen->programs()->rowCount(), 0);
        m_screen.reset();
        m_testers.clear();
        m_context.reset();
        m_guide = nullptr;
    }
};

QTEST_GUILESS_MAIN(TestChannelsController)
#include "test_channels_controller.moc"
