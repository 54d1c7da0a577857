// The pictures that screens load by file name: each must exist, decode with the
// Qt image plugins the application uses, and icons must stay pure white on a
// transparent background so that QML can tint them.
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// NV_ASSET_DIR has to be a string literal, because it is joined to "/" at compile time.
QString assetPath(const QString& name)
{
    return QStringLiteral(NV_ASSET_DIR "/") + name;
}

// Qt's SVG renderer reports unsupported features as warnings and then draws
// something else; collect them so that such a file fails here, not on screen.
QStringList g_svgWarnings;
// The handler that was installed before ours; other messages are forwarded to it, and it is put
// back at the end.
QtMessageHandler g_previous = nullptr;

// The category can be null, so it is tested before the prefix comparison. Matching on the prefix
// also catches subcategories of qt.svg.
void collectSvgWarnings(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    if (ctx.category && QByteArray(ctx.category).startsWith("qt.svg"))
        g_svgWarnings << msg;
    else if (g_previous)
        g_previous(type, ctx, msg);
}

// Pixel tallies of one picture. The three can overlap or miss a pixel: solid grey counts as both
// opaque and notWhite, while white at alpha 100 counts in none of them.
struct Coverage
{
    int opaque = 0;
    int transparent = 0;
    int notWhite = 0;
};

Coverage inspect(const QImage& source)
{
    // ARGB32 holds colours that are not multiplied by alpha. In a premultiplied image, white at
    // half alpha is stored as about 128 per channel and would wrongly count as not white. It also
    // guarantees one QRgb per pixel for the cast below.
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    Coverage c;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = line[x];
            if (qAlpha(p) == 0)
                ++c.transparent;
            if (qAlpha(p) > 200)
                ++c.opaque;
            // Edge pixels are faint; their colour is rounded, so only judge solid ones.
            if (qAlpha(p) > 64 && (qRed(p) < 235 || qGreen(p) < 235 || qBlue(p) < 235))
                ++c.notWhite;
        }
    }
    return c;
}

// Elements that Qt 6.4 draws as written. It skips others (mask, clipPath,
// filter) silently, so an icon using them would look different on screen.
QStringList unsupportedElements(const QString& path)
{
    // The comparison is case-sensitive, as SVG element names are.
    static const QStringList allowed = {"svg", "g", "defs", "path", "rect", "circle", "ellipse", "line",
        "polyline", "polygon", "linearGradient", "radialGradient", "stop"};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("unreadable")};
    QStringList found;
    QXmlStreamReader xml(&file);
    // atEnd() also turns true on a parse error, so malformed XML ends the loop; the error is
    // picked up after it.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && !allowed.contains(xml.name().toString()))
            found << xml.name().toString();
    }
    // Reported in the same list as the elements, so a broken file fails the caller's isEmpty()
    // check with its reason.
    if (xml.hasError())
        found << xml.errorString();
    return found;
}

} // namespace

// Qt Test runs the private slots as tests, calling namedPicture() once per row that
// namedPicture_data() adds. The message handler is in place for the whole run, but only svgIcons()
// reads what it collects.
class TestAssets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { g_previous = qInstallMessageHandler(collectSvgWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(g_previous); }

    void namedPicture_data()
    {
        // Column names and types must match the QFETCH calls in namedPicture().
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("minSize");
        QTest::addColumn<bool>("tintable");

        // Sizes are minimums for each dimension, so a larger picture still passes.
        const QSize screen(2560, 1440);
        QTest::newRow("background") << "background.png" << screen << false;
        QTest::newRow("bg_settings") << "bg_settings.png" << screen << false;
        QTest::newRow("logo") << "logo.png" << QSize(500, 300) << false;
        QTest::newRow("app_icon") << "app_icon.png" << QSize(512, 512) << false;
        QTest::newRow("app_icon_256") << "app_icon_256.png" << QSize(256, 256) << false;
        QTest::newRow("image_connection") << "image_connection.png" << QSize(800, 500) << false;
        QTest::newRow("no_signal") << "no_signal.png" << QSize(1920, 1080) << false;
        QTest::newRow("def_image") << "def_image.png" << QSize(400, 600) << false;
        QTest::newRow("err_image") << "err_image.png" << QSize(400, 600) << false;
        QTest::newRow("live_def_image") << "live_def_image.png" << QSize(400, 400) << false;
        QTest::newRow("live_error") << "live_error.png" << QSize(400, 400) << false;

        const char* icons[] = {"menu_home", "menu_live", "menu_catchup", "menu_movie", "menu_series",
            "menu_setting", "reload", "epg_icon", "timmer", "pip_in", "pip_out", "audiotrack", "subtitle",
            "loop", "exit-loop", "check_on", "check_off", "parent", "change_language", "hiding", "clear",
            "sort", "update", "playlist", "subtitle_size", "subtitle_color", "subtitle_background"};
        // Icons share one rule: at least 96 by 96 and tintable, which switches on the colour and
        // background checks.
        for (const char* icon : icons)
            QTest::newRow(icon) << QString::fromLatin1(icon) + QStringLiteral(".png") << QSize(96, 96) << true;
    }

