#pragma once
#include <QByteArray>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace nv::test {

// The bundled server (build/bin/nuvarro-server) run for one test: loopback,
// a random port, a fresh data folder, the test control endpoints enabled.
// Construction starts it and waits for its port; the destructor stops it.
// Everything here is synchronous and needs no event loop, so it works from
// plain GoogleTest bodies as well as around QCoro::waitFor.
//
//   nv::test::LocalServer server;                       // demo catalogue
//   ASSERT_TRUE(server.isRunning());
//   appValues().apiUrl = server.apiUrl();               // "http://127.0.0.1:PORT/api/"
//   server.addFault({.path = "/api/authenticate", .mode = "status", .code = 503, .times = 3});
//   ... exercise the player code ...
//   auto seen = server.requests("/live/*");            // what the player sent
//
// What the server offers (addresses relative to baseUrl()):
//   backend      POST /api/authenticate | /api/playlists | /api/playlists/delete |
//                /api/parent-control/update   body {"data": customEncode(JSON)}
//                A new device gets two playlists: id 0 "Nuvarro Demo" (providerUrl())
//                and id 1 "Demo M3U" (m3uUrl()), and a secret ("device_secret" in the answer)
//                that every later request of that device must send ("device_secret", or
//                "device_key" where the key may stand in; see tools/server/README.md).
//   portal       /portal/playlists/ (MAC + key + playlist), /portal/reattach/ (MAC + key)
//   provider     /player_api.php (also "/sub//player_api.php"), /get.php, /playlist/U/P/m3u_plus,
//                /streaming/timeshift.php, /live|movie|series/U/P/ID.EXT (live .m3u8 gives HLS)
//                accounts: kDemoUser/kDemoPassword (generated catalogue), "shaped"/"shaped",
//                "expired"/"expired", and the captured panels "eternal", "hellraiser", "iris",
//                "tnt" (user = password = panel name); a wrong password gives {"user_info":{"auth":0}}.
//   M3U          /m3u/demo.m3u (generated, credential-free stream paths /stream/live|movie|series/ID.EXT),
//                /m3u/<file> for every file of tests/data/m3u (e.g. "real-small.m3u", "cases/x.m3u"),
//                /m3u/backup-demo.m3u (backup addresses and channels that need headers),
//                /m3u/catchup-demo.m3u (archive channels with catch-up attributes: ids 0-4 are default,
//                append, shift, flussonic, xc, and so on in turn; their replay addresses answer with media)
//   TMDB         /tmdb/3/movie/ID/credits, /tmdb/3/person/ID/movie_credits (api_key = kTmdbKey),
//                /tmdb/t/p/SIZE/FILE pictures
//   media        /media/movie.mkv|movie.mp4|episode.mkv|live-a.ts|live-b.ts (files, byte ranges),
//                /media/live/live-a.ts (endless paced live), /hls/live.m3u8, /images/KIND/NAME,
//                /guarded/live.ts and /guarded/token/live.ts (403 without their headers), /dead/live.ts (404)
//                /hls/loop.m3u8 (a live playlist naming itself as its segment; ?as=variant: as its variant)
// Generated catalogue ids (demo size): channels 1..30 (odd/even use two looks; 2 has catch-up, 4 has none),
// movies 10000..10039 (10000 has TMDB id 550), series 1..12, episodes from 20000.
class LocalServer {
public:
    static constexpr const char* kDemoUser = "demo";
    static constexpr const char* kDemoPassword = "demo1234";
    static constexpr const char* kTmdbKey = "local-demo-key";

    struct Options {
        QStringList args;        // extra command-line arguments, e.g. {"--tz", "Asia/Tokyo"}
        QString dataDir;         // empty: a fresh temporary folder, removed with the server
        bool media = true;       // pass --media mediaDir() (generated on first use)
        bool start = true;       // start in the constructor
    };

