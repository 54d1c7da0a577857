/*
 * Drives the real playlist session against one local server that all tests of the program share.
 * An Installation resets the global settings, opens a core store in its own temporary directory
 * and wires the repository, the state holders and a recording catalogue together. Once start() has
 * called load, published states, home requests and catalogue calls collect in plain lists and
 * counters for the tests to read. Faults, recorded requests and answer overrides stay on the
 * server until Backend::reset() removes them.
 */
#include "session_harness.h"
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace nv;

namespace nvt {

Backend& Backend::instance()
{
    static Backend backend;
    return backend;
}

nv::test::LocalServer& Backend::server()
{
    // One server for the whole program; media files are not needed here.
    static nv::test::LocalServer* server = [] {
        nv::test::LocalServer::Options options;
        options.media = false;
        auto* s = new nv::test::LocalServer(options);
        if (!s->isRunning())
            qFatal("the bundled server did not start: %s", s->log().constData());
        // The lambda needs no capture because `server` is static; it is read only at exit, long
        // after it was set.
        std::atexit([] { delete server; });
        return s;
    }();
    return *server;
}

QString Backend::baseUrl() const { return server().baseUrl(); }

void Backend::reset()
{
    server().clearFaults();
    server().clearRequests();
    server().clearAuthOverrides();
}

void Backend::fault(const nv::test::LocalServer::Fault& fault) { EXPECT_TRUE(server().addFault(fault)); }
void Backend::setAuthMember(const QString& name, const QString& json) { EXPECT_TRUE(server().setAuthMember(name, json)); }
void Backend::removeAuthMember(const QString& name) { EXPECT_TRUE(server().removeAuthMember(name)); }
QJsonArray Backend::requests(const QString& path) { return server().requests(path); }
bool Backend::pinMatches(const QString& mac, const QString& pin) { return server().pinMatches(mac, pin); }

QCoro::Task<> RecordingCatalogue::loadContents(const QString& m3uUrl)
{
    // Taken before the first suspension, since another selection may start during the delay. The
    // call is kept by index because an overlapping load can append to `calls` and move its
    // elements.
    const quint64 generation = repository->selectionGeneration();
    const qsizetype index = calls.size();
    calls.append({m3uUrl, storage->currentDataStoreName()});
    if (delay.count() > 0)
        co_await QCoro::sleepFor(delay);
    // The contract of the seam: a superseded load drops its results.
    if (!repository->isCurrentSelection(generation)) {
        calls[index].superseded = true;
        co_return;
    }
    finished.append({m3uUrl, storage->currentDataStoreName()});
}

Installation::Installation(const QString& apiUrl, QString deviceId)
    : util(storage, {[] { return QString(); }, [] { return QString(); }}),
      repository(storage, util, codec),
      playlists(&repository),
      context(&playlists, &user, &catalogue)
{
    // The settings are global, so each installation starts from defaults. The storage path must be
    // set before initCoreStorage() below.
    appValues() = AppValues();
    AppConstants::USER_AGENT = AppConstants::USER_AGENT_DEFAULT;
    appValues().storagePath = dir.path();
    appValues().apiUrl = apiUrl;
    appValues().appType = QStringLiteral("Windows");
    appValues().appVersion = QStringLiteral("1.0.0");
    // A random id of 16 hex digits, padded with zeros, keeps installations apart on the shared
    // server.
    if (deviceId.isEmpty())
        deviceId = QStringLiteral("TEST-%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    appValues().deviceId = deviceId;
    EXPECT_TRUE(QCoro::waitFor(storage.initCoreStorage()));
    // Both identity sources passed to `util` return nothing, so the stored id is the one a start
    // can find.
    storage.saveCoreData(QStringLiteral("device-id"), deviceId);
    repository.setHomeDelay(std::chrono::milliseconds(20));
    catalogue.repository = &repository;
    catalogue.storage = &storage;
    QObject::connect(&playlists, &PlayListBloc::stateChanged, [this](const PlayListState& s) { states.append(s); });
    QObject::connect(&context, &SessionContext::homeRequested, [this] { ++homeRequests; });
}

Installation::~Installation()
{
    // Let detached work finish before the objects it uses go away.
    QTest::qWait(100);
    storage.flush();
}

void Installation::start()
{
    // Only begins the load; tests wait for its outcome with waitFor() or settle().
    repository.load(&context);
}

PlayListModel playlist(const QString& id, const QString& url)
{
    return PlayListModel{id, url, QStringLiteral("List ") + id};
}

}  // namespace nvt
