#include "session_harness.h"
#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace nv;

namespace nvt {

namespace {

struct ServerProcess {
    QTemporaryDir data;
    QProcess process;
    QString base;
    ~ServerProcess()
    {
        process.kill();
        process.waitForFinished(3000);
    }
};

ServerProcess* g_server = nullptr;

}  // namespace

Backend& Backend::instance()
{
    static Backend backend;
    if (!g_server) {
        g_server = new ServerProcess;
        g_server->process.setProgram(QStringLiteral(NV_BIN_DIR "/nuvarro-server"));
        g_server->process.setArguments({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--control"),
                                        QStringLiteral("--exit-with-parent"), QStringLiteral("--data"),
                                        g_server->data.path()});
        g_server->process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        g_server->process.start();
        if (!g_server->process.waitForStarted(10000))
            qFatal("nuvarro-server did not start");
        while (!g_server->process.canReadLine())
            if (!g_server->process.waitForReadyRead(20000))
                qFatal("nuvarro-server did not report its port");
        const QString line = QString::fromUtf8(g_server->process.readLine()).trimmed();
        g_server->base = QStringLiteral("http://") + line.section(QLatin1Char(' '), 1);
        std::atexit([] { delete g_server; g_server = nullptr; });
    }
    return backend;
}

QString Backend::baseUrl() const { return g_server->base; }

QJsonValue Backend::control(const QByteArray& method, const QString& path, const QUrlQuery& query)
{
    static QNetworkAccessManager nam;
    QUrl url(baseUrl() + path);
    url.setQuery(query);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // An explicit empty body: the server would otherwise wait for one.
    QNetworkReply* reply = nam.sendCustomRequest(request, method, QByteArray());
    QCoro::waitFor(qCoro(reply).waitForFinished());
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

void Backend::setAuthMember(const QString& name, const QString& json)
{
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("set"), name);
    q.addQueryItem(QStringLiteral("value"), json);
    control("POST", QStringLiteral("/_control/auth"), q);
}

void Backend::removeAuthMember(const QString& name)
{
    control("POST", QStringLiteral("/_control/auth"), QUrlQuery(QStringLiteral("remove=") + name));
}

QJsonArray Backend::requests(const QString& path)
{
    return control("GET", QStringLiteral("/_control/requests"), QUrlQuery(QStringLiteral("path=") + path)).toArray();
}

bool Backend::pinMatches(const QString& mac, const QString& pin)
{
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("mac"), mac);
    q.addQueryItem(QStringLiteral("pin"), pin);
    return control("GET", QStringLiteral("/_control/pin"), q).toObject().value(QLatin1String("match")).toBool();
}

QCoro::Task<> RecordingCatalogue::loadContents(const QString& m3uUrl)
{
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
    appValues() = AppValues();
    AppConstants::USER_AGENT = AppConstants::USER_AGENT_DEFAULT;
    appValues().storagePath = dir.path();
    appValues().apiUrl = apiUrl;
    appValues().appType = QStringLiteral("Windows");
    appValues().appVersion = QStringLiteral("1.0.0");
    if (deviceId.isEmpty())
        deviceId = QStringLiteral("TEST-%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    appValues().deviceId = deviceId;
    EXPECT_TRUE(QCoro::waitFor(storage.initCoreStorage()));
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
    repository.load(&context);
}

PlayListModel playlist(const QString& id, const QString& url)
{
    return PlayListModel{id, url, QStringLiteral("List ") + id};
}

}  // namespace nvt
