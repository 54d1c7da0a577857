// The search screen's controller over the bundled server's provider
// account (30 channels, 40 movies, 12 series; adult categories "Adult XXX"
// for channels and "Adult Cinema" for movies): the rows, the sort label,
// find mode, the PIN, and a channel opened where the live screen lists it.
#include "repositories/settings/settings_repository.h"
#include "blocs/content/content_bloc.h"
#include "channels/channels_controller.h"
#include "guide/guide_service.h"
#include "guide/playlist_input.h"
#include "repositories/content/content_repository.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "search/search_controller.h"
#include "shared/config/app_values.h"
#include "shared/widgets/dialogs.h"
#include "shared/widgets/keyboard.h"
#include "support/screen_repositories.h"
#include "support/local_server.h"
#include "views/app/app_context.h"
#include <QAbstractItemModelTester>
#include <QCoroTask>
#include <QDateTime>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace nv;

namespace {

// Drives SearchController directly and checks what it lists, selects and opens. For most cases
// open() builds new storage, a context with loaded contents and then the screen, in that order
// because each needs the one before. The cases set text, order or keys, or open an item, and read
// the outcome from the result models through column(), from the process-wide Dialogs and from the
// screen's signals. The server and the repositories last for the whole run; the guide case does
// its own setup because it needs another playlist and a guide database.
QStringList column(const QAbstractItemModel& model, const char* role)
{
    // Looks the role number up by its name. An unknown name gives 0, which is Qt::DisplayRole, so
    // a misspelt role reads the wrong data instead of stopping here.
    const int r = model.roleNames().key(role);
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i)
        out << model.data(model.index(i, 0), r).toString();
    return out;
}

}  // namespace

