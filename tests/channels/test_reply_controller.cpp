// The catch-up screen's controller over the bundled server's provider
// account: its demo guide has archive channels in several categories, an
// adult archive category, a week of programmes and a showcase News channel
// (stream 9) with an overnight programme still on air.
#include "blocs/content/content_bloc.h"
#include "channels/channel_player_controller.h"
#include "guide/guide_service.h"
#include "guide/playlist_input.h"
#include "reply/reply_controller.h"
#include "reply/reply_days.h"
#include "repositories/content/content_repository.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "shared/widgets/dialogs.h"
#include "support/screen_repositories.h"
#include "support/local_server.h"
#include "views/app/app_context.h"
#include <QAbstractItemModelTester>
#include <QCoroTask>
#include <QDateTime>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace nv;

namespace {

// Reads one role of a model as text, row by row, so a whole list can be compared in one step.
// Numbers come out as strings too, which is why the tests expect counts such as "2". An unknown
// role name makes key() return 0, which is Qt::DisplayRole, so a misspelt role shows up as wrong
// or empty texts and not as an error.
QStringList column(const QAbstractItemModel& model, const char* role)
{
    const int r = model.roleNames().key(role);
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i)
        out << model.data(model.index(i, 0), r).toString();
    return out;
}

// Programme titles are held base64 encoded and are decoded here to compare with plain text. The
// order is that of the list, so an index found in the result also fits the list itself.
QStringList titles(const ProgramList& list)
{
    QStringList out;
    for (const ProgramPtr& p : list)
        out << UtilRepository::decodeBase64(p->title().toString());
    return out;
}

}  // namespace

