// The movies screen of the real application, input to drawn frame, against
// the bundled server with a provider account of 100,000 movies (the server's
// generated catalogue at --catalogue-size, posters from its /images/poster/):
//
//   open      the Movies menu entry clicked on the home screen, to the first
//             frame that shows the poster grid with its tiles ("open_first":
//             the process's first, which also indexes the catalogue)
//   search    each letter of a word typed into the search field (the first
//             one included), to the first frame drawn after the grid took the
//             narrowed list; then each letter erased again
//   scroll    the "All" grid scrolled through 2,000 posters, a quarter row a
//             step, posters loading from the server: each step to its frame
//   floor     a frame of the unchanged screen, in the same run
//
// Each figure is the wall time from the input (sent to the window as the
// user's mouse or key would be, or the view moved) to the swap of the frame
// that shows its result: the event's handling, the derivation, the model
// changes, delegate creation, polish, sync and render all count.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/contents-app/bench_contents_app [runs]
//   taskset -c 0,1 xvfb-run ...   (the scroll goal is for 2 cores)
//
// Prints one JSON object: medians and worst of each, steps over 16 ms, and
// the ratios of each median to its goal (open 150 ms, a letter 50 ms).
#include "blocs/content/content_bloc.h"
#include "contents/contents_controller.h"
#include "main/app_main.h"
#include "qt_window_shell.h"
#include "shared/config/service_registry.h"
#include "support/local_server.h"
#include "support/window_capture.h"
#include "views/app/app_context.h"
#include "views/app/app_controller.h"
#include <QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QEventLoop>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

using namespace nv;

namespace {

constexpr int kMovies = 100000;

QQuickWindow* window() { return test::appWindow(qmlEngine()); }
AppContext* context() { return AppContext::of(qmlEngine()); }

// Frames as the render loop makes them: a sequence number taken when the
// scene is synchronised (the GUI thread waits meanwhile, or is the thread),
// and the time that frame was swapped. Lives for the whole process: the
// render thread may still report after the window is gone.
struct Frames {
    std::atomic<int> synced{0};
    std::atomic<int> swappedSeq{0};
    std::atomic<qint64> swappedNs{0};
    QElapsedTimer clock;
    int currentSeq = 0;  // written and read on the render thread only

    void attach(QQuickWindow* w)
    {
        clock.start();
        QObject::connect(w, &QQuickWindow::beforeSynchronizing, w,
                         [this] { currentSeq = ++synced; }, Qt::DirectConnection);
        QObject::connect(w, &QQuickWindow::frameSwapped, w, [this] {
            swappedNs = clock.nsecsElapsed();
            swappedSeq = currentSeq;
        }, Qt::DirectConnection);
    }
    qint64 now() const { return clock.nsecsElapsed(); }
    // Milliseconds from `startNs` to the swap of the first frame synchronised
    // after `afterSeq`; -1 when none came in time.
    double waitAfter(int afterSeq, qint64 startNs, int timeoutMs = 10000)
    {
        QElapsedTimer t;
        t.start();
        window()->update();
        // In an event loop: processEvents() alone never runs deferred
        // deletions (the picture loader's finished replies, each holding a
        // decoded poster), which would pile up over a long scroll.
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (swappedSeq.load() > afterSeq || t.elapsed() > timeoutMs)
                loop.quit();
        });
        poll.setTimerType(Qt::PreciseTimer);
        poll.start(1);
        if (swappedSeq.load() <= afterSeq)
            loop.exec();
        if (swappedSeq.load() <= afterSeq)
            return -1;
        return double(swappedNs.load() - startNs) / 1e6;
    }
    // A frame of the screen as it is.
    double floor()
    {
        const qint64 t0 = now();
        return waitAfter(synced.load(), t0);
    }
};
Frames g_frames;

void collect(QObject* o, QSet<QObject*>& seen, QList<QObject*>& out) { test::collectObjects(o, seen, out); }

template <typename T>
T* find(const QString& name = {})
{
    QSet<QObject*> seen;
    QList<QObject*> all;
    collect(window(), seen, all);
    for (QObject* o : all) {
        auto* t = qobject_cast<T*>(o);
        if (!t || (!name.isEmpty() && o->objectName() != name))
            continue;
        if (auto* i = qobject_cast<QQuickItem*>(o); i && !i->isVisible())
            continue;
        return t;
    }
    return nullptr;
}

