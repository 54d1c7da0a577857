// The TV guide grid over a playlist of 20,000 channels with 14 days of guide
// (the bundled server's generated guide, the guide benchmark's data, about
// 7 million programmes, imported once through the guide service and kept in
// NV_BENCH_DATA for the next runs).
//
//   open      creating the grid (its controller and view, 1920x1080) to the
//             first frame drawn with its cells
//   floor     a frame of the unchanged grid (window update to frame swapped)
//   page      Page Down as a key event to the frame swapped
//   hour      an hour across (the key at the time edge) to the frame swapped
//   memory    resident memory after each pass through 1,000 channels x 3 days
//             (page by page, three hours at a time), with the allocator set up
//             as the application sets it; then again with the allocator's free
//             memory handed back, and with the script engine's garbage
//             collected; and its parts: the process's own, the guide
//             database's mapped pages, and what the allocator has handed out
// Steps are reported as median and 95th percentile, and as what they add to
// the floor's median. Run under a display (xvfb-run -a); QSG_RENDER_LOOP=basic
// makes a swapped frame a finished frame.
//
// usage: bench_guide_grid [--steps N] [--passes N] [--channels N] [--days N]
#include "guide/guide_service.h"
#include "guide_grid/guide_grid_controller.h"
#include "views/app/app_context.h"
#include "support/local_server.h"
#include "shared/platform/memory.h"
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <vector>

using namespace nv;

namespace {

// 2027-01-01 00:00 UTC, as the guide benchmark: the same guide every run.
constexpr qint64 kStart = 1798761600;

struct Options {
    int channels = 20000;
    int days = 14;
    int steps = 60;
    int passes = 3;
};

double residentMiB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// The resident memory's parts from /proc/self/status: the process's own
// (heap, stacks: what a leak grows) and pages of mapped files (the guide
// database is read through a memory map: pages of it that were read stay
// counted until the system needs them, up to the part of the file read).
struct Resident {
    double anonMiB = 0, fileMiB = 0;
    double allocatedMiB = 0;  // what the allocator has handed out and not had back
};

Resident residentParts()
{
    Resident r;
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return r;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        if (parts[0] == "RssAnon:")
            r.anonMiB = parts[1].toDouble() / 1024.0;
        else if (parts[0] == "RssFile:")
            r.fileMiB = parts[1].toDouble() / 1024.0;
    }
#if defined(__GLIBC__)
    const struct mallinfo2 m = mallinfo2();
    r.allocatedMiB = double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
#endif
    return r;
}

QByteArray download(QNetworkAccessManager& net, const QString& url)
{
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(url)));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    reply->deleteLater();
    return body;
}

// The channels of the generated playlist: our ids are their rows from 1, the
// guide ids and names are the playlist's.
struct Playlist {
    ChannelList channels;
    guide::PlaylistGuideInput input;
};

Playlist readPlaylist(const QByteArray& m3u)
{
    Playlist out;
    static const QRegularExpression entry(QStringLiteral("tvg-id=\"([^\"]*)\".*,(.*)$"));
    int n = 0;
    for (const QByteArray& line : m3u.split('\n')) {
        if (!line.startsWith("#EXTINF"))
            continue;
        const QRegularExpressionMatch m = entry.match(QString::fromUtf8(line).trimmed());
        if (!m.hasMatch())
            continue;
        ++n;
        ChannelModel::Values v;
        v.id = QString::number(n);
        v.name = m.captured(2);
        v.epgChannelId = m.captured(1);
        v.categoryId = QStringLiteral("1");
        out.channels.append(ChannelModel::create(v));
        out.input.channels << guide::PlaylistChannel{v.id, v.name, v.epgChannelId, {}, {}};
    }
    return out;
}

const char* kQml = R"(
import QtQuick
import Nuvarro
Rectangle {
    color: "#0F1427"
    width: 1920
    height: 1080
    property alias grid: view
    GuideGridView {
        id: view
        anchors.fill: parent
        anchors.topMargin: 380
        controller: gridController
        rowHeight: 64
        channelColumnWidth: 280
        focus: true
    }
}
)";

struct Stats {
    double median = 0, p95 = 0;
};

Stats stats(std::vector<double> v)
{
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, size_t(double(v.size()) * 0.95))]};
}

}  // namespace

