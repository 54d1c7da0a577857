// Typing into the live screen's search over 20,000 channels.
//
//   filter    the title filter alone (the floor: finding the matching names)
//   rebuild   the screen's list step: filter, categories of the matches, the
//             channels of the selected category
//   reset     rebuild plus the list model's reset
//   redraw    reset plus the list view drawing its new rows (QQuickView with
//             the screen's own ChannelItem rows), up to the frame being swapped;
//             also while a guide import (2,000 channels x 10 days, about
//             510,000 programmes) runs on the guide service's worker thread
//
// Each keystroke extends (or shortens) the text like a user typing and
// erasing, so the filter narrows or falls back as it does on screen.
// Run under a display (xvfb-run -a) for the redraw figures.
#include "channels/channel_list_builder.h"
#include "channels/channel_list_models.h"
#include "guide/guide_service.h"
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <memory>

using namespace nv;

namespace {

constexpr int kChannels = 20000;
constexpr int kCategories = 400;

struct Catalogue {
    CategoryList categories;
    ChannelList channels;
};

// Deterministic names in the shape of provider channel lists ("UK: Night
// Stone HD 12"), about 12 % with letters outside ASCII.
const Catalogue& catalogue()
{
    static const Catalogue c = [] {
        static const char* words[] = {"night", "day", "river", "stone", "last", "first", "black", "white", "red",
                                      "blue", "golden", "silent", "city", "house", "road", "king", "queen", "war",
                                      "love", "life", "star", "moon", "sun", "storm", "fire", "ice", "shadow",
                                      "light", "dream", "world", "heart", "sport", "news", "movie", "kids", "music"};
        static const char* intl[] = {"Café", "Größe", "Señor", "Łódź", "Ночь", "Город", "Κόσμος", "東京", "İstanbul"};
        static const char* prefixes[] = {"UK", "US", "DE", "FR", "ES", "IT", "PL", "RU", "GR", "TR"};
        QRandomGenerator rnd(20240601);
        auto word = [&] {
            QString w = QString::fromLatin1(words[rnd.bounded(int(std::size(words)))]);
            w[0] = w[0].toUpper();
            return w;
        };
        Catalogue out;
        out.categories = {CategoryModel::create("recent", "Recently Viewed"), CategoryModel::create("all", "ALL"),
                          CategoryModel::create("favorites", "Favorites")};
        for (int i = 0; i < kCategories; ++i)
            out.categories.append(CategoryModel::create(QString::number(i + 1),
                                                        QStringLiteral("%1 | %2 %3")
                                                            .arg(QString::fromLatin1(prefixes[i % 10]), word(), word())));
        out.channels.reserve(kChannels);
        for (int i = 0; i < kChannels; ++i) {
            QStringList parts;
            const int n = 1 + rnd.bounded(3);
            for (int k = 0; k < n; ++k)
                parts << word();
            if (rnd.bounded(100) < 12)
                parts[rnd.bounded(n)] = QString::fromUtf8(intl[rnd.bounded(int(std::size(intl)))]);
            ChannelModel::Values v;
            v.id = QString::number(i + 1);
            v.name = QStringLiteral("%1: %2 %3").arg(QString::fromLatin1(prefixes[i % 10]), parts.join(u' '),
                                                      rnd.bounded(3) == 0 ? QStringLiteral("HD") : QString::number(i % 50));
            v.categoryId = QString::number(1 + rnd.bounded(kCategories));
            out.channels.append(ChannelModel::create(v));
        }
        return out;
    }();
    return c;
}

// A user typing "storm", erasing back to "st" and typing "ar".
const QStringList& keystrokes()
{
    static const QStringList k = {"s", "st", "sto", "stor", "storm", "stor", "sto", "st", "sta", "star", ""};
    return k;
}

void BM_Filter(benchmark::State& state)
{
    TitleFilter filter;
    for (const ChannelPtr& c : catalogue().channels)
        filter.append(c->name().u8());
    filter.finish();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(filter.filter(keystrokes()[i++ % keystrokes().size()]).size());
    }
}
BENCHMARK(BM_Filter)->Unit(benchmark::kMicrosecond);