QQuickItem* tile(QQuickItem* grid, int row)
{
    QQuickItem* item = nullptr;
    QMetaObject::invokeMethod(grid, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
    return item;
}

struct Figures {
    std::vector<double> ms;
    void add(double v)
    {
        if (v >= 0)
            ms.push_back(v);
    }
    double median() const
    {
        if (ms.empty())
            return -1;
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }
    double max() const { return ms.empty() ? -1 : *std::max_element(ms.begin(), ms.end()); }
    int over(double limit) const { return int(std::count_if(ms.begin(), ms.end(), [&](double v) { return v > limit; })); }
    QJsonObject json(double goal = 0) const
    {
        QJsonObject o{{QStringLiteral("n"), int(ms.size())},
                      {QStringLiteral("median_ms"), median()},
                      {QStringLiteral("max_ms"), max()}};
        QJsonArray all;
        for (double v : ms)
            all.append(std::round(v * 10) / 10);
        if (ms.size() <= 40)
            o.insert(QStringLiteral("each_ms"), all);
        if (goal > 0) {
            o.insert(QStringLiteral("goal_ms"), goal);
            o.insert(QStringLiteral("median_to_goal"), median() / goal);
            o.insert(QStringLiteral("max_to_goal"), max() / goal);
        }
        return o;
    }
};

// Home, then Movies: click to the first frame with the grid's tiles.
double openMovies()
{
    QQuickItem* home = find<QQuickItem>(QStringLiteral("menuEntry_home"));
    if (home) {
        test::clickAtRest(home);
        (void)QTest::qWaitFor([] { return !find<QQuickItem>(QStringLiteral("contentGrid")); }, 10000);
    }
    QQuickItem* entry = find<QQuickItem>(QStringLiteral("menuEntry_movies"));
    if (!entry)
        return -1;
    test::waitForRest(entry);
    test::waitForFrame(window());
    const QPoint p = entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2)).toPoint();
    QTest::mouseMove(window(), p);
    test::waitForFrame(window());
    QTest::mousePress(window(), Qt::LeftButton, {}, p);
    const qint64 t0 = g_frames.now();
    const int seq0 = g_frames.synced.load();
    QTest::mouseRelease(window(), Qt::LeftButton, {}, p);
    // Until the grid with its first tile exists; the frame synchronised after that draws it.
    QQuickItem* grid = nullptr;
    QElapsedTimer t;
    t.start();
    int seq = seq0;
    for (;;) {
        if (!grid)
            grid = find<QQuickItem>(QStringLiteral("contentGrid"));
        if (grid && grid->property("count").toInt() > 0 && tile(grid, 0)) {
            break;
        }
        seq = g_frames.synced.load();
        if (t.elapsed() > 20000)
            return -1;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    // Tiles made during the polish of frame `seq + 1` are drawn by it; tiles
    // made between frames by the next one. Either way: the first frame after `seq`.
    return g_frames.waitAfter(seq, t0);
}

// Types `word` into the search field letter by letter, then erases it.
void searchWord(const QString& word, Figures& typed, Figures& firstLetter, Figures& erased, Figures& handled)
{
    auto* controller = find<ContentsController>();
    QQuickItem* field = find<QQuickItem>(QStringLiteral("searchField"));
    if (!controller || !field)
        return;
    test::clickAtRest(field);
    (void)QTest::qWaitFor([field] { return field->hasActiveFocus(); }, 5000);
    test::waitForFrame(window());
    test::waitForFrame(window());
    QString text;
    for (int i = 0; i < word.size(); ++i) {
        const char ch = word.at(i).toLatin1();
        const qint64 t0 = g_frames.now();
        QTest::keyClick(window(), ch);
        handled.add(double(g_frames.now() - t0) / 1e6);
        text += QLatin1Char(ch);
        const int seq = g_frames.synced.load();
        if (controller->searchText() != text)
            (void)QTest::qWaitFor([&] { return controller->searchText() == text; }, 5000);
        const double ms = g_frames.waitAfter(seq, t0);
        (i == 0 ? firstLetter : typed).add(ms);
        // A user types a few letters a second: the next one comes after a pause.
        QTest::qWait(250);
    }
    for (int i = 0; i < word.size(); ++i) {
        const qint64 t0 = g_frames.now();
        QTest::keyClick(window(), Qt::Key_Backspace);
        text.chop(1);
        const int seq = g_frames.synced.load();
        if (controller->searchText() != text)
            (void)QTest::qWaitFor([&] { return controller->searchText() == text; }, 5000);
        erased.add(g_frames.waitAfter(seq, t0));
        QTest::qWait(250);
    }
}

void scroll(int posters, Figures& steps, Figures& floor)
{
    QQuickItem* grid = find<QQuickItem>(QStringLiteral("contentGrid"));
    if (!grid)
        return;
    const double rowHeight = grid->property("cellHeight").toDouble();
    const int columns = std::max(1, grid->property("columns").toInt());
    grid->setProperty("contentY", grid->property("originY").toDouble());
    test::waitForFrame(window());
    for (int k = 0; k < 20; ++k)
        floor.add(g_frames.floor());
    const double top = grid->property("originY").toDouble();
    for (int k = 1; k <= posters / columns * 4; ++k) {
        const qint64 t0 = g_frames.now();
        grid->setProperty("contentY", top + rowHeight * k / 4.0);
        const int seq = g_frames.synced.load();
        steps.add(g_frames.waitAfter(seq, t0));
    }
}

double residentMiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    // "open" as the second argument: only the menu clicks (for a profiler).
    const bool openOnly = argc > 2 && qstrcmp(argv[2], "open") == 0;
    prepareProcess();
    QTemporaryDir home;
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("LANG", "en_US.UTF-8");
    qputenv("NV_FORCE_NULL_AUDIO", "1");
    QGuiApplication app(argc, argv);

    test::LocalServer server({.args = {QStringLiteral("--catalogue-size"), QString::number(kMovies)}});
    if (!server.isRunning()) {
        std::fprintf(stderr, "the bundled server did not start: %s\n", server.log().constData());
        return 2;
    }
    // The program reads its environment file beside itself.
    QFile env(QCoreApplication::applicationDirPath() + QStringLiteral("/.env"));
    if (!env.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 2;
    env.write(QStringLiteral("API_URL=%1\nTMDB_KEY=%2\nAPP_VERSION=1.0.0+1\nTMDB_API_URL=%3\nTMDB_IMAGE_URL=%4\n")
                  .arg(server.apiUrl(), QString::fromLatin1(test::LocalServer::kTmdbKey), server.tmdbApiUrl(),
                       server.tmdbImageUrl())
                  .toUtf8());
    env.close();

    auto shell = std::make_unique<QtWindowShell>();
    if (QCoro::waitFor(startApplication(*shell)) != 0 || !window()) {
        std::fprintf(stderr, "the application did not start\n");
        return 2;
    }
    (void)QTest::qWaitForWindowExposed(window());
    context()->app()->setExitHandler([](int) {});
    g_frames.attach(window());
    ContentBloc* bloc = context()->contentBloc();
    if (!QTest::qWaitFor([&] { return find<QQuickItem>(QStringLiteral("homeScreen"))
                                      && bloc->state().status == ContentProcessStatus::LOADED; },
                         180000)
        || bloc->state().movies.size() < kMovies) {
        std::fprintf(stderr, "the catalogue did not load (%d movies)\n", int(bloc->state().movies.size()));
        return 2;
    }
    // The home screen settled (its first pictures, the backdrop).
    QTest::qWait(2000);

    Figures handled;  // a letter's key event handled (derivation, models, tiles rebound), before its frame
    Figures openFirst, open, firstLetter, letters, erased, steps, floor;
    const QString word = QStringLiteral("night");
    // The first open and search of the process warm up caches (compiled
    // QML, fonts, glyphs); each run after counts.
    for (int run = 0; run <= runs; ++run) {
        const double ms = openMovies();
        Figures warm, warmFirst, warmErased, warmHandled;
        if (run == 0) {
            // The first open of the process also indexes the catalogue.
            openFirst.add(ms);
            searchWord(word, warm, warmFirst, warmErased, warmHandled);
            continue;
        }
        open.add(ms);
        floor.add(g_frames.floor());
        if (!openOnly)
            searchWord(word, letters, firstLetter, erased, handled);
    }
    openMovies();
    const double rssBefore = residentMiB();
    if (!openOnly)
        scroll(2000, steps, floor);
    const double rssAfter = residentMiB();

    Figures allLetters;
    allLetters.ms = letters.ms;
    allLetters.ms.insert(allLetters.ms.end(), firstLetter.ms.begin(), firstLetter.ms.end());
    QJsonObject out{
        {QStringLiteral("movies"), int(bloc->state().movies.size())},
        {QStringLiteral("runs"), runs},
        {QStringLiteral("window"), QStringLiteral("%1x%2").arg(window()->width()).arg(window()->height())},
        {QStringLiteral("render_loop"), QString::fromLatin1(qgetenv("QSG_RENDER_LOOP"))},
        {QStringLiteral("floor_frame"), floor.json()},
        {QStringLiteral("open_first"), openFirst.json(150)},
        {QStringLiteral("open"), open.json(150)},
        {QStringLiteral("search_first_letter"), firstLetter.json(50)},
        {QStringLiteral("search_next_letters"), letters.json(50)},
        {QStringLiteral("search_every_letter"), allLetters.json(50)},
        {QStringLiteral("search_erase"), erased.json(50)},
        {QStringLiteral("search_letter_handled"), handled.json()},
        {QStringLiteral("scroll"),
         QJsonObject{{QStringLiteral("steps"), int(steps.ms.size())},
                     {QStringLiteral("median_ms"), steps.median()},
                     {QStringLiteral("max_ms"), steps.max()},
                     {QStringLiteral("steps_over_16ms"), steps.over(16.0)},
                     {QStringLiteral("share_over_16ms"), steps.ms.empty() ? -1 : double(steps.over(16.0)) / steps.ms.size()},
                     {QStringLiteral("rss_before_MiB"), rssBefore},
                     {QStringLiteral("rss_after_MiB"), rssAfter}}},
    };
    std::printf("%s\n", QJsonDocument(out).toJson(QJsonDocument::Indented).constData());
    std::fflush(stdout);

    test::releaseEngine(qmlEngine());
    ServiceRegistry::instance().reset();
    shell.reset();
    return 0;
}
