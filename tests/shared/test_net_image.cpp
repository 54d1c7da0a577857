// Network pictures in a real window, through the application's picture
// factory, against the bundled server: a scrolled grid of distinct posters
// where every tile must show its own picture (checked by the pixels drawn and
// by what the disk cache kept), and pictures past the size limits (an
// endless body, a header that declares a huge picture) dropped for the error
// placeholder while the process stays small.
#include "shared/widgets/image_download_limits.h"
#include "shared/widgets/image_network_factory.h"
#include "support/window_capture.h"
#include "support/local_server.h"
#include <QFile>
#include <QImage>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QThread>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <memory>

using namespace nv;

namespace {

constexpr int kPosters = 60;
constexpr int kImageReady = 1;
constexpr int kImageError = 3;

// Peak resident memory of this process (VmHWM), in bytes.
qint64 peakResident()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= 20 && qAbs(qGreen(a) - qGreen(b)) <= 20 && qAbs(qBlue(a) - qBlue(b)) <= 20;
}

QString colourName(QRgb c) { return QColor(c).name(); }

}  // namespace

class TestNetImage : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::LocalServer> m_server;
    QTemporaryDir m_cacheDir;
    // The factory outlives the engine that uses it.
    std::unique_ptr<ImageNetworkFactory> m_factory;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
    QHash<QString, QRgb> m_expected;

    QQuickItem* grid() const { return m_root->findChild<QQuickItem*>(QStringLiteral("grid")); }
    QQuickItem* single() const { return m_root->findChild<QQuickItem*>(QStringLiteral("single")); }

    // The colour the server's picture at `url` has, read from the server directly.
    QRgb expectedColour(const QString& url)
    {
        if (const auto it = m_expected.constFind(url); it != m_expected.cend())
            return *it;
        const QString path = QUrl(url).path();
        const test::LocalServer::Reply reply = m_server->get(path);
        const QImage image = QImage::fromData(reply.body);
        const QRgb c = image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2);
        m_expected.insert(url, c);
        return c;
    }

    // Tiles entirely inside the window.
    QList<QQuickItem*> shownTiles() const
    {
        QList<QQuickItem*> out;
        auto* content = qvariant_cast<QQuickItem*>(grid()->property("contentItem"));
        const QRectF view(0, 0, m_window->width(), m_window->height());
        for (QQuickItem* tile : content->childItems()) {
            if (!tile->isVisible() || !tile->objectName().startsWith(QLatin1String("tile")))
                continue;
            const QRectF r = tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height()));
            if (view.contains(r))
                out << tile;
        }
        return out;
    }

    // After the grid moved: every shown tile loaded, then one frame drawn and
    // grabbed; each tile's middle must have its own picture's colour.
    void compareShownTiles(QStringList& wrong)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!shownTiles().isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            [this] {
                for (QQuickItem* t : shownTiles())
                    if (t->property("status").toInt() != kImageReady)
                        return false;
                return true;
            }(),
            30000);
        QVERIFY(nv::test::waitForFrame(m_window.get()));
        const QImage frame = m_window->grabWindow();
        QVERIFY(!frame.isNull());
        const qreal dpr = frame.devicePixelRatio();
        for (QQuickItem* tile : shownTiles()) {
            const QString source = tile->property("source").toString();
            const QRgb want = expectedColour(source);
            const QPointF mid = tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2));
            const QRgb got = frame.pixel(int(mid.x() * dpr), int(mid.y() * dpr));
            if (!near(got, want))
                wrong << QStringLiteral("%1 drawn %2, its picture is %3").arg(QUrl(source).path(), colourName(got),
                                                                             colourName(want));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_cacheDir.isValid());
        m_server = std::make_unique<test::LocalServer>(
            test::LocalServer::Options{.args = {QStringLiteral("--swatch-pictures")}});
        QVERIFY2(m_server->isRunning(), m_server->log().constData());
        m_factory = std::make_unique<ImageNetworkFactory>(m_cacheDir.path());
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        m_engine->setNetworkAccessManagerFactory(m_factory.get());

        QQmlComponent component(m_engine.get());
        component.setData(R"(
import QtQuick
import Nuvarro
Rectangle {
    width: 960; height: 720; color: "black"
    property var sources: []
    GridView {
        objectName: "grid"
        anchors.fill: parent
        cellWidth: 160; cellHeight: 240
        reuseItems: true
        cacheBuffer: 0
        model: parent.sources
        delegate: NetImage {
            required property string modelData
            required property int index
            objectName: "tile" + index
            width: 150; height: 230
            source: modelData
        }
    }
    NetImage {
        objectName: "single"
        visible: source !== ""
        x: 20; y: 20; width: 200; height: 300
        source: ""
    }
}
)", QUrl(QStringLiteral("qrc:/test/NetImageHost.qml")));
        m_root.reset(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(m_root, qPrintable(component.errorString()));
        m_window = std::make_unique<QQuickWindow>();
        m_root->setParentItem(m_window->contentItem());
        m_window->resize(960, 720);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        m_root.reset();
        m_window.reset();
        m_engine.reset();
        m_factory.reset();
    }

    // The header of a picture tells its size before anything is decoded.
    void headerGivesTheSize()
    {
        const test::LocalServer::Reply big = m_server->get(QStringLiteral("/images/swatch/big.png?w=6000&h=5000"));
        QCOMPARE(big.status, 200);
        QCOMPARE(ImageDownloadLimits::declaredSize(big.body.left(64)), QSize(6000, 5000));
        QVERIFY(!ImageDownloadLimits::declaredSize(big.body.left(12)).isValid());
        QVERIFY(!ImageDownloadLimits::declaredSize(QByteArray(4096, 'G')).isValid());
    }

    // Sixty posters of different colours, scrolled down and back up: each
    // tile shows its own poster, and the disk cache holds each poster under
    // its own address (what the next start will show).
    void everyTileShowsItsOwnPicture()
    {
        QStringList sources;
        for (int i = 0; i < kPosters; ++i)
            sources << m_server->baseUrl() + QStringLiteral("/images/poster/%1.jpg").arg(10000 + i);
        QSet<QRgb> colours;
        for (const QString& s : sources)
            colours.insert(expectedColour(s));
        QCOMPARE(colours.size(), kPosters);  // the check below could not tell two posters apart otherwise
        m_root->setProperty("sources", sources);

        QStringList wrong;
        QQuickItem* view = grid();
        const qreal bottom = view->property("contentHeight").toReal() - view->height();
        QVERIFY(bottom > 0);
        QList<qreal> stops;
        for (qreal y = 0; y < bottom; y += 360)
            stops << y;
        stops << bottom;
        for (qsizetype i = stops.size() - 1; i-- > 0;)
            stops << stops.at(i);
        for (qreal y : stops) {
            view->setProperty("contentY", y);
            compareShownTiles(wrong);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));

        QNetworkDiskCache kept;
        kept.setCacheDirectory(m_cacheDir.path());
        int entries = 0;
        QStringList crossed;
        for (const QString& s : sources) {
            std::unique_ptr<QIODevice> data(kept.data(QUrl(s)));
            if (!data)
                continue;
            ++entries;
            const QImage image = QImage::fromData(data->readAll());
            const QRgb got = image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2);
            if (!near(got, expectedColour(s)))
                crossed << QStringLiteral("%1 holds %2").arg(QUrl(s).path(), colourName(got));
        }
        QVERIFY(entries > 0);
        QVERIFY2(crossed.isEmpty(), qPrintable(crossed.join(QLatin1Char('\n'))));
    }

    // Two managers of the factory on threads of their own, as the engine's
    // picture loader and GUI thread have, fetch the same and different
    // pictures at once through the one cache: each reply carries its own
    // picture, and every entry the cache keeps is its own address's.
    void managersOnTwoThreadsShareTheCache()
    {
        QHash<QString, QByteArray> bodies;
        for (int i = 0; i < 40; ++i) {
            const QString path = QStringLiteral("/images/logo/%1.png").arg(i);
            bodies.insert(m_server->baseUrl() + path, m_server->get(path).body);
        }
        std::atomic<int> wrong = 0;
        std::atomic<int> done = 0;
        auto fetchAll = [&](int offset) {
            std::unique_ptr<QNetworkAccessManager> nam(m_factory->create(nullptr));
            QEventLoop loop;
            int pending = 0;
            for (int round = 0; round < 3; ++round) {
                for (int i = 0; i < 40; ++i) {
                    const QString url = m_server->baseUrl() + QStringLiteral("/images/logo/%1.png").arg((i + offset) % 40);
                    QNetworkReply* reply = nam->get(QNetworkRequest(QUrl(url)));
                    ++pending;
                    connect(reply, &QNetworkReply::finished, &loop, [&, reply, url] {
                        if (reply->error() != QNetworkReply::NoError || reply->readAll() != bodies.value(url))
                            ++wrong;
                        ++done;
                        reply->deleteLater();
                        if (--pending == 0)
                            loop.quit();
                    });
                }
            }
            loop.exec();
        };
        std::unique_ptr<QThread> a(QThread::create(fetchAll, 0));
        std::unique_ptr<QThread> b(QThread::create(fetchAll, 17));
        a->start();
        b->start();
        QVERIFY(a->wait(60000));
        QVERIFY(b->wait(60000));
        QCOMPARE(done.load(), 240);
        QCOMPARE(wrong.load(), 0);

        QNetworkDiskCache kept;
        kept.setCacheDirectory(m_cacheDir.path());
        int entries = 0;
        for (auto it = bodies.cbegin(); it != bodies.cend(); ++it) {
            std::unique_ptr<QIODevice> data(kept.data(QUrl(it.key())));
            if (!data)
                continue;
            ++entries;
            QVERIFY2(data->readAll() == it.value(), qPrintable(it.key()));
        }
        QVERIFY(entries > 0);
    }

    // A normal picture still loads; a header that declares 6000 × 6000 and a
    // body that never ends are both dropped for the error placeholder, and
    // the process never grows past 500 MB.
    void picturesPastTheLimitsAreDropped_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::newRow("normal") << QStringLiteral("/images/swatch/ok.png?w=300&h=400") << kImageReady;
        QTest::newRow("huge header") << QStringLiteral("/images/swatch/huge.png?w=6000&h=6000") << kImageError;
        QTest::newRow("endless body") << QStringLiteral("/endless/stream.ts") << kImageError;
    }

    void picturesPastTheLimitsAreDropped()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        constexpr qint64 kBound = 500ll * 1024 * 1024;
        QQuickItem* picture = single();
        picture->setProperty("source", m_server->baseUrl() + path);
        // Give up early, rather than exhaust the machine, when nothing stops the download.
        QTRY_VERIFY_WITH_TIMEOUT(picture->property("status").toInt() == kImageReady
                                     || picture->property("status").toInt() == kImageError
                                     || peakResident() > 3 * kBound,
                                 60000);
        const qint64 peak = peakResident();
        const int shown = picture->property("status").toInt();
        picture->setProperty("source", QString());
        QVERIFY2(peak < kBound, qPrintable(QStringLiteral("peak resident %1 MB").arg(peak >> 20)));
        QCOMPARE(shown, status);
        if (status == kImageError) {
            picture->setProperty("source", m_server->baseUrl() + path);
            QTRY_COMPARE_WITH_TIMEOUT(picture->property("status").toInt(), kImageError, 60000);
            bool placeholder = false;
            for (QQuickItem* c : picture->childItems())
                placeholder = placeholder || (c->isVisible() && c->property("error").toBool());
            picture->setProperty("source", QString());
            QVERIFY2(placeholder, "the error placeholder is shown");
        }
    }
};

QTEST_MAIN(TestNetImage)
#include "test_net_image.moc"
