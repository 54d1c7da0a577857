#pragma once
// Shared pieces of the session tests: the bundled server, its control
// endpoints and one "installation" (stores, repositories, state holders).
#include "blocs/playlist/playlist_bloc.h"
#include "blocs/user/user_bloc.h"
#include "repositories/data_encode/data_encode_repository.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "support/local_server.h"
#include <QCoroTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <memory>

namespace nvt {

// The bundled server, one for the whole test program.
class Backend {
public:
    static Backend& instance();
    static nv::test::LocalServer& server();
    QString baseUrl() const;     // "http://127.0.0.1:PORT"
    QString apiUrl() const { return baseUrl() + QStringLiteral("/api/"); }

    void reset();  // no faults, requests or answer overrides
    void fault(const nv::test::LocalServer::Fault& fault);
    void clearFaults() { server().clearFaults(); }
    void clearRequests() { server().clearRequests(); }
    void setAuthMember(const QString& name, const QString& json);
    void removeAuthMember(const QString& name);
    QJsonArray requests(const QString& path);
    bool pinMatches(const QString& mac, const QString& pin);
};

// A catalogue stand-in that records what the selection asked for. Loads may
// be made slow to overlap selections.
struct RecordingCatalogue : nv::CatalogueLoader {
    struct Call {
        QString m3uUrl;
        QString dataStore;  // data store that was current when the load started
        bool superseded = false;
    };
    nv::PlaylistRepository* repository = nullptr;
    nv::StorageRepository* storage = nullptr;
    QList<Call> calls;
    QList<Call> finished;  // loads that completed as the newest selection
    int clears = 0;
    std::chrono::milliseconds delay{0};

    QCoro::Task<> loadContents(const QString& m3uUrl) override;
    void clear() override { ++clears; }
    void setOffline(bool offline) override { offlineFlags << offline; }
    void setReloadAction(std::function<void()> action) override { reload = std::move(action); }
    QList<bool> offlineFlags;  // what each selection said before its load
    std::function<void()> reload;
};

// One installation: a fresh core store and device identity, the real
// repositories and state holders, the recording catalogue.
struct Installation {
    explicit Installation(const QString& apiUrl, QString deviceId = QString());
    ~Installation();

    // Runs the start: load, then waits until `done` holds.
    void start();
    bool waitFor(const std::function<bool()>& done, int ms = 15000) { return QTest::qWaitFor(done, ms); }
    // Waits until no selection is running (home reached or given up).
    void settle(int ms = 400) { QTest::qWait(ms); }

    QList<nv::PlayListState> states;
    int homeRequests = 0;

    QTemporaryDir dir;
    nv::StorageRepository storage;
    nv::UtilRepository util;
    nv::DataEncodeRepository codec;
    nv::PlaylistRepository repository;
    nv::PlayListBloc playlists;
    nv::UserBloc user;
    RecordingCatalogue catalogue;
    nv::SessionContext context;
};

nv::PlayListModel playlist(const QString& id, const QString& url);

}  // namespace nvt
