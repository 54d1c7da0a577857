// The video item in a real window (needs an X server; run under xvfb-run).
#include "player/player_engine.h"
#include "player/video_item.h"
#include "test_media.h"
#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

using namespace nv;

namespace {

bool isBlack(QRgb c)
{
    // Each channel may reach 15 and still count as black, which absorbs small rounding in colour
    // conversion. The window's dark gray is 128 per channel and counts as lit, so a bar the item
    // left unpainted shows up in litShare.
    return qRed(c) < 16 && qGreen(c) < 16 && qBlue(c) < 16;
}

// Share of non-black pixels in `area` of the image (0..1).
double litShare(const QImage& image, const QRect& area)
{
    qint64 lit = 0;
    qint64 all = 0;
    // QRect's right() and bottom() are inclusive, hence "<=". Every second pixel is read in both
    // directions: an area of 76 x 360 at the origin gives 38 x 180 = 6840 samples. The area must
    // lie inside the image.
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) {
            ++all;
            if (!isBlack(image.pixel(x, y)))
                ++lit;
        }
    }
    // An empty area has no samples and gives 0 instead of a division by zero.
    return all ? double(lit) / double(all) : 0.0;
}

}  // namespace

// Qt Test runs initTestCase once, then init and cleanup around each test slot, so every test has
// its own window and engine.
class TestVideoItem : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rendersFittedOnBlack();
    void framesThePictureWhenAsked();
    void aSecondViewTakesOverTheEngine();

private:
    VideoItem* addItem();
    QImage grabWhen(const std::function<bool(const QImage&)>& ready);

    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<PlayerEngine> m_engine;
};

void TestVideoItem::initTestCase()
{
    const QString platform = QGuiApplication::platformName();
    // A skip in initTestCase skips all the tests of the class.
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        QSKIP("the video item needs an OpenGL window (run under xvfb-run)");
    // The graphics API has to be chosen before the first window exists; init() creates it later.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QVERIFY(!test::mediaPath(test::Media::Clip).isEmpty());
}

void TestVideoItem::init()
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->setColor(Qt::darkGray);  // the item itself must paint its bars black
    m_window->resize(640, 360);
    m_engine = std::make_unique<PlayerEngine>();
    QVERIFY(m_engine->isValid());
}

void TestVideoItem::cleanup()
{
    // The window goes first because its items hold a plain pointer to the engine, which must
    // outlive them.
    m_window.reset();
    m_engine.reset();
}

VideoItem* TestVideoItem::addItem()
{
    auto* item = new VideoItem(m_window->contentItem());
    item->setSize(QSizeF(640, 360));
    item->setEngine(m_engine.get());
    return item;
}

// Grabs the window again and again until the image satisfies `ready` or 8 seconds have passed. The
// wait's result is dropped on purpose: the last grab is returned either way, and callers must test
// it again to notice a timeout.
QImage TestVideoItem::grabWhen(const std::function<bool(const QImage&)>& ready)
{
    QImage image;
    (void)QTest::qWaitFor(
        [&] {
            image = m_window->grabWindow();
            // The null test comes first, so `ready` is not handed an image without pixels.
            return !image.isNull() && ready(image);
        },
        8000);
    return image;
}

void TestVideoItem::rendersFittedOnBlack()
{
    auto* item = addItem();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Looping keeps the clip from ending while frames are still being polled.
    m_engine->setLoop(true);
    m_engine->openStream(test::mediaPath(test::Media::Clip));
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->hasFirstFrame(), 8000);
    QTRY_VERIFY_WITH_TIMEOUT(item->isDisplayAwake(), 3000);

    // A 4:3 picture in a 16:9 view: 480 wide, centred, black bars of 80.
    const QRect picture(84, 4, 472, 352);
    // The area is the 480 x 360 picture less 4 pixels on each side. A share of 0.6 leaves room for
    // dark parts in the clip.
    const QImage image = grabWhen([&](const QImage& i) { return litShare(i, picture) > 0.6; });
    QVERIFY2(litShare(image, picture) > 0.6, "the picture did not appear");
    // The bars are checked for x 0 to 75 and 564 to 639, 4 pixels short of the picture's edges at
    // 80 and 560, so blended edge pixels cannot spoil the exact zero.
    QCOMPARE(litShare(image, QRect(0, 0, 76, 360)), 0.0);
    QCOMPARE(litShare(image, QRect(564, 0, 76, 360)), 0.0);

    const QString dir = QStringLiteral(NV_SCREENSHOT_DIR);
    // QImage::save does not create directories.
    QDir().mkpath(dir);
    QVERIFY(image.save(dir + QStringLiteral("/player-video.png")));

    m_engine->pause();
    QTRY_VERIFY_WITH_TIMEOUT(!item->isDisplayAwake(), 3000);
}

void TestVideoItem::framesThePictureWhenAsked()
{
    auto* item = addItem();
    item->setFrameAspect(1.0);  // a square frame: 360 x 360 in the middle
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_engine->setLoop(true);
    m_engine->openStream(test::mediaPath(test::Media::Clip));
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->hasFirstFrame(), 8000);

    // The 4:3 picture fits the square frame: 360 x 270, centred.
    const QRect picture(144, 49, 352, 262);
    // The square frame spans x 140 to 500. A 4:3 picture 360 wide is 270 high and starts at y =
    // (360 - 270) / 2 = 45; the tested area is again 4 pixels inside that.
    const QImage image = grabWhen([&](const QImage& i) { return litShare(i, picture) > 0.6; });
    QVERIFY(litShare(image, picture) > 0.6);
    QCOMPARE(litShare(image, QRect(0, 0, 136, 360)), 0.0);
    // This strip lies inside the frame but above the picture, so it shows that the space left
    // within the frame is black too.
    QCOMPARE(litShare(image, QRect(140, 0, 360, 40)), 0.0);
    QVERIFY(image.save(QStringLiteral(NV_SCREENSHOT_DIR) + QStringLiteral("/player-video-framed.png")));

    // Back to the whole view.
    item->setFrameAspect(0);
    // The framed picture covers 360 x 270 of these 472 x 352 pixels, about 0.585, so the old
    // layout cannot reach the 0.6 asked for below.
    const QRect wide(84, 4, 472, 352);
    QVERIFY(litShare(grabWhen([&](const QImage& i) { return litShare(i, wide) > 0.6; }), wide) > 0.6);
}

void TestVideoItem::aSecondViewTakesOverTheEngine()
{
    auto* first = addItem();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_engine->setLoop(true);
    m_engine->openStream(test::mediaPath(test::Media::Clip));
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->hasFirstFrame(), 8000);
    const QRect picture(84, 4, 472, 352);
    QVERIFY(litShare(grabWhen([&](const QImage& i) { return litShare(i, picture) > 0.6; }), picture) > 0.6);

    // The preview goes, the full-window view comes: same engine, video again.
    delete first;
    // Runs the event loop while no view is attached, so the engine has to get through a gap
    // between the two views.
    QTest::qWait(200);
    // No stream is opened again: the new item has to show the one already playing.
    addItem();
    const QImage image = grabWhen([&](const QImage& i) { return litShare(i, picture) > 0.6; });
    QVERIFY2(litShare(image, picture) > 0.6, "the second view stayed black");
}

QTEST_MAIN(TestVideoItem)
#include "test_video_item.moc"
