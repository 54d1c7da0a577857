// The movies browser over 100,000 movies, the cached catalogue's data
// (bench/content_state/gen_cache_json.py):
//
//   derive/<input>   the browser's derivation alone for one user input:
//                    choosing a category, choosing a sort order, typing or
//                    erasing a search letter (median and worst per input)
//   redraw/<input>   the derivation, the grid model's new rows and the grid
//                    drawing them, up to the frame being swapped; the floor
//                    is a frame of the unchanged grid, measured in the same run
//   scroll           the "All" grid of 100,000 posters scrolled through 2,000
//                    posters, a quarter row per frame, posters loaded from the
//                    bundled server through the disk image cache: the longest
//                    time the UI thread spends on one step, and resident
//                    memory before and after
//
// Run under a display (xvfb-run -a) for the redraw and scroll figures.
#include "blocs/content/content_bloc.h"
#include "blocs/content/content_browser.h"
#include "contents/content_list_models.h"
#include "models/json_list_reader.h"
#include "repositories/content/catalogue_lists.h"
#include "repositories/content/personal_lists.h"
#include "repositories/content/provider_lists.h"
#include "shared/widgets/image_network_factory.h"
#include "support/local_server.h"
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QEventLoop>
#include <algorithm>
#include <cstdio>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace nv;