// The server and the repositories are made once and shared by the cases, while storage, context
// and screen are made anew, mostly through open(). appValues() and Dialogs::instance() are shared
// by the whole process, so a case that changes them has to leave them as it found them.
class TestReplyController : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order: testers, screen and context go before the
    // repositories and the server they work on. Keep that in mind when adding or moving a member.
    std::unique_ptr<test::LocalServer> m_server;
    std::unique_ptr<test::ScreenRepositories> m_repos;
    std::unique_ptr<AppContext> m_context;
    // Borrowed from m_context and fetched again whenever a context is made. It must not be used
    // between m_context.reset() and that assignment.
    ContentBloc* m_bloc = nullptr;
    std::unique_ptr<ReplyController> m_screen;
    // Testers for the models of the screens built by newScreen(). They pile up when a second
    // screen is made, until the list is cleared; clearing after newScreen() would throw away the
    // testers of the new screen as well.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
    // Counted up for each storage that is opened, giving the names reply1, reply2 and so on, so
    // hidden categories saved by one case or data row are not under the name the next one opens.
    int m_playlist = 0;

    // Builds storage, context, catalogue and screen from nothing. The optional callback is for
    // what must be in place before the catalogue is loaded, such as saved settings or server
    // faults.
    void open(const std::function<void()>& before = {})
    {
        // The screen holds a plain pointer to the context, so it has to go first.
        m_screen.reset();
        m_testers.clear();
        m_context.reset();
        QVERIFY(QCoro::waitFor(m_repos->storage.initDataStroage(QStringLiteral("reply%1").arg(++m_playlist))));
        // Runs at the one point where the new storage is already open, so values can be saved to
        // it, but no context has read from it yet.
        if (before)
            before();
        m_context = std::make_unique<AppContext>(m_repos->services());
        m_bloc = m_context->contentBloc();
        // Blocks while the event loop runs until the catalogue is there, so the screen made below
        // starts from loaded contents.
        QCoro::waitFor(m_bloc->loadContents());
        QCOMPARE(m_bloc->state().status, ContentProcessStatus::LOADED);
        m_screen = newScreen();
    }

    // Sets a screen up in the order a QML engine would: properties first, componentComplete()
    // last. A given channel is set before both the context and completion, which yields the
    // channel form; with null the ordinary screen with categories is made. The caller owns the
    // screen, the testers stay with the fixture.
    std::unique_ptr<ReplyController> newScreen(const ChannelPtr& channel = nullptr)
    {
        auto screen = std::make_unique<ReplyController>();
        if (channel)
            screen->setChannel(QVariant::fromValue(ChannelRef(channel)));
        screen->setContext(m_context.get());
        // The testers are attached before completion so that they also watch the first filling of
        // the models. In QtTest mode a broken model rule fails the running test.
        for (QAbstractItemModel* m : std::initializer_list<QAbstractItemModel*>{
                 screen->categories(), screen->channels(), screen->programs()})
            m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
                m, QAbstractItemModelTester::FailureReportingMode::QtTest));
        screen->componentComplete();
        return screen;
    }

    // Looks a channel up in the loaded catalogue, not in the screen's archive list. An unknown id
    // gives null, which newScreen() would take as a wish for the ordinary screen.
    ChannelPtr channel(const QString& id) const
    {
        for (const ChannelPtr& c : m_bloc->state().channels) {
            if (c->id() == id)
                return c;
        }
        return nullptr;
    }

    // Both lists are read from the models on each call, so QTRY_COMPARE sees fresh values on each
    // attempt.
    QStringList categoryTitles() const { return column(*m_screen->categories(), "title"); }
    QStringList channelIds() const { return column(*m_screen->channels(), "channelId"); }

    // Counts the guide requests the server logged for one stream since init() cleared the log,
    // including those a test sends through the repository itself. The match covers the parameter
    // name and the end of the address: for "9", stream_id=9 counts but stream_id=19 does not.
    int guideRequests(const QString& stream) const
    {
        int n = 0;
        for (const QJsonValue& v : m_server->requests(QStringLiteral("/player_api.php"))) {
            const QString target = v.toObject().value(QStringLiteral("target")).toString();
            if (target.contains(QStringLiteral("action=get_simple_data_table"))
                && target.endsWith(QStringLiteral("stream_id=") + stream))
                ++n;
        }
        return n;
    }

    // Waits until the guide of the given channel is shown. The conditions are needed together:
    // loading() alone may be false before a request has begun, and days alone may belong to the
    // channel chosen before. Only for channels expected to have programmes, since an empty guide
    // has no days and runs into the timeout.
    void waitForPrograms(const QString& channelId)
    {
        QTRY_VERIFY(m_screen->selectedChannel().id() == channelId && !m_screen->loading()
                    && !m_screen->days().isEmpty());
    }

    // Just after midnight today may hold a single programme so far; the
    // cases that step between programmes take the latest day with two.
    void showADayWithTwoProgrammes()
    {
        // The count is read again after each selectDay(). If the day already shown has two
        // programmes, the loop selects nothing and the opening list stays. With three tabs and a
        // single programme today, it tries tab 2, then tab 1, and stops there if that one has two.
        for (int day = int(m_screen->days().size()) - 1; day >= 0 && m_screen->programs()->count() < 2; --day)
            m_screen->selectDay(day);
        QVERIFY(m_screen->programs()->count() >= 2);
    }

