// The home menu's Reload and the catalogue kept on disk, across real process
// starts: each start runs the application's services, root and home screen
// controller in a child process (nv_start_child) on the same store files,
// against the bundled server. Reload downloads again when it can, and no
// failed, unreadable or interrupted refresh costs the catalogue cached before.
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "support/local_server.h"
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>
#include <memory>

using namespace nv;

namespace {

const QStringList kProviderKeys{QStringLiteral("saved-movie-categories"), QStringLiteral("saved-series-categories"),
                                QStringLiteral("saved-channel-categories"), QStringLiteral("saved-movies"),
                                QStringLiteral("saved-series"), QStringLiteral("saved-channels")};
const QStringList kCatalogueActions{QStringLiteral("get_vod_categories"), QStringLiteral("get_series_categories"),
                                    QStringLiteral("get_live_categories"), QStringLiteral("get_vod_streams"),
                                    QStringLiteral("get_series"), QStringLiteral("get_live_streams")};

// What one home screen showed of the catalogue.
struct Shown {
    bool loaded = false;
    int movies = -1, series = -1, channels = -1;
    bool fromCache = false;
    QString failed, channelsFailed;
    static Shown of(const QJsonObject& o)
    {
        Shown s;
        s.loaded = o.value(QStringLiteral("loaded")).toBool();
        s.movies = o.value(QStringLiteral("movies")).toInt(-1);
        s.series = o.value(QStringLiteral("series")).toInt(-1);
        s.channels = o.value(QStringLiteral("channels")).toInt(-1);
        s.fromCache = o.value(QStringLiteral("fromCache")).toBool();
        s.failed = o.value(QStringLiteral("failed")).toString();
        s.channelsFailed = o.value(QStringLiteral("channelsFailed")).toString();
        return s;
    }
    bool sameCatalogue(const Shown& o) const
    {
        return loaded && o.loaded && movies == o.movies && series == o.series && channels == o.channels;
    }
    QByteArray text() const
    {
        return QStringLiteral("loaded %1, %2 movies, %3 series, %4 channels, from cache %5, failed %6")
            .arg(int(loaded))
            .arg(movies)
            .arg(series)
            .arg(channels)
            .arg(int(fromCache))
            .arg(failed)
            .toUtf8();
    }
};

}  // namespace

class TestReloadCache : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::LocalServer> m_server;
    QString m_deviceId;  // this machine's, as the children present it

    // A player start in a child process on `storage`, started at once.
    std::unique_ptr<QProcess> startChild(const QString& storage, const QString& playlist, bool reload)
    {
        // A new data folder is a new installation of this machine's device.
        if (QDir(storage).isEmpty() && !m_server->reattachDevice(m_deviceId))
            qWarning() << "the device could not be re-attached";
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child->setProcessEnvironment(env);
        child->setProcessChannelMode(QProcess::SeparateChannels);
        QStringList args{storage, m_server->apiUrl(), QStringLiteral("--playlist"), playlist};
        if (reload)
            args << QStringLiteral("--reload");
        child->start(QStringLiteral(NV_START_CHILD), args);
        return child;
    }

    // The events a child printed so far (one JSON object per line).
    static QList<QJsonObject> events(QProcess& child, QByteArray& pending, QList<QJsonObject>& seen)
    {
        pending += child.readAllStandardOutput();
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QJsonDocument doc = QJsonDocument::fromJson(pending.left(end));
            pending.remove(0, end + 1);
            if (doc.isObject())
                seen.append(doc.object());
        }
        return seen;
    }

    // Runs a start (with Reload when asked) to its end: the home screens it showed.
    QList<Shown> run(const QString& storage, const QString& playlist, bool reload = false)
    {
        auto child = startChild(storage, playlist, reload);
        const bool finished = child->waitForFinished(120000);
        QByteArray pending;
        QList<QJsonObject> seen;
        events(*child, pending, seen);
        QList<Shown> homes;
        for (const QJsonObject& o : seen)
            if (o.value(QStringLiteral("event")).toString() == QLatin1String("home"))
                homes.append(Shown::of(o));
        if (!finished || child->exitCode() != 0 || homes.size() != (reload ? 2 : 1))
            qWarning().noquote() << "child ended" << child->exitCode() << QString::fromUtf8(child->readAllStandardError());
        return homes;
    }

    static QString actionOf(const QJsonValue& request)
    {
        const QUrl target(request.toObject().value(QStringLiteral("target")).toString());
        return QUrlQuery(target.query()).queryItemValue(QStringLiteral("action"));
    }

    qsizetype catalogueRequests() const
    {
        qsizetype n = 0;
        for (const QJsonValue& r : m_server->requests(QStringLiteral("/player_api.php")))
            n += kCatalogueActions.contains(actionOf(r));
        return n;
    }

    bool sawRequest(const QString& path, const QString& action) const
    {
        for (const QJsonValue& r : m_server->requests(path))
            if (action.isEmpty() || actionOf(r) == action)
                return true;
        return false;
    }

    // The cached texts in the playlist's store file, read as the next start would.
    static QStringList cachedKeys(const QString& storage, const QString& playlist)
    {
        appValues().storagePath = storage;
        StorageRepository store;
        QStringList found;
        if (!QCoro::waitFor(store.initCoreStorage()) || !QCoro::waitFor(store.initDataStroage(playlist)))
            return {QStringLiteral("(the store cannot be opened)")};
        for (const QString& key : kProviderKeys + QStringList{QStringLiteral("saved-m3u-data")})
            if (!store.getStringData(key).isEmpty())
                found << key;
        return found;
    }

    static QStringList expectedKeys(const QString& playlist)
    {
        return playlist == QLatin1String("0") ? kProviderKeys : QStringList{QStringLiteral("saved-m3u-data")};
    }

    void restartServer()
    {
        m_server->clearFaults();
        if (!m_server->isRunning())
            QVERIFY2(m_server->start(), m_server->log().constData());
        m_server->clearFaults();
    }