namespace {

test::LocalServer* g_server = nullptr;

QByteArray readCache(const char* name)
{
    QFile f(QStringLiteral(NV_BENCH_CACHE_DIR "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The cached movie lists as the catalogue loader builds them; every poster
// address is then pointed at the bundled server (the generated addresses
// lead nowhere from here).
const CatalogueLists& catalogue()
{
    static const CatalogueLists c = [] {
        CatalogueLists l;
        JsonListReader reader;
        const PersonalLists none;
        QByteArray cats = readCache("saved-movie-categories.json");
        QByteArray movies = readCache("saved-movies.json");
        l.movieCategories = provider::buildCategories(reader, cats, ContentsType::movie).value_or(CategoryList{});
        const ContentList parsed =
            provider::buildContents(reader, movies, ContentsType::movie, none).value_or(ContentList{});
        const QString base = g_server ? g_server->baseUrl() : QStringLiteral("http://127.0.0.1:9");
        l.movies.reserve(parsed.size());
        for (const ContentPtr& m : parsed) {
            ContentModel::Values v;
            v.id = m->id();
            v.categoryId = m->categoryId();
            v.title = m->title();
            v.icon = QStringLiteral("%1/images/poster/%2.jpg").arg(base, v.id);
            v.rating = m->rating();
            v.added = m->added();
            l.movies.append(ContentModel::create(v));
        }
        ContentBloc::dropEmptyCategories(l);
        return l;
    }();
    return c;
}

struct Step {
    int category;
    int order;
    const char* search;
};

// What a user does: each input kind as a sequence of steps from the
// previous one. "All" is index 1 (the heaviest list: every movie).
const std::vector<Step>& steps(int kind)
{
    static const std::vector<Step> category = {{1, 0, ""},  {3, 0, ""},   {0, 0, ""},  {10, 0, ""},
                                               {1, 0, ""},  {100, 0, ""}, {2, 0, ""},  {50, 0, ""}};
    static const std::vector<Step> sort = {{1, 1, ""}, {1, 2, ""}, {1, 3, ""}, {1, 4, ""}, {1, 0, ""}};
    static const std::vector<Step> search = {{0, 0, "s"},    {0, 0, "st"},  {0, 0, "sto"}, {0, 0, "stor"},
                                             {0, 0, "storm"}, {0, 0, "stor"}, {0, 0, "sto"}, {0, 0, "st"},
                                             {0, 0, "sta"},  {0, 0, "star"}, {1, 0, ""}};
    return kind == 0 ? category : kind == 1 ? sort : search;
}

const char* kindName(int kind) { return kind == 0 ? "category" : kind == 1 ? "sort" : "search"; }

ContentBrowser::Input inputFor(const Step& s)
{
    ContentBrowser::Input in;
    in.selectedIndex = s.category;
    in.order = contentOrderFromIndex(s.order);
    in.search = QString::fromLatin1(s.search);
    return in;
}

void putFigures(benchmark::State& state, std::vector<double>& ms, const char* prefix)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    state.counters[std::string(prefix) + "median_ms"] = ms[ms.size() / 2];
    state.counters[std::string(prefix) + "p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    state.counters[std::string(prefix) + "max_ms"] = ms.back();
}

void BM_Derive(benchmark::State& state)
{
    const int kind = int(state.range(0));
    state.SetLabel(kindName(kind));
    ContentBrowser browser;
    browser.setCatalogue(catalogue().movieCategories, catalogue().movies);
    std::vector<double> ms;
    size_t i = 0;
    for (auto _ : state) {
        const Step& s = steps(kind)[i++ % steps(kind).size()];
        QElapsedTimer t;
        t.start();
        // As the screen does it: the records' flags read again, then the lists.
        browser.setCatalogue(catalogue().movieCategories, catalogue().movies);
        const auto r = browser.derive(inputFor(s));
        benchmark::DoNotOptimize(r.rows.size());
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    state.counters["movies"] = double(catalogue().movies.size());
    putFigures(state, ms, "");
}
BENCHMARK(BM_Derive)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Indexing the catalogue for a browser that has none yet (what the first
// derivation over new lists costs), with the first derivation.
void BM_Index(benchmark::State& state)
{
    (void)catalogue();
    for (auto _ : state) {
        ContentBrowser browser;
        browser.setCatalogue(catalogue().movieCategories, catalogue().movies);
        const auto r = browser.derive(inputFor({1, 0, ""}));
        benchmark::DoNotOptimize(r.rows.size());
    }
    state.counters["movies"] = double(catalogue().movies.size());
}
BENCHMARK(BM_Index)->Unit(benchmark::kMillisecond);

// The grid as the browser draws it, in a window where it has six columns.
const char* kGridQml = R"(
import QtQuick
import Nuvarro
Item {
    width: 1600; height: 900
    GridView {
        objectName: "grid"
        x: 330; y: 90; width: 1260; height: 800
        model: gridModel
        cellWidth: width / 6
        cellHeight: (cellWidth - 10) / 0.6 + 10
        reuseItems: true
        cacheBuffer: 0
        clip: true
        delegate: ContentItem {
            width: GridView.view.cellWidth - 10
            height: GridView.view.cellHeight - 10
            selected: index === 0
        }
    }
}
)";

struct Rig {
    QTemporaryDir cacheDir;
    ContentBrowser browser;
    ContentGridModel model;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> view;
    std::unique_ptr<QQuickItem> root;
    QQuickItem* grid = nullptr;
    bool swapped = false;
    // Where a frame's time goes (basic render loop: all on this thread):
    // the frame's start (polish), sync begun, sync ended, render ended.
    QElapsedTimer clock;
    qint64 syncStart = 0, syncEnd = 0, renderEnd = 0, swapEnd = 0;

    bool open(QString* error)
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        // Posters come through the disk cache, as in the application.
        engine.setNetworkAccessManagerFactory(new ImageNetworkFactory(cacheDir.path()));
        engine.rootContext()->setContextProperty(QStringLiteral("gridModel"), &model);
        QQmlComponent component(&engine);
        component.setData(QByteArray(kGridQml), QUrl(QStringLiteral("qrc:/bench/Grid.qml")));
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!root) {
            *error = component.errorString();
            return false;
        }
        grid = root->findChild<QQuickItem*>(QStringLiteral("grid"));
        view = std::make_unique<QQuickWindow>();
        root->setParentItem(view->contentItem());
        view->resize(1600, 900);
        view->show();
        QObject::connect(view.get(), &QQuickWindow::frameSwapped, [this] {
            swapped = true;
            swapEnd = clock.nsecsElapsed();
        });
        clock.start();
        QObject::connect(view.get(), &QQuickWindow::beforeSynchronizing, [this] { syncStart = clock.nsecsElapsed(); });
        QObject::connect(view.get(), &QQuickWindow::afterSynchronizing, [this] { syncEnd = clock.nsecsElapsed(); });
        QObject::connect(view.get(), &QQuickWindow::afterRendering, [this] { renderEnd = clock.nsecsElapsed(); });
        return true;
    }
    // Asks for a frame and waits until it is on screen, in an event loop:
    // processEvents() alone never runs deferred deletions, and the picture
    // loader hands its finished and cancelled replies (each with a decoded
    // poster and, once drawn, its texture) to deleteLater().
    void waitFrame()
    {
        swapped = false;
        QEventLoop loop;
        QObject::connect(view.get(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        view->update();
        if (!swapped)
            loop.exec();
    }
};

// state.range(0): the input kind; range(1) = 1: a frame of the unchanged grid (the floor).
void BM_Redraw(benchmark::State& state)
{
    const int kind = int(state.range(0));
    const bool frameOnly = state.range(1) == 1;
    state.SetLabel(std::string(kindName(kind)) + (frameOnly ? " floor" : ""));
    Rig rig;
    QString error;
    if (!rig.open(&error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    rig.browser.setCatalogue(catalogue().movieCategories, catalogue().movies);
    auto r = rig.browser.derive(inputFor({1, 0, ""}));
    rig.model.setRows(rig.browser.catalogueItems(), std::move(r.rows));
    rig.waitFrame();
    rig.waitFrame();
    std::vector<double> ms;
    std::vector<double> deriveMs;
    size_t i = 0;
    for (auto _ : state) {
        const Step& s = steps(kind)[i++ % steps(kind).size()];
        QElapsedTimer t;
        t.start();
        if (!frameOnly) {
            rig.browser.setCatalogue(catalogue().movieCategories, catalogue().movies);
            auto next = rig.browser.derive(inputFor(s));
            deriveMs.push_back(double(t.nsecsElapsed()) / 1e6);
            rig.model.setRows(rig.browser.catalogueItems(), std::move(next.rows));
        }
        rig.waitFrame();
        const double elapsed = double(t.nsecsElapsed()) / 1e9;
        state.SetIterationTime(elapsed);
        ms.push_back(elapsed * 1000);
    }
    putFigures(state, ms, "input_to_frame_");
    putFigures(state, deriveMs, "derive_");
}
BENCHMARK(BM_Redraw)
    ->Args({0, 1})->Args({0, 0})->Args({1, 0})->Args({2, 0})
    ->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

double residentMiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// Scrolls "All" through 2,000 posters (about 333 rows of six), a quarter
// row per step; each step is one frame. The step time is what the UI
// thread spends on it (moving the view, making and reusing tiles, drawing,
// with the basic render loop drawing on this thread too).
void BM_Scroll(benchmark::State& state)
{
    Rig rig;
    QString error;
    if (!g_server || !rig.open(&error)) {
        state.SkipWithError(g_server ? qPrintable(error) : "the bundled server did not start");
        return;
    }
    rig.browser.setCatalogue(catalogue().movieCategories, catalogue().movies);
    auto r = rig.browser.derive(inputFor({1, 0, ""}));
    rig.model.setRows(rig.browser.catalogueItems(), std::move(r.rows));
    rig.waitFrame();
    rig.waitFrame();
    const double rowHeight = rig.grid->property("cellHeight").toDouble();
    const int rows = 2000 / 6;
    std::vector<double> stepMs;
    std::vector<double> moveMs, polishMs, syncMs, renderMs, swapMs;
    std::vector<double> floorMs;
    double rssBefore = 0;
    double rssAfter = 0;
    std::vector<double> emptyMs;
    for (auto _ : state) {
        // What any frame of this window costs: the grid hidden.
        rig.grid->setVisible(false);
        rig.waitFrame();
        for (int k = 0; k < 20; ++k) {
            QElapsedTimer t;
            t.start();
            rig.waitFrame();
            emptyMs.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        rig.grid->setVisible(true);
        rig.grid->setProperty("contentY", 0.0);
        rig.waitFrame();
        for (int k = 0; k < 20; ++k) {  // the floor: frames of a grid that does not move
            QElapsedTimer t;
            t.start();
            rig.waitFrame();
            floorMs.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        rssBefore = residentMiB();
        for (int k = 1; k <= rows * 4; ++k) {
            QElapsedTimer t;
            t.start();
            const qint64 start = rig.clock.nsecsElapsed();
            rig.grid->setProperty("contentY", rowHeight * k / 4.0);
            const qint64 moved = rig.clock.nsecsElapsed();
            rig.waitFrame();
            stepMs.push_back(double(t.nsecsElapsed()) / 1e6);
            moveMs.push_back(double(moved - start) / 1e6);
            polishMs.push_back(double(rig.syncStart - moved) / 1e6);
            syncMs.push_back(double(rig.syncEnd - rig.syncStart) / 1e6);
            renderMs.push_back(double(rig.renderEnd - rig.syncEnd) / 1e6);
            swapMs.push_back(double(rig.swapEnd - rig.renderEnd) / 1e6);
            if (qEnvironmentVariableIsSet("NV_BENCH_SLOW_STEPS") && stepMs.back() > 16.0)
                std::fprintf(stderr, "slow step %d: %.1f ms (move %.1f polish %.1f sync %.1f render %.1f swap %.1f)\n", k,
                             stepMs.back(), moveMs.back(), polishMs.back(), syncMs.back(), renderMs.back(),
                             swapMs.back());
        }
        // Let the posters still in flight land before measuring memory.
        QEventLoop settle;
        QTimer::singleShot(2000, &settle, &QEventLoop::quit);
        settle.exec();
        rssAfter = residentMiB();
    }
    state.counters["rss_before_MiB"] = rssBefore;
    state.counters["rss_after_2000_posters_MiB"] = rssAfter;
    putFigures(state, emptyMs, "empty_frame_");
    putFigures(state, floorMs, "floor_frame_");
    putFigures(state, stepMs, "step_");
    // The step's parts: moving the view (tiles made and rebound), the
    // frame's polish, sync (textures, nodes), render and swap.
    putFigures(state, moveMs, "part_move_");
    putFigures(state, polishMs, "part_polish_");
    putFigures(state, syncMs, "part_sync_");
    putFigures(state, renderMs, "part_render_");
    putFigures(state, swapMs, "part_swap_");
    const auto over = std::count_if(stepMs.begin(), stepMs.end(), [](double v) { return v > 16.0; });
    state.counters["steps"] = double(stepMs.size());
    state.counters["steps_over_16ms"] = double(over);
}
BENCHMARK(BM_Scroll)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // One render loop on this thread, so that a swapped frame is a finished frame.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    test::LocalServer::Options o;
    o.media = true;
    test::LocalServer server(o);
    if (server.isRunning())
        g_server = &server;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_server = nullptr;
    return 0;
}