private slots:
    // Runs once before the first case. The API address can only be set after the server is
    // running, because it is built from the server's base address.
    void initTestCase()
    {
        m_server = std::make_unique<test::LocalServer>();
        QVERIFY(m_server->isRunning());
        m_repos = std::make_unique<test::ScreenRepositories>();
        QVERIFY(m_repos->ready());
        appValues().isM3uPlaylist = false;
        appValues().playerApiUrl = m_server->baseUrl() + QStringLiteral("/player_api.php?username=demo&password=demo1234");
    }

    // Runs before each case and each data row, so faults do not carry over and request counts
    // start at zero. Requests made by open() come later and are counted.
    void init()
    {
        m_server->clearFaults();
        m_server->clearRequests();
    }

    // Runs after failed cases too. Dialogs are closed because their registry outlives the case,
    // and one left open would spoil the next count of open dialogs. The context stays alive until
    // the next case replaces it.
    void cleanup()
    {
        while (Dialogs::instance()->openCount() > 0)
            Dialogs::instance()->closeTop();
        m_screen.reset();
        m_testers.clear();
    }

    // Categories with at least one archive channel, in catalogue order; the
    // special ones never, the hidden ones never. Each counts its archive channels.
    void listsArchiveCategoriesOnly_data()
    {
        // A comma-separated list of category ids, as saved under locked-channels. Titles and
        // counts belong together by position: hiding "1,3" removes News and Kids, and the
        // remaining four keep their order with 2, 1, 1, 1.
        QTest::addColumn<QString>("hidden");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("counts");
        QTest::newRow("nothing hidden") << ""
            << QStringList{"News", "Sports", "Kids", "Documentary", "Movies 24/7", "Adult XXX"}
            << QStringList{"2", "2", "2", "1", "1", "1"};
        QTest::newRow("News and Kids hidden") << "1,3"
            << QStringList{"Sports", "Documentary", "Movies 24/7", "Adult XXX"} << QStringList{"2", "1", "1", "1"};
    }
    void listsArchiveCategoriesOnly()
    {
        QFETCH(QString, hidden);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, counts);
        // Saved in the callback so that the ids are already stored when the contents load.
        open([&] { m_repos->storage.saveStringData(QStringLiteral("locked-channels"), hidden); });
        QTRY_COMPARE(categoryTitles(), titles);
        QCOMPARE(column(*m_screen->categories(), "itemCount"), counts);
        // The first category and its first archive channel are chosen.
        QCOMPARE(m_screen->selectedCategoryIndex(), 0);
        QCOMPARE(m_screen->selectedChannelIndex(), 0);
        QVERIFY(m_screen->selectedChannel().isValid());
    }

    // The first News channel is the showcase: a week of archive, today's tab
    // opens with the overnight programme that began yesterday, and coming
    // back to today's tab lists only what starts today.
    void groupsTheShowcaseGuideByDay()
    {
        open();
        QCOMPARE(channelIds(), (QStringList{"9", "28"}));
        waitForPrograms(QStringLiteral("9"));
        const QStringList days = m_screen->days();
        QVERIFY2(days.size() >= 3, qPrintable(days.join(',')));
        // The tabs must be exactly the days that the grouping helper finds in the full list.
        QCOMPARE(days, ReplyDays::days(m_screen->allPrograms()));
        for (const ProgramPtr& p : m_screen->allPrograms())
            QVERIFY(p->hasArchive());
        // Every tile of the day is the content state's list, for the catch-up player.
        QCOMPARE(m_bloc->state().programs.value_or(ProgramList()), m_screen->programs()->programs());
        // A station ident under a minute has an empty duration text.
        const int ident = int(titles(m_screen->allPrograms()).indexOf(QStringLiteral("Station Ident")));
        // indexOf() gives -1 when the title is missing, so this has to be checked before the list
        // is indexed.
        QVERIFY(ident >= 0);
        QCOMPARE(ReplyDays::durationText(*m_screen->allPrograms()[ident]), QString());

        // Taken from the same helper that makes the tab labels, so the two texts can be compared
        // directly.
        const QString today = ReplyDays::dayOfSeconds(QDateTime::currentSecsSinceEpoch());
        if (!days.contains(today))
            QSKIP("Nothing archived has started today yet (just after midnight)");
        QCOMPARE(m_screen->selectedDayIndex(), int(days.indexOf(today)));
        const QStringList opening = titles(m_screen->programs()->programs());
        QVERIFY2(opening.contains(QStringLiteral("Overnight Marathon")), qPrintable(opening.join(',')));
        QCOMPARE(opening.constFirst(), QStringLiteral("Overnight Marathon"));

        // Leaving today's tab and coming back is what rebuilds its list without the overnight
        // programme. Changing the day also puts the selection back on the first programme.
        m_screen->selectDay(0);
        QCOMPARE(m_screen->selectedDayIndex(), 0);
        QCOMPARE(m_screen->selectedProgramIndex(), 0);
        m_screen->selectDay(int(days.indexOf(today)));
        QVERIFY(!titles(m_screen->programs()->programs()).contains(QStringLiteral("Overnight Marathon")));
        QCOMPARE(m_bloc->state().programs.value_or(ProgramList()), m_screen->programs()->programs());
    }

    // A guide that cannot be had leaves no blank page: the screen says why.
    void saysWhyTheGuideIsEmpty_data()
    {
        // The mode is handed to the server as a fault, apart from "unreachable", which the test
        // stages itself, and the empty one, which means no fault. The key is a translation id; an
        // answer that arrives but yields no programmes gets the "empty" text, not a failure text.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("key");
        QTest::newRow("refused") << QStringLiteral("status") << QStringLiteral("guide_failed_refused");
        QTest::newRow("not reachable") << QStringLiteral("unreachable") << QStringLiteral("guide_failed_unreachable");
        QTest::newRow("cut short") << QStringLiteral("truncate") << QStringLiteral("guide_failed_unreachable");
        QTest::newRow("unreadable") << QStringLiteral("types") << QStringLiteral("guide_empty");
        QTest::newRow("has programmes") << QString() << QString();
    }

    void saysWhyTheGuideIsEmpty()
    {
        QFETCH(QString, mode);
        QFETCH(QString, key);
        const QString apiUrl = appValues().playerApiUrl;
        open([&] {
            if (mode == QLatin1String("unreachable"))
                return;
            // The fault is limited to the guide action, so the catalogue still loads and open()
            // can reach LOADED.
            if (!mode.isEmpty())
                QVERIFY(m_server->addFault({.action = QStringLiteral("get_simple_data_table"), .mode = mode, .code = 503}));
        });
        if (mode == QLatin1String("unreachable")) {
            // The catalogue came; then the provider went away.
            appValues().playerApiUrl = QStringLiteral("http://127.0.0.1:9/player_api.php?username=demo&password=demo1234");
            // A new screen is needed because the one from open() has already started with the
            // working address.
            m_screen = newScreen();
        }
        // Accepts either outcome, a message or days, so one wait serves all rows.
        QTRY_VERIFY(m_screen->selectedChannel().isValid() && !m_screen->loading()
                    && (!m_screen->guideMessage().isEmpty() || !m_screen->days().isEmpty()));
        // Put back before the checks below, because a failing check returns at once and later
        // cases use the same address.
        appValues().playerApiUrl = apiUrl;
        if (key.isEmpty()) {
            QVERIFY(!m_screen->days().isEmpty());
            QVERIFY(m_screen->guideMessage().isEmpty());
            return;
        }
        QCOMPARE(m_screen->guideMessage(), qtTrId(key.toUtf8().constData()));
        QVERIFY(m_screen->days().isEmpty());
    }

    // The screen keeps its choices to itself: the live screen's category and
    // channel in the content state stay as they were.
    void leavesTheLiveSelectionAlone()
    {
        open();
        // Category 4 and channel 2 differ from the indexes the catch-up screen uses below (Sports
        // is 1, its second channel is 1), so a choice leaking into the content state would be
        // noticed.
        m_bloc->selectChannel(true, 4);
        m_bloc->selectChannel(false, 2);
        QTRY_COMPARE(m_bloc->state().selectedChannelIndex, 2);
        QTRY_VERIFY(!m_screen->days().isEmpty());
        m_screen->activateCategory(int(categoryTitles().indexOf(QStringLiteral("Sports"))));
        QTRY_COMPARE(m_screen->selectedChannel().id(), QStringLiteral("2"));
        m_screen->activateChannel(1);
        QTRY_COMPARE(m_screen->selectedChannel().id(), QStringLiteral("15"));
        QTRY_VERIFY(!m_screen->loading());
        // Playing is included because a click does write to the content state, namely the selected
        // programme.
        m_screen->clickProgram(0);
        QVERIFY(m_screen->playing());
        m_screen->closePlayer();
        QCOMPARE(m_bloc->state().selectedChannelCategoryIndex, 4);
        QCOMPARE(m_bloc->state().selectedChannelIndex, 2);
    }

    // The adult archive category lists nothing playable until it is opened
    // with the PIN, also when it is the first category (the others hidden).
    void adultCategoryNeedsThePin()
    {
        open([&] { m_repos->storage.saveStringData(QStringLiteral("locked-channels"), QStringLiteral("1,2,3,5,6")); });
        QTRY_COMPARE(categoryTitles(), QStringList{QStringLiteral("Adult XXX")});
        QCOMPARE(m_screen->selectedCategoryIndex(), 0);
        QCOMPARE(m_screen->channels()->count(), 0);
        QVERIFY(!m_screen->selectedChannel().isValid());
        // While the category is locked, not even a guide request for its channel may go out.
        QCOMPARE(guideRequests(QStringLiteral("20")), 0);

        m_screen->activateCategory(0);
        QTRY_COMPARE(Dialogs::instance()->openCount(), 1);
        QCOMPARE(Dialogs::instance()->kindOf(Dialogs::instance()->topmostId()), Dialogs::Lock);
        QCOMPARE(m_screen->channels()->count(), 0);
        // Answers the dialog as unlocked without typing a PIN. Only then may the channel be listed
        // and its guide requested.
        Dialogs::instance()->unlock(Dialogs::instance()->topmostId());
        QTRY_COMPARE(channelIds(), QStringList{QStringLiteral("20")});
        waitForPrograms(QStringLiteral("20"));
    }

    // A guide that arrives for a channel no longer chosen is dropped: the
    // panel never shows one channel's programmes under another.
    void dropsTheAnswerForAChannelNoLongerChosen()
    {
        // The delay holds back only stream 9, which leaves time to switch channels while its
        // answer is under way; stream 28 answers normally.
        open([&] {
            QVERIFY(m_server->addFault({.action = QStringLiteral("get_simple_data_table"),
                                        .stream = QStringLiteral("9"), .mode = QStringLiteral("delay"), .ms = 4000}));
        });
        QCOMPARE(channelIds(), (QStringList{"9", "28"}));
        // The request must have reached the server before the switch, otherwise there would be no
        // late answer to drop.
        QTRY_COMPARE(guideRequests(QStringLiteral("9")), 1);
        QVERIFY(m_screen->loading());
        m_screen->activateChannel(1);
        waitForPrograms(QStringLiteral("28"));
        const ProgramList shown = m_screen->allPrograms();
        // A later request for channel 9 with the same delay ends after the first one.
        QCoro::waitFor(m_repos->content.getPrograms(QStringLiteral("9"), true));
        // Lets work still queued by the late answer run before the panel is compared.
        QCoreApplication::processEvents();
        QCOMPARE(m_screen->selectedChannel().id(), QStringLiteral("28"));
        QCOMPARE(m_screen->allPrograms(), shown);
        QVERIFY(!titles(shown).contains(QStringLiteral("Overnight Marathon")));

        // Nor after the screen closed.
        m_screen->activateChannel(0);
        // The third request for stream 9: the first came from opening the screen, the second from
        // the direct call above, this one from choosing the channel again.
        QTRY_COMPARE(guideRequests(QStringLiteral("9")), 3);
        // Destroys the screen while its request is still open. The next request, delayed equally,
        // ends later, so the orphaned answer arrives within this test.
        m_screen.reset();
        m_testers.clear();
        QCoro::waitFor(m_repos->content.getPrograms(QStringLiteral("9"), true));
        QCoreApplication::processEvents();
    }

    // A guide request that fails keeps what the channel showed before instead
    // of emptying the panel; a channel that never showed one says why.
    void keepsTheShownGuideWhenARequestFails()
    {
        open();
        waitForPrograms(QStringLiteral("9"));
        const ProgramList shown = m_screen->allPrograms();
        const QStringList days = m_screen->days();
        const QStringList channels = channelIds();
        // Set only after channel 9 has shown its guide, and for any stream, so from here on both
        // channels are refused.
        QVERIFY(m_server->addFault({.action = QStringLiteral("get_simple_data_table"), .mode = QStringLiteral("status"),
                                    .code = 503}));
        m_screen->activateChannel(1);
        QTRY_VERIFY(m_screen->selectedChannel().id() == QStringLiteral("28") && !m_screen->loading()
                    && !m_screen->guideMessage().isEmpty());
        QCOMPARE(m_screen->guideMessage(), qtTrId("guide_failed_refused"));
        QVERIFY(m_screen->days().isEmpty());

        const int before = guideRequests(QStringLiteral("9"));
        m_screen->activateChannel(0);
        // The raised count proves that the guide was asked for again and refused, so what is
        // compared next was kept and not just left untouched for lack of a request.
        QTRY_VERIFY(guideRequests(QStringLiteral("9")) == before + 1 && !m_screen->loading()
                    && m_screen->selectedChannel().id() == QStringLiteral("9"));
        QTRY_COMPARE(m_screen->allPrograms(), shown);
        QCOMPARE(m_screen->days(), days);
        QVERIFY(m_screen->programs()->count() > 0);
        QCOMPARE(m_screen->guideMessage(), QString());
        QCOMPARE(channelIds(), channels);
        QCOMPARE(m_screen->categories()->count() > 0, true);
        QCOMPARE(m_bloc->state().programs.value_or(ProgramList()), m_screen->programs()->programs());
    }

    // A plain playlist with catch-up attributes: its channels are listed with
    // the imported guide's past programmes, and a programme replays from the
    // address its rule gives, which the server answers with media.
    void plainPlaylistWithCatchup()
    {
        // The context gets a pointer to this local service, so it has to be destroyed before the
        // function ends. The directory is declared first and therefore removed last, after the
        // service using the database in it.
        QTemporaryDir dir;
        guide::GuideService service;
        QVERIFY(service.openDatabase(dir.filePath(QStringLiteral("guide-reply.sqlite"))));
        m_screen.reset();
        m_testers.clear();
        m_context.reset();
        QVERIFY(QCoro::waitFor(m_repos->storage.initDataStroage(QStringLiteral("reply%1").arg(++m_playlist))));
        // The steps of open() are repeated here because playlist mode and the guide service must
        // be set before the context is made.
        appValues().isM3uPlaylist = true;
        AppServices services = m_repos->services();
        services.guide = &service;
        m_context = std::make_unique<AppContext>(services);
        m_bloc = m_context->contentBloc();
        QCoro::waitFor(m_bloc->loadContents(m_server->m3uUrl(QStringLiteral("catchup-demo.m3u"))));
        QCOMPARE(m_bloc->state().status, ContentProcessStatus::LOADED);
        QVERIFY(m_bloc->state().channels.size() >= 5);
        for (const ChannelPtr& c : m_bloc->state().channels)
            QVERIFY2(c->tvArchived(), c->name().view().data());  // the archive mark
        // The spy is connected before the refresh starts so that the signal cannot be missed.
        QSignalSpy done(&service, &guide::GuideService::importFinished);
        service.refresh(guide::guideInputFor(
            m_bloc->state().channels,
            {GuideSource{m_server->baseUrl() + QStringLiteral("/xmltv/demo.xml.gz"), GuideSource::Origin::User, true}}));
        QVERIFY(done.wait(60000));
        QVERIFY(done.at(0).at(0).value<guide::ImportResult>().ok);

        // Made only after the import has succeeded, so the screen finds the programmes in the
        // guide.
        m_screen = newScreen();
        QTRY_VERIFY(m_screen->categories()->count() > 0);
        // Channel 0 ("default": its source is /catchup/<stream>.ts?start={utc}&duration={duration}).
        const int sports = int(categoryTitles().indexOf(QStringLiteral("Sports")));
        QVERIFY(sports >= 0);
        m_screen->activateCategory(sports);
        QTRY_VERIFY(!channelIds().isEmpty());
        QCOMPARE(channelIds().constFirst(), QStringLiteral("0"));
        waitForPrograms(QStringLiteral("0"));
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        for (const ProgramPtr& p : m_screen->allPrograms()) {
            QVERIFY(p->hasArchive());
            QVERIFY(p->startSeconds() < now);
            // Together with the line above this allows starts from 604800 seconds ago up to now.
            QVERIFY(p->startSeconds() >= now - 7 * 86400);
        }
        QCOMPARE(m_screen->guideMessage(), QString());

        m_screen->clickProgram(0);
        QVERIFY(m_screen->playing());
        // clickProgram() leaves its choice in the content state, and the player controller, which
        // is given only context and channel, is checked against that programme.
        const ProgramPtr p = m_bloc->state().programs->at(m_bloc->state().selectedProgramIndex);
        ChannelPlayerController player;
        player.setContext(m_context.get());
        player.setChannel(m_screen->selectedChannel());
        player.setProgram(true);
        // The rule takes the start in seconds and the length, not the end: a programme from
        // 1700000000 to 1700003600 must give start=1700000000&duration=3600.
        const QString expected = m_server->baseUrl()
            + QStringLiteral("/catchup/2.ts?start=%1&duration=%2").arg(p->startSeconds()).arg(p->stopSeconds() - p->startSeconds());
        QCOMPARE(player.streamAddress(), expected);
        // mid() cuts off the base address, leaving path and query for the probe. Checking the
        // first byte as well keeps a text page answered with status 200 from passing as media.
        const test::LocalServer::StreamProbe probe = m_server->probeStream(expected.mid(m_server->baseUrl().size()), 1.0);
        QCOMPARE(probe.status, 200);
        QVERIFY(!probe.head.isEmpty() && probe.head[0] == 0x47);
        m_screen->closePlayer();

        // Done here and not left to cleanup(), which keeps the context, while the local guide
        // service is about to go. The playlist flag is reset for the provider cases that follow.
        m_screen.reset();
        m_testers.clear();
        m_context.reset();
        appValues().isM3uPlaylist = false;
    }

    // The channel form asks for its one channel once and lists no categories.
    void channelFormShowsOneChannel()
    {
        open();
        m_screen.reset();
        // Cleared before newScreen(), which adds testers for the new models to this same list.
        m_testers.clear();
        const int before = guideRequests(QStringLiteral("15"));
        m_screen = newScreen(channel(QStringLiteral("15")));
        // Also shows that the channel was found, since a null channel would have produced the
        // ordinary screen.
        QVERIFY(m_screen->channelForm());
        waitForPrograms(QStringLiteral("15"));
        QCOMPARE(guideRequests(QStringLiteral("15")), before + 1);
        QCOMPARE(m_screen->categories()->count(), 0);
        QCOMPARE(m_screen->channelName(), QStringLiteral("Nordlicht Sports FHD 14"));
        QVERIFY(m_screen->hasDetails());
        QCOMPARE(m_screen->detailTitle(), titles(m_screen->programs()->programs()).constFirst());
        showADayWithTwoProgrammes();
        // Hovering alone moves the selection, and the details follow it.
        m_screen->hoverProgram(1);
        QCOMPARE(m_screen->selectedProgramIndex(), 1);
        QCOMPARE(m_screen->detailTitle(), titles(m_screen->programs()->programs()).at(1));
    }

    // A click selects the programme in the content state and opens the
    // player once; a second click while it is open does nothing.
    void clickPlaysOnce()
    {
        open();
        waitForPrograms(QStringLiteral("9"));
        showADayWithTwoProgrammes();
        // Created after the guide is shown, so it counts only changes caused by the clicks.
        QSignalSpy playing(m_screen.get(), &ReplyController::playingChanged);
        // Index 1 and not 0, so that the refused second click on 0 would be visible in the content
        // state.
        m_screen->clickProgram(1);
        QCOMPARE(m_bloc->state().selectedProgramIndex, 1);
        QVERIFY(m_screen->playing());
        m_screen->clickProgram(0);
        QCOMPARE(m_bloc->state().selectedProgramIndex, 1);
        QCOMPARE(playing.count(), 1);
        m_screen->closePlayer();
        QVERIFY(!m_screen->playing());
        // The two indexes just outside the valid range of 0 to count - 1. The player is closed by
        // now, so it is the index that makes these clicks do nothing.
        m_screen->clickProgram(-1);
        m_screen->clickProgram(m_screen->programs()->count());
        QVERIFY(!m_screen->playing());
    }
};

// Provides main() with an application object and runs the private slots as tests. The moc include
// below is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestReplyController)
#include "test_reply_controller.moc"
