// The launcher entry and the application icon as a desktop sees them: the
// entry passes desktop-file-validate and names the window class and the icon
// the program really uses; the icon exists in every hicolor size, rendered
// from the scalable source at build time.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

class TestDesktopEntry : public QObject {
    Q_OBJECT

private:
    // The "[Desktop Entry]" group as key -> value (QSettings would split at commas and semicolons).
    static QHash<QString, QString> readEntry(const QString& path)
    {
        QHash<QString, QString> keys;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return keys;
        bool inGroup = false;
        for (const QByteArray& raw : file.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.startsWith(QLatin1Char('['))) {
                inGroup = line == QLatin1String("[Desktop Entry]");
                continue;
            }
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (inGroup && eq > 0)
                keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
        }
        return keys;
    }

private slots:
    void entryValidates()
    {
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (validator.isEmpty())
            QFAIL("desktop-file-validate is missing (package desktop-file-utils; scripts/setup.sh installs it)");
        QProcess p;
        p.start(validator, {QStringLiteral(NV_DESKTOP_FILE)});
        QVERIFY(p.waitForFinished(60000));
        const QByteArray out = p.readAllStandardOutput() + p.readAllStandardError();
        QVERIFY2(p.exitCode() == 0 && out.trimmed().isEmpty(), out.constData());
    }

    void entryNamesWhatTheProgramUses_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");  // empty: present and not empty
        QTest::newRow("type") << "Type" << "Application";
        // A file manager passes the playlist file (or an address) it opens with the player.
        QTest::newRow("exec") << "Exec" << "NuvarroIPTVPlayer %U";
        QTest::newRow("playlist types") << "MimeType" << "audio/x-mpegurl;application/vnd.apple.mpegurl;";
        // The X11 class of the main window is the application name the program sets.
        QTest::newRow("window class") << "StartupWMClass" << "NuvarroIPTVPlayer";
        QTest::newRow("icon") << "Icon" << QStringLiteral(NV_APP_ID);
        QTest::newRow("generic name") << "GenericName" << "";
        QTest::newRow("keywords") << "Keywords" << "";
        QTest::newRow("categories") << "Categories" << "AudioVideo;Video;Player;TV;";
        QTest::newRow("terminal") << "Terminal" << "false";
    }
    void entryNamesWhatTheProgramUses()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const auto entry = readEntry(QStringLiteral(NV_DESKTOP_FILE));
        QVERIFY2(entry.contains(key), qPrintable(key));
        if (expected.isEmpty())
            QVERIFY(!entry.value(key).isEmpty());
        else
            QCOMPARE(entry.value(key), expected);
    }

    void iconInEveryHicolorSize_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
            QTest::addRow("%dx%d", size, size) << size;
    }
    void iconInEveryHicolorSize()
    {
        QFETCH(int, size);
        const QString path =
            QStringLiteral("%1/%2x%2/apps/%3.png").arg(QStringLiteral(NV_ICON_DIR)).arg(size).arg(QStringLiteral(NV_APP_ID));
        QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), QSize(size, size));
        image = image.convertToFormat(QImage::Format_ARGB32);
        // The rounded tile: transparent corners, an opaque body.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size - 1, size - 1)), 0);
        QCOMPARE(qAlpha(image.pixel(size / 2, size / 4)), 255);
        // The purple play triangle is drawn (right of the centre), not only the tile.
        const QColor triangle = image.pixelColor(size * 60 / 100, size / 2);
        QVERIFY2(triangle.red() > 80 && triangle.blue() > 150 && triangle.green() < triangle.blue(),
                 qPrintable(triangle.name()));
    }

    void scalableIconIsTheSource()
    {
        QFile svg(QStringLiteral(NV_ICON_SVG));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray text = svg.readAll();
        QVERIFY(text.contains("<svg"));
        // What a renderer without masks, filters or scripts draws the same everywhere.
        for (const char* unsupported : {"<mask", "<filter", "<script", "<image", "xlink:href"})
            QVERIFY2(!text.contains(unsupported), unsupported);
    }
};

QTEST_MAIN(TestDesktopEntry)
#include "test_desktop_entry.moc"