void BM_Rebuild(benchmark::State& state)
{
    ChannelListBuilder builder;
    builder.setCatalogue(catalogue().categories, catalogue().channels);
    ChannelListBuilder::Settings settings;
    size_t i = 0;
    for (auto _ : state) {
        const QString& text = keystrokes()[i++ % keystrokes().size()];
        const auto r = builder.build(text, text.isEmpty() ? 1 : 0, settings);
        benchmark::DoNotOptimize(r.channels.size());
    }
}
BENCHMARK(BM_Rebuild)->Unit(benchmark::kMicrosecond);

// The first category of a search is usually small; the "all" list while the
// box is empty holds every channel, which is the heaviest reset.
void BM_RebuildAndReset(benchmark::State& state)
{
    ChannelListBuilder builder;
    builder.setCatalogue(catalogue().categories, catalogue().channels);
    ChannelListBuilder::Settings settings;
    ChannelListModel model;
    ChannelCategoryListModel categories;
    size_t i = 0;
    for (auto _ : state) {
        const QString& text = keystrokes()[i++ % keystrokes().size()];
        const auto r = builder.build(text, text.isEmpty() ? 1 : 0, settings);
        categories.setCategories(r.categories, r.counts);
        model.setChannels(r.channels);
    }
}
BENCHMARK(BM_RebuildAndReset)->Unit(benchmark::kMicrosecond);

// The rows as the screen draws them, in a window of the screen's size.
const char* kListQml = R"(
import QtQuick
import Nuvarro
Item {
    width: 1300; height: 800
    ListView {
        objectName: "list"
        x: 260; width: 390; height: 700
        model: channelModel
        reuseItems: true
        delegate: ChannelItem {
            required property int index
            width: ListView.view.width
            isSelected: index === 0
        }
    }
}
)";

// A guide of 2,000 channels x 10 days in a file, and a playlist naming every
// channel by its guide id; made once, the same bytes every run.
constexpr qint64 kGuideStart = 1798761600;  // 2027-01-01 00:00 UTC

struct GeneratedGuide {
    QTemporaryDir dir;
    nv::guide::PlaylistGuideInput input;
};