class TestSearchController : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the screen goes before its context, and the
    // context before the repositories and the server. Keep this order when adding one.
    std::unique_ptr<test::LocalServer> m_server;
    std::unique_ptr<test::ScreenRepositories> m_repos;
    std::unique_ptr<AppContext> m_context;
    // Borrowed from m_context: it dangles once the context is reset, until the next setup assigns
    // it again.
    ContentBloc* m_bloc = nullptr;
    std::unique_ptr<SearchController> m_screen;
    // These watch the models owned by the current m_screen, so they are dropped whenever the
    // screen is replaced.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
    // Counts the storages opened, giving the names search1, search2 and so on, so that a second
    // open() does not start from the first one's storage.
    int m_playlist = 0;

    // The before callback runs when the new storage is ready but no context exists yet. That is
    // the place to save settings which the context, the bloc or the screen should find at their
    // start.
    void open(const std::function<void()>& before = {}, const QString& findMode = QStringLiteral("home"),
              const QString& text = QString())
    {
        // Taken down from the user to the used: the screen holds the context, so it goes first.
        m_screen.reset();
        m_testers.clear();
        m_context.reset();
        QVERIFY(QCoro::waitFor(m_repos->storage.initDataStroage(QStringLiteral("search%1").arg(++m_playlist))));
        if (before)
            before();
        m_context = std::make_unique<AppContext>(m_repos->services());
        m_bloc = m_context->contentBloc();
        QCoro::waitFor(m_bloc->loadContents());
        QCOMPARE(m_bloc->state().status, ContentProcessStatus::LOADED);
        m_screen = std::make_unique<SearchController>();
        // Mode, text and context are set before componentComplete(), as QML sets initial
        // properties before it completes an object.
        m_screen->setFindMode(findMode);
        m_screen->setText(text);
        m_screen->setContext(m_context.get());
        // In QtTest mode a model that breaks the item model rules fails the running test. The
        // testers are attached before the screen completes, so they also see changes made from
        // then on. The programmes model is not among them; the guide case attaches its own.
        for (QAbstractItemModel* m : std::initializer_list<QAbstractItemModel*>{
                 m_screen->channels(), m_screen->movies(), m_screen->series()})
            m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
                m, QAbstractItemModelTester::FailureReportingMode::QtTest));
        m_screen->componentComplete();
    }

    // Gives -1 when the id is not listed, so callers that need a real row check for it.
    int rowOf(SearchResultModel* model, const QString& id) const
    {
        return int(column(*model, "itemId").indexOf(id));
    }

    // Only a lock dialog on top counts. The open count is tested first, so the topmost id is asked
    // for only when there is a dialog.
    bool pinAsked() const
    {
        Dialogs* d = Dialogs::instance();
        return d->openCount() > 0 && d->kindOf(d->topmostId()) == Dialogs::Lock;
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<test::LocalServer>();
        QVERIFY(m_server->isRunning());
        m_repos = std::make_unique<test::ScreenRepositories>();
        QVERIFY(m_repos->ready());
        // These values are process-wide. open() loads without a URL and relies on them, while the
        // guide case switches to M3U and back.
        appValues().isM3uPlaylist = false;
        appValues().playerApiUrl = m_server->baseUrl() + QStringLiteral("/player_api.php?username=demo&password=demo1234");
    }

    void cleanup()
    {
        // Dialogs is one instance for the whole process, so a dialog left open by one case or data
        // row would be counted in the next.
        while (Dialogs::instance()->openCount() > 0)
            Dialogs::instance()->closeTop();
        m_screen.reset();
        m_testers.clear();
    }

    // Embedded: every kind; find mode: the movies and series matching the
    // title it was given, no channels.
    void rowsForTheText_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("movies");
        QTest::addColumn<int>("series");
        QTest::newRow("empty text") << "home" << "" << 30 << 40 << 12;
        // The text is empty in both rows, so the missing 30 channels come from the mode alone and
        // not from a filter.
        QTest::newRow("find mode, empty") << "cast" << "" << 0 << 40 << 12;
    }
    void rowsForTheText()
    {
        QFETCH(QString, mode);
        QFETCH(QString, text);
        QFETCH(int, channels);
        QFETCH(int, movies);
        QFETCH(int, series);
        open({}, mode, text);
        QCOMPARE(m_screen->channels()->count(), channels);
        QCOMPARE(m_screen->movies()->count(), movies);
        QCOMPARE(m_screen->series()->count(), series);
        // The order starts as "added" in either mode.
        QCOMPARE(m_screen->orderTextId(), QStringLiteral("order_by_added"));
    }

    void findModeListsTheTitle()
    {
        open();
        // The title is read from the unfiltered list, so the case does not depend on a particular
        // demo title. Index 3 is well within the 40 movies.
        const QString title = column(*m_screen->movies(), "title").at(3);
        open({}, QStringLiteral("cast"), title);
        QVERIFY(m_screen->isFindMode());
        QCOMPARE(m_screen->channels()->count(), 0);
        // The title itself must be there, which also rules out an empty list; the loop then shows
        // that nothing unrelated came with it.
        QVERIFY(column(*m_screen->movies(), "title").contains(title));
        for (const QString& t : column(*m_screen->movies(), "title"))
            QVERIFY(t.contains(title, Qt::CaseInsensitive));
    }

    // The text narrows; the order changes only movies and series; the
    // selection stays and an index past the end opens nothing.
    void typingSortingAndKeys()
    {
        open();
        const QStringList channelsBefore = column(*m_screen->channels(), "itemId");
        const QStringList byAdded = column(*m_screen->movies(), "itemId");
        // Index 3 is A to Z, the order the label below confirms.
        m_screen->setOrderIndex(3);
        QCOMPARE(m_screen->orderTextId(), QStringLiteral("sort_a_z"));
        QCOMPARE(column(*m_screen->channels(), "itemId"), channelsBefore);
        QStringList titles = column(*m_screen->movies(), "title");
        QStringList sorted = titles;
        // A stable sort leaves a list that is already in order untouched, so the comparison holds
        // exactly when the model was sorted, even where titles differ only in case.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
        QCOMPARE(titles, sorted);
        // Shows that the order did change, and that the movies were not in A to Z order to begin
        // with.
        QVERIFY(column(*m_screen->movies(), "itemId") != byAdded);

        // From no selection, Down lands on channel index 0; the two steps right then make it 2.
        QVERIFY(m_screen->handleKey(Keyboard::ArrowDown));   // first channel
        QVERIFY(m_screen->handleKey(Keyboard::ArrowRight));
        QVERIFY(m_screen->handleKey(Keyboard::ArrowRight));
        QCOMPARE(m_screen->selectedRow(), int(SearchController::Channels));
        QCOMPARE(m_screen->selectedIndex(), 2);
        // Two channels remain, at indexes 0 and 1, so the kept selection of 2 is now one past the
        // end.
        m_screen->setText(QStringLiteral("HARBOR kids"));  // fewer channels now
        QCOMPARE(column(*m_screen->channels(), "itemId"), (QStringList{"3", "21"}));
        QCOMPARE(m_screen->selectedIndex(), 2);  // kept, highlighting nothing
        QSignalSpy opened(m_screen.get(), &SearchController::channelOpened);
        // The key still counts as handled, although there is no item to open.
        QVERIFY(m_screen->handleKey(Keyboard::Enter));
        QCOMPARE(Dialogs::instance()->openCount(), 0);
        QCOMPARE(opened.count(), 0);
        // Channels is the top row, so Up from it clears the selection.
        QVERIFY(m_screen->handleKey(Keyboard::ArrowUp));
        QCOMPARE(m_screen->selectedRow(), int(SearchController::None));
        // With nothing selected Escape is not handled, and the false result tells the caller so.
        QVERIFY(!m_screen->handleKey(Keyboard::Escape));
    }

    // An adult result (its own title or its category's) asks for the PIN;
    // Cancel opens nothing.
    void adultResultsAskForThePin_data()
    {
        // The pin column says whether openItem() must stop at the lock dialog. Channel 20 needs
        // the PIN because of its category; channel 2 opens directly.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("pin");
        QTest::newRow("adult channel category") << int(SearchController::Channels) << "20" << true;
        QTest::newRow("plain channel") << int(SearchController::Channels) << "2" << false;
    }
    void adultResultsAskForThePin()
    {
        QFETCH(int, row);
        QFETCH(QString, id);
        QFETCH(bool, pin);
        open();
        // The row number and the model must belong together, as openItem() takes the index within
        // that row's own model.
        SearchResultModel* list = row == SearchController::Channels ? m_screen->channels() : m_screen->movies();
        const int index = rowOf(list, id);
        QVERIFY(index >= 0);
        QSignalSpy opened(m_screen.get(), &SearchController::channelOpened);
        m_screen->openItem(row, index);
        QCOMPARE(pinAsked(), pin);
        // Traced for an adult channel: the signal count is 0 while the PIN is asked, still 0 after
        // Cancel, and 1 after the second attempt is unlocked. A plain channel skips this block and
        // reaches the same count of 1.
        if (pin) {
            QCOMPARE(opened.count(), 0);
            Dialogs::instance()->answerNo(Dialogs::instance()->topmostId());
            QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
            QCOMPARE(opened.count(), 0);
            // Asking again after Cancel shows that a refused PIN is not remembered as an answer.
            m_screen->openItem(row, index);
            QVERIFY(pinAsked());
            Dialogs::instance()->unlock(Dialogs::instance()->topmostId());
        }
        QTRY_COMPARE(opened.count(), 1);
        // The signal's first argument is the channel id, so this proves that the right item was
        // opened and not just some item.
        QCOMPARE(opened.first().first().toString(), id);
    }

    void adultMovieCategoryAsksForThePin()
    {
        open();
        // Movies of "Adult Cinema" (category 16).
        int index = -1;
        // The index test in the loop condition stops at the first match; -1 after the loop means
        // that the category has no movie.
        for (int i = 0; i < m_screen->movies()->count() && index < 0; ++i) {
            if (m_screen->movies()->contentAt(i)->categoryId() == QStringLiteral("16"))
                index = i;
        }
        QVERIFY(index >= 0);
        // Movies report through detailOpened, not through the channelOpened signal used for
        // channels.
        QSignalSpy opened(m_screen.get(), &SearchController::detailOpened);
        m_screen->openItem(SearchController::Movies, index);
        QVERIFY(pinAsked());
        QCOMPARE(opened.count(), 0);
        Dialogs::instance()->unlock(Dialogs::instance()->topmostId());
        QTRY_COMPARE(opened.count(), 1);
        // A plain movie opens at once.
        int plain = -1;
        for (int i = 0; i < m_screen->movies()->count() && plain < 0; ++i) {
            if (m_screen->movies()->contentAt(i)->categoryId() == QStringLiteral("10"))
                plain = i;
        }
        m_screen->openItem(SearchController::Movies, plain);
        // Compared without waiting: a plain movie must open within the call itself. The count of 2
        // is the unlocked movie plus this one.
        QCOMPARE(Dialogs::instance()->openCount(), 0);
        QCOMPARE(opened.count(), 2);
    }

    // A channel opens where the live screen itself lists it: in its own
    // category with the saved category order and the live sort, or under
    // "All" when its category is hidden. A live search in force is cleared.
    void channelOpensWhereTheLiveScreenListsIt_data()
    {
        // The first four columns are the state the live screen starts from: the hidden category,
        // the channel sort, the category order and the live search text. The last two are the
        // channel to open and the category it should be found in.
        QTest::addColumn<QString>("hidden");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("liveSearch");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("category");
        QTest::newRow("own category") << "" << "" << "" << "" << "15" << "2";
        // Category 5 is placed ahead of 2 and the channels run from Z to A, so neither the
        // category nor the channel can be found by its default position.
        QTest::newRow("sorted z-a, moved category") << "" << "z-a" << "recent,all,favorites,5,2,1,3,4,6,7"
                                                    << "" << "15" << "2";
        // Same channel as in the other rows, but its own category 2 is hidden, so "all" is the
        // place left to show it.
        QTest::newRow("hidden category") << "2" << "a-z" << "" << "" << "15" << "all";
        QTest::newRow("live search in force") << "" << "" << "" << "kids" << "15" << "2";
    }
    void channelOpensWhereTheLiveScreenListsIt()
    {
        QFETCH(QString, hidden);
        QFETCH(QString, sort);
        QFETCH(QString, order);
        QFETCH(QString, liveSearch);
        QFETCH(QString, channel);
        QFETCH(QString, category);
        // Saved through the before callback, so the values are in storage before the context is
        // built and the contents are loaded.
        open([&] {
            m_repos->storage.saveStringData(QStringLiteral("locked-channels"), hidden);
            SettingsRepository(m_repos->storage).setChannelSort(sort);
            m_repos->storage.saveStringData(ChannelsController::ORDER_KEY, order);
        });
        if (!liveSearch.isEmpty()) {
            m_bloc->searchTitle(liveSearch);
            // Wait until the live search is really in force; otherwise the check that it was
            // cleared would pass without proving anything.
            QTRY_COMPARE(m_bloc->state().secondSearchTitle, liveSearch);
        }
        QSignalSpy opened(m_screen.get(), &SearchController::channelOpened);
        m_screen->openItem(SearchController::Channels, rowOf(m_screen->channels(), channel));
        QTRY_COMPARE(opened.count(), 1);
        // A search left in force would narrow the live list, and the opened channel might not be
        // in it.
        QCOMPARE(m_bloc->state().secondSearchTitle, QString());

        // The live screen opening now shows that category and channel selected.
        ChannelsController live;
        live.setContext(m_context.get());
        // A selected index of -1 means no selection, so it is ruled out before the selected
        // category is used.
        QVERIFY(live.selectedCategoryIndex() >= 0);
        QCOMPARE(live.selectedCategory()->id().toString(), category);
        QVERIFY(live.selectedChannelIndex() >= 0);
        QCOMPARE(live.channelId(), channel);
        // The selected index and the channel id are checked against each other: the highlighted
        // row must be the channel that is open.
        QCOMPARE(live.channels()->channels().at(live.selectedChannelIndex())->id().toString(), channel);
        SettingsRepository(m_repos->storage).setChannelSort(QString());
        m_repos->storage.saveStringData(ChannelsController::ORDER_KEY, QString());
    }

    // The programmes row over a real guide: the demo M3U playlist's channels
    // with the bundled server's week of XMLTV imported into a guide database.
    void programmesOpenTheirChannel()
    {
        // Set up by hand because open() builds its context without a guide and loads the provider
        // account. The order of taking down is the same.
        m_screen.reset();
        m_testers.clear();
        m_context.reset();
        QVERIFY(QCoro::waitFor(m_repos->storage.initDataStroage(QStringLiteral("search-guide"))));
        appValues().isM3uPlaylist = true;
        // Local to this case and lent to the context by pointer, so the context must be gone
        // before this function ends.
        guide::GuideService service;
        QVERIFY(service.openDatabase(QDir(appValues().storagePath).filePath(QStringLiteral("search-guide.sqlite"))));
        AppServices services = m_repos->services();
        services.guide = &service;
        m_context = std::make_unique<AppContext>(services);
        m_bloc = m_context->contentBloc();
        QCoro::waitFor(m_bloc->loadContents(m_server->m3uUrl()));
        QCOMPARE(m_bloc->state().status, ContentProcessStatus::LOADED);
        // The spy exists before the refresh starts, so the finish signal cannot be missed.
        QSignalSpy done(&service, &guide::GuideService::importFinished);
        service.refresh(guide::guideInputFor(
            m_bloc->state().channels,
            {GuideSource{m_server->baseUrl() + QStringLiteral("/xmltv/demo.xml.gz"), GuideSource::Origin::Playlist, true}}));
        QVERIFY(done.wait(60000));
        // The signal also comes with a result, so its arrival alone does not prove that the import
        // worked.
        QVERIFY(done.at(0).at(0).value<guide::ImportResult>().ok);

        // A word of what is on one channel now: the search finds it, with the channel's name.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const ChannelPtr channel = m_bloc->state().channels.at(0);
        const std::optional<guide::GuideProgramme> onAir = service.onAir(channel->id().toString(), now);
        QVERIFY(onAir);
        // The search word is the title's first word, taken from the guide at run time because what
        // is on air depends on the hour. value(0) gives an empty string for a title without words,
        // which the next check catches.
        const QString word = onAir->title.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
        QVERIFY(!word.isEmpty());

        m_screen = std::make_unique<SearchController>();
        m_screen->setContext(m_context.get());
        QAbstractItemModelTester tester(m_screen->programmes(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_screen->componentComplete();
        QCOMPARE(m_screen->programmes()->count(), 0);  // no text, no programmes
        // Lower case on purpose: the guide search must ignore case too.
        m_screen->setText(word.toLower());
        QVERIFY(m_screen->programmes()->count() > 0);
        const QStringList titles = column(*m_screen->programmes(), "title");
        for (const QString& t : titles)
            QVERIFY2(t.contains(word, Qt::CaseInsensitive), qPrintable(t));
        // The first result on that channel. Other channels may have matches before it, and the
        // keys below have to step past them.
        const int row = int(column(*m_screen->programmes(), "channelId").indexOf(channel->id().toString()));
        QVERIFY(row >= 0);
        QCOMPARE(column(*m_screen->programmes(), "channelName").at(row), channel->name().toString());
        QVERIFY(!column(*m_screen->programmes(), "time").at(row).isEmpty());

        // Nothing ends before now or starts after today.
        const qint64 endOfDay =
            QDateTime(QDateTime::fromSecsSinceEpoch(now).date().addDays(1), QTime(0, 0)).toSecsSinceEpoch();
        // At 22:00 a programme from 21:30 to 22:30 belongs here, since it has not ended, while one
        // starting at midnight does not.
        for (const guide::GuideProgramme& p : service.searchTitles(word, now, endOfDay))
            QVERIFY(p.stop > now && p.start < endOfDay);
        // A text without matches must empty the row and not leave the earlier results standing.
        m_screen->setText(QStringLiteral("zzqx nothing airs this"));
        QCOMPARE(m_screen->programmes()->count(), 0);
        // Brings the earlier results back, so that the row found above is valid again for the
        // keys.
        m_screen->setText(word);

        // Keys: down through the rows to the programmes, along to the channel's, Enter opens it.
        QVERIFY(m_screen->handleKey(Keyboard::ArrowDown));
        // Each Down must change the selected row. If it stops moving before the programmes, the
        // check fails instead of looping for ever.
        while (m_screen->selectedRow() != int(SearchController::Programmes)) {
            const int before = m_screen->selectedRow();
            QVERIFY(m_screen->handleKey(Keyboard::ArrowDown));
            QVERIFY(m_screen->selectedRow() != before);
        }
        // The programmes row is entered at index 0, so a result at row 2, for example, takes two
        // steps right.
        for (int i = 0; i < row; ++i)
            QVERIFY(m_screen->handleKey(Keyboard::ArrowRight));
        QCOMPARE(m_screen->selectedIndex(), row);
        QSignalSpy opened(m_screen.get(), &SearchController::channelOpened);
        QVERIFY(m_screen->handleKey(Keyboard::Enter));
        QTRY_COMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toString(), channel->id().toString());
        // A live screen created afterwards must start on the channel that the programme belongs
        // to.
        ChannelsController live;
        live.setContext(m_context.get());
        QCOMPARE(live.channelId(), channel->id().toString());

        // A click opens too.
        m_screen->openItem(SearchController::Programmes, 0);
        QTRY_COMPARE(opened.count(), 2);
        QCOMPARE(opened.at(1).at(0).toString(), column(*m_screen->programmes(), "channelId").at(0));
        // The screen and the context go before the local guide service does, and the M3U flag goes
        // back to what the provider account cases expect.
        m_screen.reset();
        m_context.reset();
        appValues().isM3uPlaylist = false;
    }
};

QTEST_MAIN(TestSearchController)
#include "test_search_controller.moc"
