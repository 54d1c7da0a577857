// The movies and series browser's controller over a real catalogue: the
// bundled server's demo playlist loaded by ContentBloc, real stores, the real
// dialog stack for the PIN prompt.
#include "blocs/content/content_bloc.h"
#include "contents/contents_controller.h"
#include "repositories/content/content_repository.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "shared/config/service_registry.h"
#include "shared/widgets/dialogs.h"
#include "support/screen_repositories.h"
#include "support/local_server.h"
#include "views/app/app_context.h"
#include <QAbstractItemModelTester>
#include <QCoroTask>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace nv;

namespace {

// Reads one role of each row as text, in row order. The role number is found by its name in
// roleNames(); a name the model doesn't have gives 0, which is Qt::DisplayRole, so a misspelt name
// reads the wrong column instead of failing.
QStringList column(const QAbstractItemModel& model, const char* role)
{
    const int r = model.roleNames().key(role);
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i)
        out << model.data(model.index(i, 0), r).toString();
    return out;
}

// Serves as an id as well as a title: the tests compare it with category ids and with the
// categoryId of items.
const QString kAdult = QStringLiteral("Adult Cinema");

}  // namespace

// The server and the repositories live for the whole class, while each test calls open() for its
// own store, context and screen, so no test builds on what another one stored or selected.
class TestContentsController : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::LocalServer> m_server;
    std::unique_ptr<test::ScreenRepositories> m_repos;
    // Built on the services of m_repos and handed to the screen as a raw pointer, so it has to
    // outlive the screen and go before the repositories.
    std::unique_ptr<AppContext> m_context;
    // Owned by m_context and fetched again in each open(); a pointer kept from before that call is
    // stale.
    ContentBloc* m_bloc = nullptr;
    std::unique_ptr<ContentsController> m_screen;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
    // Numbers the data stores: the first open() uses "movies1", the next "movies2", so a stored
    // category order or resume list never reaches a later test.
    int m_playlist = 0;

    // A fresh data store and catalogue (the demo playlist), then a new
    // screen; `before` prepares the store before the screen reads it.
    void open(const std::function<void()>& before = {})
    {
        // The screen goes first because it works on the context, and the context goes before the
        // store under its services is switched.
        m_screen.reset();
        m_testers.clear();
        m_context.reset();
        QVERIFY(QCoro::waitFor(m_repos->storage.initDataStroage(QStringLiteral("movies%1").arg(++m_playlist))));
        appValues().isM3uPlaylist = true;
        if (before)
            before();
        // Created only after `before` has run, so values written there are in the store before the
        // bloc loads and the screen reads.
        m_context = std::make_unique<AppContext>(m_repos->services());
        m_bloc = m_context->contentBloc();
        QCoro::waitFor(m_bloc->loadContents(m_server->m3uUrl()));
        QCOMPARE(m_bloc->state().status, ContentProcessStatus::LOADED);
        // The tests index rows up to 3 directly and need several categories, so a nearly empty
        // catalogue stops here.
        QVERIFY(m_bloc->state().movies.size() >= 20);
        m_screen = std::make_unique<ContentsController>();
        // The testers are attached while the screen has no context yet, so they also check the
        // model signals of the first fill. A broken model rule is reported as a failure of the
        // running test.
        for (QAbstractItemModel* m :
             std::initializer_list<QAbstractItemModel*>{m_screen->categories(), m_screen->items()})
            m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
                m, QAbstractItemModelTester::FailureReportingMode::QtTest));
        m_screen->setContext(m_context.get());
    }

    QStringList categoryIds() const { return column(*m_screen->categories(), "categoryId"); }
    QStringList titles() const { return column(*m_screen->items(), "title"); }
    // Gives -1 for an id that is not listed, as with a hidden category or one narrowed away by a
    // search.
    int categoryRow(const QString& id) const { return int(categoryIds().indexOf(id)); }

    // The first listed item whose own category is (or is not) `category`.
    int itemRow(const QString& category, bool inIt = true) const
    {
        for (int i = 0; i < m_screen->items()->count(); ++i) {
            const ContentPtr c = m_screen->items()->at(i);
            // Titles that are adult by themselves are skipped in both modes, so whether the PIN is
            // asked for the returned row depends on its category alone.
            if ((c->categoryId() == category) == inIt && !ParentalGate::isAdult(c->title()))
                return i;
        }
        return -1;
    }

    // Counts the whole dialog stack, but only when a lock prompt is on top. A result of 1
    // therefore means that the prompt is the only open dialog; 0 means no dialog or another kind
    // on top.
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

    // Runs after each test, failed ones too. The dialog stack is shared by the process, so a
    // prompt left open would be counted by openLockPrompts() in the next test.
    void cleanup()
    {
        while (Dialogs::instance()->openCount() > 0)
            Dialogs::instance()->closeTop();
    }

    void cleanupTestCase()
    {
        m_screen.reset();
        m_testers.clear();
        m_context.reset();
        // Reset only after the screen and the context built on the services are gone.
        ServiceRegistry::instance().reset();
    }

    // The area opens on "all" with the first poster highlighted and its
    // picture handed on as the cover.
    void opensOnAllWithTheFirstPosterHighlighted()
    {
        open();
        // The three special entries fill rows 0 to 2, so the playlist's own categories start at
        // row 3; other tests rely on these numbers.
        QCOMPARE(categoryIds().mid(0, 3), QStringList({"continue-watching", "all", "favorites"}));
        QVERIFY(categoryIds().contains(kAdult));
        QCOMPARE(m_screen->selectedCategoryIndex(), 1);
        QCOMPARE(m_screen->items()->count(), m_bloc->state().movies.size());
        QCOMPARE(m_screen->selectedItemIndex(), 0);
        QCOMPARE(m_screen->selectedTitle(), m_screen->items()->at(0)->title().toString());
        // Attached after opening, so the cover sent for the first poster is not counted and one
        // highlight must give exactly one signal.
        QSignalSpy cover(m_screen.get(), &ContentsController::cover);
        m_screen->highlightItem(2);
        QCOMPARE(cover.size(), 1);
        QCOMPARE(cover.first().first().toString(), m_screen->items()->at(2)->icon().toString());
        QCOMPARE(m_screen->selectedPicture(), m_screen->items()->at(2)->icon().toString());
        // Six columns need both sides to be large enough: 1401 by 801 has them, but one pixel less
        // in width or in height gives five, however large the other side is.
        QCOMPARE(ContentsController::gridColumns(1401, 801), 6);
        QCOMPARE(ContentsController::gridColumns(1400, 900), 5);
        QCOMPARE(ContentsController::gridColumns(1600, 800), 5);
    }

    // Hidden categories never show; the stored order applies; a drag stores
    // the new order and chooses the entry at the drop position.
    void hiddenCategoriesOrderAndDrag()
    {
        open([this] {
            m_repos->storage.saveStringData(QStringLiteral("locked-movies"), QStringLiteral("Comedy"));
        });
        QVERIFY(!categoryIds().contains(QStringLiteral("Comedy")));
        const QStringList before = m_screen->categoryOrder();
        const int from = categoryRow(QStringLiteral("Action"));
        const int to = categoryRow(QStringLiteral("Drama"));
        // A drag downwards past the special rows: taking the entry out moves the ones after it up
        // by one, and it still has to end at row `to` itself.
        QVERIFY(from >= 3 && to > from);
        QVERIFY(!m_screen->canMoveCategory(2));
        m_screen->moveCategory(2, to);  // the special ones never move
        QCOMPARE(m_screen->categoryOrder(), before);
        m_screen->moveCategory(from, to);
        QCOMPARE(categoryIds().at(to), QStringLiteral("Action"));
        QCOMPARE(m_screen->selectedCategoryIndex(), to);
        const QString stored = m_repos->storage.getStringData(QStringLiteral("category-order-movie"));
        // The order is stored as category ids joined by commas. It includes hidden ids, so a
        // position in it is not a row of the visible list.
        QCOMPARE(stored, m_screen->categoryOrder().join(','));
        QVERIFY(stored.contains(QStringLiteral("Comedy")));  // hidden ones keep their place in the order
        // A new screen reads the stored order.
        m_screen = std::make_unique<ContentsController>();
        // Same context and store, new screen: the order can't come from the old controller's
        // memory.
        m_screen->setContext(m_context.get());
        QCOMPARE(categoryIds().at(to), QStringLiteral("Action"));
    }

    // Searching narrows categories and items; sort orders reorder the grid.
    void searchAndSort()
    {
        open();
        const QStringList all = titles();
        m_screen->setSortIndex(3);
        QStringList sorted = all;
        // Stable, so titles that differ only in case keep the order they had on opening, which the
        // grid must do as well.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const QString& a, const QString& b) { return a.toCaseFolded() < b.toCaseFolded(); });
        QCOMPARE(titles(), sorted);
        m_screen->setSortIndex(1);
        QCOMPARE(titles(), all);
        // The first word of a listed title, so at least one item matches; it is searched in
        // capitals to show that case does not matter.
        const QString word = all.first().section(' ', 0, 0).toLower();
        m_screen->search(word.toUpper());
        // The selected index is kept while it fits ("all" was index 1).
        QVERIFY(m_screen->categories()->count() >= 1);
        QCOMPARE(m_screen->selectedCategoryIndex(), m_screen->categories()->count() >= 2 ? 1 : 0);
        QVERIFY(!categoryIds().contains(QStringLiteral("all")));
        // A category found by its own title lists items whose titles lack the word; otherwise each
        // listed title must contain it.
        const bool categoryMatches = m_screen->selectedCategory()->title().toString().toLower().contains(word);
        QVERIFY(!titles().isEmpty());
        for (const QString& t : titles())
            QVERIFY2(categoryMatches || t.toLower().contains(word), qPrintable(t));
        // The bloc receives the search text later than the screen, and as typed, hence the wait
        // and the capitals.
        QTRY_COMPARE(m_bloc->state().secondSearchTitle, word.toUpper());
        // Clearing keeps the index, not the category: index 1 may be a matching category during
        // the search and "all" again afterwards.
        const int kept = m_screen->selectedCategoryIndex();
        m_screen->search(QString());
        QCOMPARE(m_screen->selectedCategoryIndex(), kept);
        QVERIFY(categoryIds().contains(QStringLiteral("all")));
    }

    // When opening asks for the PIN: the item's own title or own category is
    // adult, unless that very category was opened through the PIN prompt.
    void itemPinFollowsHowTheCategoryWasOpened_data()
    {
        // `setup` is a comma-separated list of steps to run before the item is opened; an empty
        // one stays on "all".
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("adultItem");
        QTest::addColumn<bool>("asks");
        QTest::newRow("adult category opened through the PIN") << "unlock" << true << false;
        QTest::newRow("adult category's item from all") << "" << true << true;
        QTest::newRow("adult category reached by a drop") << "drop" << true << true;
        // Choosing Action ends the unlock, and coming back by a drop does not renew it, so the
        // item asks again.
        QTest::newRow("unlock ended by another category") << "unlock,action,back" << true << true;
        QTest::newRow("harmless item in all") << "" << false << false;
    }
    void itemPinFollowsHowTheCategoryWasOpened()
    {
        QFETCH(QString, setup);
        QFETCH(bool, adultItem);
        QFETCH(bool, asks);
        open();
        for (const QString& step : setup.split(',', Qt::SkipEmptyParts)) {
            if (step == QLatin1String("unlock")) {
                m_screen->activateCategory(categoryRow(kAdult));
                QCOMPARE(openLockPrompts(), 1);
                // Answers the prompt as the right PIN would; the category is selected only now.
                Dialogs::instance()->unlock(Dialogs::instance()->topmostId());
                QCOMPARE(m_screen->selectedCategoryIndex(), categoryRow(kAdult));
            } else if (step == QLatin1String("drop")) {
                const int target = categoryRow(QStringLiteral("Action"));
                // A drop selects the moved category without a prompt, which is how an adult
                // category gets shown while still locked.
                m_screen->moveCategory(categoryRow(kAdult), target);
                QCOMPARE(openLockPrompts(), 0);
                QCOMPARE(m_screen->selectedCategory()->id().toString(), kAdult);
            } else if (step == QLatin1String("action")) {
                m_screen->activateCategory(categoryRow(QStringLiteral("Action")));
            } else if (step == QLatin1String("back")) {
                // Back to the adult category without a click: its kept index after a drop.
                m_screen->moveCategory(categoryRow(kAdult), categoryRow(QStringLiteral("Action")));
            }
        }
        // Looked up after the steps, since they change which category is listed and so the rows.
        const int row = itemRow(kAdult, adultItem);
        QVERIFY(row >= 0);
        QSignalSpy opened(m_screen.get(), &ContentsController::itemOpened);
        m_screen->openItem(row);
        QCOMPARE(openLockPrompts(), asks ? 1 : 0);
        if (asks) {
            // Cancel opens nothing; the right PIN opens it.
            Dialogs::instance()->answerNo(Dialogs::instance()->topmostId());
            QCOMPARE(opened.size(), 0);
            m_screen->openItem(row);
            Dialogs::instance()->unlock(Dialogs::instance()->topmostId());
        }
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().first().toString(), m_screen->items()->at(row)->id().toString());
    }

    // A refused PIN leaves the selection as it was.
    void adultCategoryAsksAndCancelKeepsTheSelection()
    {
        open();
        m_screen->activateCategory(categoryRow(kAdult));
        QCOMPARE(openLockPrompts(), 1);
        Dialogs::instance()->answerNo(Dialogs::instance()->topmostId());
        QCOMPARE(m_screen->selectedCategoryIndex(), 1);
        m_screen->activateCategory(categoryRow(QStringLiteral("Drama")));
        QCOMPARE(openLockPrompts(), 0);
        QCOMPARE(m_screen->selectedCategoryIndex(), categoryRow(QStringLiteral("Drama")));
        // Choosing a category puts the highlight back on its first item.
        QCOMPARE(m_screen->selectedItemIndex(), 0);
    }

    // The latest resumed movie leads "continue-watching" whatever the sort.
    void continueWatchingLeadsWithTheLatestResume()
    {
        open();
        const QString first = m_screen->items()->at(3)->id().toString();
        const QString second = m_screen->items()->at(1)->id().toString();
        QSignalSpy derived(m_screen.get(), &ContentsController::derived);
        // The movie added last is the latest, so `first` is added second and must lead the stored
        // text, newest first with two decimals: 0.2 becomes "0.20".
        m_bloc->addToContinueMovies(second, 0.2);
        m_bloc->addToContinueMovies(first, 0.45);
        QTRY_COMPARE(m_repos->storage.getStringData(QStringLiteral("continue-watch-movies")),
                     QStringLiteral("%1-0.45,%2-0.20,").arg(first, second));
        // The bloc saves and publishes the resumes later, so the category is opened only once its
        // state carries them.
        QTRY_COMPARE(m_bloc->state().status, ContentProcessStatus::WATCHED);
        m_screen->activateCategory(0);
        QCOMPARE(m_screen->selectedCategory()->id().toString(), QStringLiteral("continue-watching"));
        QCOMPARE(m_screen->items()->count(), 2);
        QCOMPARE(m_screen->items()->at(0)->id().toString(), first);
        const auto* items = m_screen->items();
        // Progress is given in whole tenths: 0.45 is 4.5 tenths watched and 5.5 left, shown as 4
        // and 5, so the two need not add up to 10.
        QCOMPARE(items->data(items->index(0), ContentGridModel::ProgressFilledRole).toInt(), 4);
        QCOMPARE(items->data(items->index(0), ContentGridModel::ProgressEmptyRole).toInt(), 5);
        for (int order = 0; order < 5; ++order) {
            m_screen->setSortIndex(order);
            QCOMPARE(m_screen->items()->at(0)->id().toString(), first);
        }
    }
};

QTEST_MAIN(TestContentsController)
#include "test_contents_controller.moc"