    LocalServer();
    explicit LocalServer(Options options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    bool start();
    void stop();
    // Stops and starts again on the same data folder (and the same port when it is free).
    bool restart();
    bool isRunning() const;

    quint16 port() const { return m_port; }
    QString baseUrl() const;        // "http://127.0.0.1:PORT"
    QString apiUrl() const;         // baseUrl() + "/api/"
    QString tmdbApiUrl() const;     // baseUrl() + "/tmdb/3/"
    QString tmdbImageUrl() const;   // baseUrl() + "/tmdb/t/p/"
    QString dataDir() const { return m_dataDir; }
    // The demo account as a playlist address ("get.php" form).
    QString providerUrl(const QString& user = kDemoUser, const QString& password = kDemoPassword) const;
    QString m3uUrl(const QString& name = QStringLiteral("demo.m3u")) const;

    // Fault switches (POST /_control/fault). Selectors left empty match every request.
    struct Fault {
        QString path;    // "/api/authenticate"; a suffix of the path also matches; "/live/*" is a prefix
        QString action;  // player API action, e.g. "get_live_streams"
        QString stream;  // stream id (stream paths, catch-up, guide, vod_id, series_id)
        QString mode;    // delay | hang | status | truncate | types | stall | drop | body | trickle
        int ms = 0;      // delay: milliseconds; trickle: between two bytes of the answer (10000 when 0)
        int code = 0;    // status: HTTP status (body: 200 unless given)
        int after = 0;   // stall / drop: seconds of data before
        int times = 0;   // 0: for ever; N: the next N matching requests only
        QByteArray body;  // body: the answer's text, instead of what the route would send
        QString type;     // body: its content type (text/html unless given)
    };
    bool addFault(const Fault& fault);
    bool clearFaults();

    // Overrides of the decoded authentication answer: setAuthMember("urls", "[]"),
    // setAuthMember("parent_synced", "0"), removeAuthMember("urls"), clearAuthOverrides().
    bool setAuthMember(const QString& name, const QString& jsonValue);
    bool removeAuthMember(const QString& name);
    bool clearAuthOverrides();

    // Recent requests (newest last): [{"seq","time_ms","method","path","target","headers":{...}}],
    // credentials in paths and queries shown as ***; pathFilter as Fault::path.
    QJsonArray requests(const QString& pathFilter = {}) const;
    bool clearRequests();
    // Backend state for a device (base64 id as sent): mac_address, device_key, parent_synced, playlists.
    QJsonValue device(const QString& appDeviceId) const;
    // A new data folder is a new installation of this machine's device: the
    // backend lets it in only after the device was re-attached on the portal
    // with its MAC and key, as a user who reinstalled would do. Does that for
    // a device the server knows (appDeviceId as the player sends it, before
    // base64); true when the device is unknown or was re-attached.
    bool reattachDevice(const QString& appDeviceId) const;
    // Whether the backend holds this PIN for the MAC identity (it stores only a salted hash).
    bool pinMatches(const QString& macAddress, const QString& pin) const;
    // Moves the server's clock forward: the waits after wrong device keys and
    // the portal's re-attach window pass without waiting for them. Once moved,
    // that clock stands still except when moved again (advanceClock(0) stops it
    // where it is, before a test counts on exact waits).
    bool advanceClock(qint64 ms) const;

    // Plain HTTP against the server, for checks.
    struct Reply {
        int status = 0;  // 0: no answer (connection failed or timed out)
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray header(const QByteArray& name) const;
    };
    Reply get(const QString& pathAndQuery, const QList<QPair<QByteArray, QByteArray>>& headers = {},
              int timeoutMs = 10000) const;
    Reply post(const QString& path, const QByteArray& body,
               const QByteArray& contentType = "application/json", int timeoutMs = 10000) const;
    // Reads a (possibly endless) stream for up to `seconds`: how much came,
    // when the first and last bytes came (seconds after the request), and
    // whether the server ended it first (drop, end of file, catch-up length).
    // A read that waits more than readTimeoutMs for data ends it as stalled.
    struct StreamProbe {
        int status = 0;
        qint64 bytes = 0;
        double firstByteAt = -1;
        double lastByteAt = -1;
        bool endedByServer = false;  // closed or finished before `seconds`
        bool stalled = false;        // no data for readTimeoutMs
        QByteArray head;             // the first 4 KiB
    };
    StreamProbe probeStream(const QString& pathAndQuery, double seconds,
                            const QList<QPair<QByteArray, QByteArray>>& headers = {}, int readTimeoutMs = 2000) const;

    // POSTs {"data": customEncode(params)} to /api/<path>; for authenticate the
    // answer's "data" is decoded into decodedData.
    Reply postBackend(const QString& path, const QJsonObject& params, QJsonValue* decodedData = nullptr) const;

    // The generated media folder (build/media), made by scripts/make-media.sh when missing.
    static QString mediaDir();
    static bool ensureMedia();
    // The server's stderr so far (its log), for failure messages.
    QByteArray log() const;

private:
    Options m_options;
    std::unique_ptr<QTemporaryDir> m_tempDir;
    QString m_dataDir;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
    mutable QByteArray m_log;
};

}  // namespace nv::test
