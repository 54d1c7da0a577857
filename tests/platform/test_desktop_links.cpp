// Desktop links: which addresses reach the system's opener, built from the
// installation settings, and the clipboard. A URL handler stands in for the
// browser and the application store and records what would be opened.
#include "repositories/settings/settings_repository.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_values.h"
#include "shared/platform/desktop_links.h"
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace nv;

// Receives URLs from QDesktopServices, which calls its handler by method name. That is why this is
// a QObject and open is a slot taking a QUrl; renaming open means changing the string passed to
// setUrlHandler too.
class Opened : public QObject {
    Q_OBJECT
public:
    // Kept in the order of opening, which the tests rely on when they read entries by index.
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

// One recorder and one storage serve all tests: initTestCase sets them up once, and init empties
// the recorder before each test function and each data row.
class TestDesktopLinks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The schemes that must be refused are registered too, so a wrongly opened address is
        // recorded and fails the test instead of starting a real program on the desktop.
        for (const char* scheme : {"http", "https", "appstream", "file", "ftp", "javascript", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_opened, "open");
        QVERIFY(m_dir.isValid());
        // Has to be set before the storage is initialised below, so that it works in the temporary
        // directory.
        appValues().storagePath = m_dir.path();
        QVERIFY(QCoro::waitFor(m_storage.initCoreStorage()));
    }
    void init() { m_opened.urls.clear(); }
    void cleanupTestCase()
    {
        // The list must match the one in initTestCase. Handlers are removed while m_opened still
        // exists, so none is left pointing at a destroyed object.
        for (const char* scheme : {"http", "https", "appstream", "file", "ftp", "javascript", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void onlyWebAddressesOpen_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://example.org/page?x=1" << true;
        QTest::newRow("http") << "http://127.0.0.1:8080/" << true;
        // Schemes are case-insensitive, and QUrl lower-cases them when parsing.
        QTest::newRow("upper-case scheme") << "HTTPS://example.org/" << true;
        QTest::newRow("a local file") << "file:///etc/passwd" << false;
        QTest::newRow("ftp") << "ftp://example.org/x" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("mail") << "mailto:someone@example.org" << false;
        QTest::newRow("the store scheme outside the store link") << "appstream://other.desktop" << false;
        // The scheme is allowed here; the missing host alone causes the refusal.
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyWebAddressesOpen()
    {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        DesktopLinks links({});
        // The return value and the recorder are checked separately: a refused address must both
        // report false and leave nothing opened.
        QCOMPARE(links.openUrl(address), opens);
        QCOMPARE(m_opened.urls.size(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(m_opened.urls.first(), QUrl(address));
    }

    void addressesComeFromTheSettings()
    {
        SettingsRepository settings(m_storage);
        // Reads the settings at each call, so calling it again after applyEnvironment picks up the
        // changed addresses. The order is video, portal, store.
        auto linksOf = [&] {
            return DesktopLinks({settings.youtubeWatchUrl(), settings.portalUrl(), settings.storeUrl()});
        };
        DesktopLinks defaults = linksOf();
        // The order of these three calls fixes the indexes 0 to 2 checked below.
        QVERIFY(defaults.openStorePage());
        QVERIFY(defaults.openYoutubeVideo(QStringLiteral("dQw4w9WgXcQ")));
        QVERIFY(defaults.openPortalPlaylists());
        QCOMPARE(m_opened.urls.size(), 3);
        QCOMPARE(m_opened.urls[0].scheme(), QStringLiteral("appstream"));
        QCOMPARE(m_opened.urls[1], QUrl(QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ")));
        // "playlists/" is appended directly, so the expected address relies on portalUrl ending in
        // a slash.
        QCOMPARE(m_opened.urls[2].toString(), settings.portalUrl() + QStringLiteral("playlists/"));

        // The environment file moves them (a test server, another portal).
        settings.applyEnvironment({{QStringLiteral("YOUTUBE_WATCH_URL"), QStringLiteral("http://127.0.0.1:9/watch")},
                                   {QStringLiteral("PORTAL_URL"), QStringLiteral("http://127.0.0.1:9/portal/")},
                                   {QStringLiteral("STORE_URL"), QStringLiteral("https://store.example/app")}});
        // init runs only between tests, so the first three URLs are cleared by hand to restart the
        // indexes at 0.
        m_opened.urls.clear();
        DesktopLinks moved = linksOf();
        QVERIFY(moved.openYoutubeVideo(QStringLiteral("abc")));
        QVERIFY(moved.openPortalPlaylists());
        QVERIFY(moved.openStorePage());
        QCOMPARE(m_opened.urls.value(0), QUrl(QStringLiteral("http://127.0.0.1:9/watch?v=abc")));
        QCOMPARE(m_opened.urls.value(1), QUrl(QStringLiteral("http://127.0.0.1:9/portal/playlists/")));
        // An https store address opens as well; the store link is not tied to appstream.
        QCOMPARE(m_opened.urls.value(2), QUrl(QStringLiteral("https://store.example/app")));
    }

    void aVideoIdCannotAddToTheAddress()
    {
        // The id contains "&", "=" and "#", which would start a second parameter or a fragment if
        // inserted raw. Encoded properly, the query keeps one item, v, that decodes back to the
        // full id.
        DesktopLinks links({QStringLiteral("https://www.youtube.com/watch"), {}, {}});
        const QUrl url = links.youtubeVideoUrl(QStringLiteral("a&list=b#c"));
        const QUrlQuery query(url);
        QCOMPARE(query.queryItems().size(), 1);
        QCOMPARE(query.queryItemValue(QStringLiteral("v"), QUrl::FullyDecoded), QStringLiteral("a&list=b#c"));
        QVERIFY(url.fragment().isEmpty());
        QVERIFY(!links.openYoutubeVideo(QStringLiteral("  ")));  // no trailer: nothing opens
        QVERIFY(m_opened.urls.isEmpty());
    }

    void aStoreLinkOfAnotherSchemeIsRefused()
    {
        // The store link accepts appstream, which openUrl refuses, but that exception does not
        // extend to other schemes such as file.
        DesktopLinks links({{}, {}, QStringLiteral("file:///usr/bin/something")});
        QVERIFY(!links.openStorePage());
        QVERIFY(m_opened.urls.isEmpty());
    }

    void copiesToTheClipboard()
    {
        DesktopLinks links({});
        links.copyText(QStringLiteral("00:1A:2B:3C:4D:5E"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("00:1A:2B:3C:4D:5E"));
    }

private:
    Opened m_opened;
    // Declared before m_storage, so the storage is destroyed first and its directory removed
    // afterwards.
    QTemporaryDir m_dir;
    StorageRepository m_storage;
};

// Creates the application object that the clipboard test needs; a guiless main would not provide a
// clipboard.
QTEST_MAIN(TestDesktopLinks)
#include "test_desktop_links.moc"