const GeneratedGuide& generatedGuide()
{
    static const GeneratedGuide* g = [] {
        auto* out = new GeneratedGuide;
        const QString path = out->dir.filePath(QStringLiteral("guide.xml"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return out;
        auto stamp = [](qint64 t) {
            return QDateTime::fromSecsSinceEpoch(t, QTimeZone::utc()).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1()
                   + " +0000";
        };
        static const char* words[] = {"Morning", "News", "Match", "Weather", "Kids", "Movie", "Night", "Show",
                                      "Live", "Sport", "Music", "Cooking", "Travel", "History", "Science"};
        QRandomGenerator rnd(21);
        QByteArray chunk = "<?xml version=\"1.0\"?>\n<tv>\n";
        for (int c = 0; c < 2000; ++c) {
            const QByteArray id = "ch" + QByteArray::number(c) + ".bench";
            chunk += "<channel id=\"" + id + "\"><display-name>Channel " + QByteArray::number(c) + "</display-name></channel>\n";
            out->input.channels << nv::guide::PlaylistChannel{QString::number(c), QStringLiteral("Channel %1").arg(c),
                                                              QString::fromLatin1(id), {}, {}};
        }
        for (int c = 0; c < 2000; ++c) {
            const QByteArray id = "ch" + QByteArray::number(c) + ".bench";
            for (qint64 t = kGuideStart; t < kGuideStart + 10 * 86400;) {
                const qint64 length = 1800 + 1800 * qint64(rnd.bounded(3));
                chunk += "<programme start=\"" + stamp(t) + "\" stop=\"" + stamp(t + length) + "\" channel=\"" + id
                         + "\"><title>" + words[rnd.bounded(int(std::size(words)))] + " " + QByteArray::number(t % 97)
                         + "</title><desc>A programme of the generated guide, long enough to be a description.</desc>"
                           "</programme>\n";
                t += length;
            }
            if (chunk.size() > (1 << 20)) {
                f.write(chunk);
                chunk.clear();
            }
        }
        chunk += "</tv>\n";
        f.write(chunk);
        out->input.sources = {path};
        return out;
    }();
    return *g;
}

struct RedrawRig {
    ChannelListBuilder builder;
    ChannelListModel model;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> view;
    std::unique_ptr<QQuickItem> root;
    bool swapped = false;
};

// state.range(0): 0 = a keystroke (rebuild, reset, frame), 1 = a frame of the
// unchanged list (the floor: what drawing the window costs by itself), 2 = a
// keystroke while a guide import runs (started again whenever one ends).
void BM_Redraw(benchmark::State& state)
{
    const bool frameOnly = state.range(0) == 1;
    const bool importing = state.range(0) == 2;
    QTemporaryDir guideDir;
    nv::guide::GuideService guide;
    if (importing) {
        if (generatedGuide().input.sources.isEmpty()) {
            state.SkipWithError("cannot write the generated guide");
            return;
        }
        guide.setClock([] { return kGuideStart + 3 * 86400; });
        guide.openDatabase(guideDir.filePath(QStringLiteral("guide.sqlite")));
    }
    qint64 duringImport = 0, imports = 0, iterations = 0;
    RedrawRig rig;
    rig.builder.setCatalogue(catalogue().categories, catalogue().channels);
    rig.engine.addImportPath(QStringLiteral("qrc:/"));
    rig.engine.rootContext()->setContextProperty(QStringLiteral("channelModel"), &rig.model);
    QQmlComponent component(&rig.engine);
    component.setData(QByteArray(kListQml), QUrl(QStringLiteral("qrc:/bench/List.qml")));
    rig.root.reset(qobject_cast<QQuickItem*>(component.create()));
    if (!rig.root) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    rig.view = std::make_unique<QQuickWindow>();
    rig.root->setParentItem(rig.view->contentItem());
    rig.view->resize(1300, 800);
    rig.view->show();
    QObject::connect(rig.view.get(), &QQuickWindow::frameSwapped, [&rig] { rig.swapped = true; });
    auto waitFrame = [&rig] {
        rig.swapped = false;
        rig.view->update();
        QElapsedTimer guard;
        guard.start();
        while (!rig.swapped && guard.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    ChannelListBuilder::Settings settings;
    auto r = rig.builder.build(QString(), 1, settings);
    rig.model.setChannels(r.channels);
    waitFrame();
    waitFrame();
    size_t i = 0;
    double buildSeconds = 0;
    for (auto _ : state) {
        if (importing && !guide.isImporting()) {
            guide.refresh(generatedGuide().input);
            ++imports;
        }
        ++iterations;
        const QString& text = keystrokes()[i++ % keystrokes().size()];
        QElapsedTimer t;
        t.start();
        if (!frameOnly)
            r = rig.builder.build(text, text.isEmpty() ? 1 : 0, settings);
        buildSeconds += double(t.nsecsElapsed()) / 1e9;
        // From the filter result to the redrawn list.
        t.restart();
        if (!frameOnly)
            rig.model.setChannels(r.channels);
        waitFrame();
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        if (importing && guide.isImporting())
            ++duringImport;
    }
    state.counters["rebuild_ms"] = benchmark::Counter(buildSeconds * 1000, benchmark::Counter::kAvgIterations);
    if (importing) {
        // Keystrokes that ended with the import still running, and imports started.
        state.counters["during_import"] = double(duringImport) / double(std::max<qint64>(iterations, 1));
        state.counters["imports"] = double(imports);
        QElapsedTimer guard;
        guard.start();
        while (guide.isImporting() && guard.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}
BENCHMARK(BM_Redraw)->Arg(1)->Arg(0)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace

int main(int argc, char** argv)
{
    // One render loop on this thread, so that a swapped frame is a finished frame.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