private slots:
    void initTestCase()
    {
        test::LocalServer::Options options;
        options.media = false;
        m_server = std::make_unique<test::LocalServer>(options);
        QVERIFY2(m_server->isRunning(), m_server->log().constData());
        // The identity the children compute (the same machine).
        QTemporaryDir home;
        appValues().storagePath = home.path();
        StorageRepository storage;
        QVERIFY(QCoro::waitFor(storage.initCoreStorage()));
        UtilRepository util(storage);
        QVERIFY(QCoro::waitFor(util.getDeviceId()));
        m_deviceId = appValues().deviceId;
    }

    void init() { restartServer(); }

    void playlists_data()
    {
        QTest::addColumn<QString>("playlist");
        QTest::newRow("provider account") << QStringLiteral("0");
        QTest::newRow("M3U playlist") << QStringLiteral("1");
    }

    // Online, Reload still asks for everything again: the cache is not
    // simply reused.
    void onlineReloadDownloadsAgain_data() { playlists_data(); }
    void onlineReloadDownloadsAgain()
    {
        QFETCH(QString, playlist);
        QTemporaryDir dir;
        const QList<Shown> first = run(dir.path(), playlist);
        QCOMPARE(first.size(), 1);
        QVERIFY2(first[0].loaded && first[0].channels > 0, first[0].text());
        m_server->clearRequests();
        const QList<Shown> homes = run(dir.path(), playlist, true);
        QCOMPARE(homes.size(), 2);
        QVERIFY2(homes[1].sameCatalogue(first[0]), homes[1].text());
        QVERIFY2(!homes[1].fromCache, homes[1].text());
        // The start before Reload found a fresh cache: every download is Reload's.
        if (playlist == QLatin1String("0"))
            QCOMPARE(catalogueRequests(), 6);
        else
            QCOMPARE(m_server->requests(QStringLiteral("/m3u/demo.m3u")).size(), 1);
    }

    // Reload without a network: the cached catalogue stays in use and on
    // disk, and the next start shows it again.
    void offlineReloadKeepsTheCache_data() { playlists_data(); }
    void offlineReloadKeepsTheCache()
    {
        QFETCH(QString, playlist);
        QTemporaryDir dir;
        const QList<Shown> first = run(dir.path(), playlist);
        QCOMPARE(first.size(), 1);
        QVERIFY2(first[0].loaded && first[0].channels > 0 && first[0].movies > 0, first[0].text());

        m_server->stop();
        const QList<Shown> reloaded = run(dir.path(), playlist, true);
        QCOMPARE(reloaded.size(), 2);
        QVERIFY2(reloaded[0].sameCatalogue(first[0]), reloaded[0].text());
        QVERIFY2(reloaded[1].sameCatalogue(first[0]), reloaded[1].text());
        QVERIFY2(reloaded[1].fromCache, reloaded[1].text());
        QCOMPARE(reloaded[1].failed, QStringLiteral("none"));

        const QList<Shown> next = run(dir.path(), playlist);
        QCOMPARE(next.size(), 1);
        QVERIFY2(next[0].sameCatalogue(first[0]), next[0].text());
        QCOMPARE(cachedKeys(dir.path(), playlist), expectedKeys(playlist));
    }

    // The process killed (kill -9) at points of Reload's refresh: the next
    // start, offline, still has the whole catalogue cached before.
    void killDuringReloadKeepsTheCache_data()
    {
        QTest::addColumn<QString>("playlist");
        QTest::addColumn<QString>("hungPath");    // empty: killed as soon as Reload was chosen
        QTest::addColumn<QString>("hungAction");
        QTest::newRow("as Reload is chosen") << QStringLiteral("0") << QString() << QString();
        QTest::newRow("while the first list downloads")
            << QStringLiteral("0") << QStringLiteral("/player_api.php") << QStringLiteral("get_vod_categories");
        QTest::newRow("after five lists were replaced")
            << QStringLiteral("0") << QStringLiteral("/player_api.php") << QStringLiteral("get_live_streams");
        QTest::newRow("M3U as Reload is chosen") << QStringLiteral("1") << QString() << QString();
        QTest::newRow("M3U while the playlist downloads")
            << QStringLiteral("1") << QStringLiteral("/m3u/demo.m3u") << QString();
    }
    void killDuringReloadKeepsTheCache()
    {
        QFETCH(QString, playlist);
        QFETCH(QString, hungPath);
        QFETCH(QString, hungAction);
        QTemporaryDir dir;
        const QList<Shown> first = run(dir.path(), playlist);
        QCOMPARE(first.size(), 1);
        QVERIFY2(first[0].loaded && first[0].channels > 0, first[0].text());

        if (!hungPath.isEmpty())
            QVERIFY(m_server->addFault({.path = hungPath, .action = hungAction, .mode = QStringLiteral("hang"), .times = 1}));
        m_server->clearRequests();
        auto child = startChild(dir.path(), playlist, true);
        QByteArray pending;
        QList<QJsonObject> seen;
        auto reloading = [&] {
            for (const QJsonObject& o : events(*child, pending, seen))
                if (o.value(QStringLiteral("event")).toString() == QLatin1String("reloading"))
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(reloading(), 60000);
        if (!hungPath.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(sawRequest(hungPath, hungAction), 60000);
        child->kill();  // SIGKILL
        QVERIFY(child->waitForFinished(10000));
        QCOMPARE(child->exitStatus(), QProcess::CrashExit);

        m_server->stop();
        const QList<Shown> next = run(dir.path(), playlist);
        QCOMPARE(next.size(), 1);
        QVERIFY2(next[0].sameCatalogue(first[0]), next[0].text());
        QCOMPARE(cachedKeys(dir.path(), playlist), expectedKeys(playlist));
    }

    // A Reload whose channel list cannot be read: the list fails (the
    // screens say so and offer Reload), and the channels cached before are
    // still there at the next start.
    void unreadableListAfterReloadKeepsTheCachedOne()
    {
        QTemporaryDir dir;
        const QList<Shown> first = run(dir.path(), QStringLiteral("0"));
        QCOMPARE(first.size(), 1);
        QVERIFY2(first[0].loaded && first[0].channels > 0, first[0].text());

        QVERIFY(m_server->addFault({.action = QStringLiteral("get_live_streams"), .mode = QStringLiteral("body"),
                                    .body = "[1,2,3]", .type = QStringLiteral("application/json")}));
        const QList<Shown> reloaded = run(dir.path(), QStringLiteral("0"), true);
        QCOMPARE(reloaded.size(), 2);
        QCOMPARE(reloaded[1].channels, 0);
        QCOMPARE(reloaded[1].channelsFailed, QStringLiteral("unreadable"));
        QCOMPARE(reloaded[1].movies, first[0].movies);

        m_server->clearFaults();
        const QList<Shown> next = run(dir.path(), QStringLiteral("0"));
        QCOMPARE(next.size(), 1);
        QVERIFY2(next[0].sameCatalogue(first[0]), next[0].text());
        QCOMPARE(next[0].failed, QStringLiteral("none"));
    }

    void cleanupTestCase() { m_server.reset(); }
};

QTEST_GUILESS_MAIN(TestReloadCache)
#include "test_reload_cache.moc"