    void namedPicture()
    {
        QFETCH(QString, name);
        QFETCH(QSize, minSize);
        QFETCH(bool, tintable);

        // canRead() comes first because its failure can be reported with the reader's own error
        // text; a file may still pass it and fail to decode, hence the null check after read().
        QImageReader reader(assetPath(name));
        QVERIFY2(reader.canRead(), qPrintable(name + QStringLiteral(": ") + reader.errorString()));
        const QImage img = reader.read();
        QVERIFY(!img.isNull());
        QVERIFY2(img.width() >= minSize.width() && img.height() >= minSize.height(), qPrintable(name));

        const Coverage c = inspect(img);
        // A picture that decodes but is wholly transparent or faint fails here.
        QVERIFY2(c.opaque > 0, qPrintable(name + QStringLiteral(" draws nothing")));
        if (tintable) {
            // More than a quarter of the pixels must be fully transparent: for a 96 by 96 icon,
            // more than 2304 of 9216.
            QVERIFY2(c.transparent > img.width() * img.height() / 4, qPrintable(name + QStringLiteral(" has no clear background")));
            QCOMPARE(c.notWhite, 0);
        }
    }

    void svgIcons()
    {
        const QStringList files = QDir(QStringLiteral(NV_ASSET_DIR)).entryList({QStringLiteral("*.svg")}, QDir::Files);
        // The two that screens name directly, plus the player and list icons.
        QVERIFY(files.contains(QStringLiteral("streaming.svg")));
        QVERIFY(files.contains(QStringLiteral("automatic.svg")));
        // Also keeps the loop below from passing because it had nothing to check.
        QVERIFY(files.size() > 40);

        for (const QString& file : files) {
            const QStringList unsupported = unsupportedElements(assetPath(file));
            QVERIFY2(unsupported.isEmpty(), qPrintable(file + QStringLiteral(": ") + unsupported.join(QStringLiteral(", "))));
            // Cleared before the renderer is built, because loading the file can already log
            // warnings; each file is then judged on its own messages.
            g_svgWarnings.clear();
            QSvgRenderer renderer(assetPath(file));
            QVERIFY2(renderer.isValid(), qPrintable(file));
            QImage img(48, 48, QImage::Format_ARGB32_Premultiplied);
            // A new QImage has uninitialised pixels, which would otherwise be counted as part of
            // the icon.
            img.fill(Qt::transparent);
            QPainter painter(&img);
            renderer.render(&painter);
            // Painting has to be finished before the image is inspected.
            painter.end();
            QVERIFY2(g_svgWarnings.isEmpty(), qPrintable(file + QStringLiteral(": ") + g_svgWarnings.join(QStringLiteral("; "))));
            const Coverage c = inspect(img);
            QVERIFY2(c.opaque > 0, qPrintable(file + QStringLiteral(" draws nothing")));
            QVERIFY2(c.notWhite == 0, qPrintable(file + QStringLiteral(" is not pure white")));
        }
    }

    void loadingAnimationLoops()
    {
        QImageReader reader(assetPath(QStringLiteral("loading.gif")));
        QVERIFY(reader.supportsAnimation());
        QVERIFY(reader.imageCount() >= 24);
        QCOMPARE(reader.loopCount(), -1); // forever

        int frames = 0;
        // Each read() moves on to the next frame, and canRead() turns false after the last one.
        while (reader.canRead()) {
            const QImage frame = reader.read();
            QVERIFY(!frame.isNull());
            QCOMPARE(frame.height(), 200);
            QVERIFY(frame.hasAlphaChannel());
            // The corner must be fully transparent in every frame, so no frame brings a solid
            // background.
            QCOMPARE(qAlpha(frame.pixel(0, 0)), 0);
            // Milliseconds: 20 to 60 means between 50 and about 17 frames per second.
            const int delay = reader.nextImageDelay();
            QVERIFY2(delay >= 20 && delay <= 60, qPrintable(QString::number(delay)));
            ++frames;
        }
        // Catches an animation that stops decoding before its announced last frame.
        QCOMPARE(frames, reader.imageCount());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here.
QTEST_MAIN(TestAssets)
#include "test_assets.moc"