int main(int argc, char** argv)
{
    // The allocator as the application sets it up.
    platform::tuneAllocator();
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    Options o;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--steps"))
            o.steps = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--passes"))
            o.passes = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--channels"))
            o.channels = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--days"))
            o.days = args[i + 1].toInt();
    }

    // --- the data: the generated playlist and its guide, imported once
    QDir().mkpath(QStringLiteral(NV_BENCH_DATA));
    const QString tag = QStringLiteral("%1x%2").arg(o.channels).arg(o.days);
    const QString dbPath = QStringLiteral(NV_BENCH_DATA "/guide_grid-%1.sqlite").arg(tag);
    const QString m3uPath = QStringLiteral(NV_BENCH_DATA "/guide_grid-%1.m3u").arg(tag);
    const QString query = QStringLiteral("channels=%1&days=%2&start=%3").arg(o.channels).arg(o.days).arg(kStart);
    const qint64 now = kStart + qint64(o.days / 2) * 86400 + 20 * 3600 + 17 * 60;  // mid-guide, 20:17
    guide::GuideService service;
    service.setClock([now] { return now; });
    service.setWindow(o.days, o.days);
    QByteArray m3u;
    if (QFile f(m3uPath); f.open(QIODevice::ReadOnly))
        m3u = f.readAll();
    {
        guide::GuideDatabase probe;
        const bool ready = !m3u.isEmpty() && QFileInfo::exists(dbPath) && probe.open(dbPath) && probe.generation() > 0;
        probe.close();
        if (!ready) {
            test::LocalServer::Options so;
            so.media = false;
            test::LocalServer server(so);
            if (!server.isRunning()) {
                std::fprintf(stderr, "the bundled server does not start\n");
                return 1;
            }
            QNetworkAccessManager net;
            m3u = download(net, server.baseUrl() + QStringLiteral("/xmltv/generated.m3u?") + query);
            Playlist p = readPlaylist(m3u);
            if (p.channels.size() != o.channels) {
                std::fprintf(stderr, "the generated playlist has %lld channels\n", qlonglong(p.channels.size()));
                return 1;
            }
            QFile::remove(dbPath);
            service.openDatabase(dbPath);
            p.input.sources = {server.baseUrl() + QStringLiteral("/xmltv/generated.xml.gz?") + query};
            QElapsedTimer t;
            t.start();
            std::fprintf(stderr, "importing %d channels x %d days once (kept in %s)...\n", o.channels, o.days,
                         qPrintable(dbPath));
            QEventLoop loop;
            guide::ImportResult result;
            QObject::connect(&service, &guide::GuideService::importFinished, &loop,
                             [&](const guide::ImportResult& r) {
                                 result = r;
                                 loop.quit();
                             });
            service.refresh(p.input);
            loop.exec();
            if (!result.ok) {
                std::fprintf(stderr, "import failed: %s\n", qPrintable(result.error));
                return 1;
            }
            qint64 programmes = 0;
            for (const guide::SourceResult& s : result.sources)
                programmes += s.programmes;
            std::fprintf(stderr, "imported %lld programmes in %.1f s\n", qlonglong(programmes), t.elapsed() / 1000.0);
            QFile f(m3uPath);
            if (f.open(QIODevice::WriteOnly))
                f.write(m3u);
        } else {
            service.openDatabase(dbPath);
        }
    }
    const Playlist playlist = readPlaylist(m3u);

    // --- the window
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    auto window = std::make_unique<QQuickWindow>();
    window->resize(1920, 1080);
    window->show();
    bool swapped = false;
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, [&] { swapped = true; });
    auto waitFrame = [&](bool ask) {
        QEventLoop loop;
        QObject::connect(window.get(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        if (ask)
            window->update();
        if (!swapped)
            loop.exec();
        swapped = false;
    };
    // An empty window first, so that opening measures the grid, not the window.
    waitFrame(true);
    waitFrame(true);

    // --- open: controller, rows and view to the first frame with cells
    const double rssBefore = residentMiB();
    QElapsedTimer clock;
    clock.start();
    auto controller = std::make_unique<GuideGridController>();
    controller->setClock([now] { return now; });
    controller->setGuideService(&service);
    controller->setChannels(playlist.channels);
    engine.rootContext()->setContextProperty(QStringLiteral("gridController"), controller.get());
    QQmlComponent component(&engine);
    component.setData(QByteArray(kQml), QUrl(QStringLiteral("qrc:/bench/GuideGrid.qml")));
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    root->setParentItem(window->contentItem());
    auto* grid = root->property("grid").value<QQuickItem*>();
    grid->forceActiveFocus();
    swapped = false;
    do
        waitFrame(false);
    while (controller->cells()->rowCount() == 0 && clock.elapsed() < 10000);
    const double openMs = double(clock.nsecsElapsed()) / 1e6;
    const int cellsInView = controller->cells()->rowCount();

    auto sendKey = [&](int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &press);
        QCoreApplication::sendEvent(window.get(), &release);
    };
    // Input to frame; `handled` gets the part before the frame (the key's
    // handling: the read of the rows in view and the models' update).
    auto timed = [&](auto&& input, std::vector<double>* handled = nullptr) {
        swapped = false;
        QElapsedTimer t;
        t.start();
        input();
        if (handled)
            handled->push_back(double(t.nsecsElapsed()) / 1e6);
        waitFrame(true);
        return double(t.nsecsElapsed()) / 1e6;
    };

    // --- steps against the floor, interleaved so load hits them alike
    std::vector<double> floorMs, pageMs, hourMs, pageHandled, hourHandled;
    for (int i = 0; i < 5; ++i)
        timed([] {});
    for (int i = 0; i < o.steps; ++i) {
        floorMs.push_back(timed([] {}));
        // Down the list and back up, so that every step reads new rows.
        pageMs.push_back(
            timed([&] { sendKey((i / 20) % 2 == 0 ? Qt::Key_PageDown : Qt::Key_PageUp); }, &pageHandled));
        // An hour on: the time at the edge scrolls by an hour.
        hourMs.push_back(timed([&] { controller->scrollTime((i / 20) % 2 == 0 ? 3600 : -3600); }, &hourHandled));
    }
    const int rows = controller->visibleRows();

    // --- memory: passes through 1,000 channels x 3 days
    std::vector<double> rss;
    std::vector<Resident> parts;
    std::vector<double> trimmed, collected;
    const int pages = (1000 + rows - 1) / rows;
    const int across = (3 * 86400) / (controller->spanMinutes() * 60);
    for (int pass = 0; pass < o.passes; ++pass) {
        controller->goToNow();
        controller->moveChannels(-o.channels);
        for (int page = 0; page < pages; ++page) {
            for (int s = 0; s < across; ++s) {
                controller->scrollTime(page % 2 == 0 ? controller->spanMinutes() * 60 : -controller->spanMinutes() * 60);
                waitFrame(true);
            }
            sendKey(Qt::Key_PageDown);
            waitFrame(true);
        }
        rss.push_back(residentMiB());
        parts.push_back(residentParts());
        // What of the growth is memory the allocator holds free: handed back,
        // as the application does after a burst of freeing.
        platform::releaseFreeMemory();
        trimmed.push_back(residentMiB());
        // And what is garbage of the QML script engine, whose heap grows by
        // whole blocks outside the allocator until it collects.
        engine.collectGarbage();
        platform::releaseFreeMemory();
        collected.push_back(residentMiB());
    }

    const Stats f = stats(floorMs), pg = stats(pageMs), hr = stats(hourMs);
    const Stats pgIn = stats(pageHandled), hrIn = stats(hourHandled);
    std::printf("bench_guide_grid: %d channels x %d days, %d rows x %d minutes in view, %d cells\n", o.channels,
                o.days, rows, controller->spanMinutes(), cellsInView);
    std::printf("  open (create to first frame with cells): %.1f ms (goal <= 300 ms)\n", openMs);
    std::printf("  floor frame (unchanged grid):  median %.2f ms, p95 %.2f ms\n", f.median, f.p95);
    std::printf("  page down/up to frame:        median %.2f ms, p95 %.2f ms; adds median %.2f ms, p95 %.2f ms "
                "(x%.2f of the floor)\n",
                pg.median, pg.p95, pg.median - f.median, pg.p95 - f.median, pg.median / std::max(f.median, 1e-9));
    std::printf("  hour across to frame:         median %.2f ms, p95 %.2f ms; adds median %.2f ms, p95 %.2f ms "
                "(x%.2f of the floor)\n",
                hr.median, hr.p95, hr.median - f.median, hr.p95 - f.median, hr.median / std::max(f.median, 1e-9));
    std::printf("  handling before the frame:    page median %.2f ms, p95 %.2f ms; hour median %.2f ms, p95 %.2f ms\n",
                pgIn.median, pgIn.p95, hrIn.median, hrIn.p95);
    std::printf("  resident memory: %.1f MiB before opening", rssBefore);
    for (size_t i = 0; i < rss.size(); ++i)
        std::printf(", %.1f MiB after pass %zu", rss[i], i + 1);
    std::printf(" (%d pages x %d steps of %d minutes each pass)\n", pages, across, controller->spanMinutes());
    std::printf("  resident with the allocator's free memory handed back after each pass:");
    for (size_t i = 0; i < trimmed.size(); ++i)
        std::printf("%s %.1f MiB", i ? "," : "", trimmed[i]);
    std::printf("\n");
    std::printf("  and then with the script engine's garbage collected:");
    for (size_t i = 0; i < collected.size(); ++i)
        std::printf("%s %.1f MiB", i ? "," : "", collected[i]);
    std::printf("\n");
    std::printf("  of which own (heap) / mapped files, and allocated:");
    for (size_t i = 0; i < parts.size(); ++i)
        std::printf("%s pass %zu %.1f / %.1f MiB, %.1f MiB", i ? ";" : "", i + 1, parts[i].anonMiB, parts[i].fileMiB,
                    parts[i].allocatedMiB);
    std::printf("\n");
    std::printf("  guide reads: %d\n", controller->queries());
    root.reset();
    return 0;
}
