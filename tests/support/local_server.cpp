/*
 * Runs the server program as a child process and talks to it over loopback HTTP. start() sends the
 * child's output to files in the data folder and polls the stdout file for the line that names its
 * port; m_port then feeds the addresses and requests built here, so they mean something only after
 * a successful start. Control calls carry their arguments percent-encoded in the query and go
 * through get(), post() or a short DELETE request. Each request builds its own client and blocks
 * until it is answered or times out. The data folder and m_port outlive stop(), which is what lets
 * restart() return to the same state and address.
 */
#include "support/local_server.h"
#include "repositories/data_encode/data_encode_repository.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QUrlQuery>
#include <httplib.h>

namespace nv::test {

namespace {

QString serverBinary() { return QStringLiteral(NV_BIN_DIR "/nuvarro-server"); }

httplib::Headers toHeaders(const QList<QPair<QByteArray, QByteArray>>& headers)
{
    httplib::Headers out;
    for (const auto& [k, v] : headers)
        out.emplace(k.toStdString(), v.toStdString());
    return out;
}

// A failed request leaves the default Reply, whose status 0 cannot be confused with an HTTP
// status. Headers are copied as a list, so a name sent twice keeps both entries.
LocalServer::Reply toReply(const httplib::Result& r)
{
    LocalServer::Reply reply;
    if (!r)
        return reply;
    reply.status = r->status;
    reply.body = QByteArray::fromStdString(r->body);
    for (const auto& [k, v] : r->headers)
        reply.headers.append({QByteArray::fromStdString(k), QByteArray::fromStdString(v)});
    return reply;
}

}  // namespace

// Gives the first match when a name repeats. An absent header and one with an empty value both
// come back empty; look in headers to tell them apart.
QByteArray LocalServer::Reply::header(const QByteArray& name) const
{
    for (const auto& [k, v] : headers) {
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    }
    return {};
}

LocalServer::LocalServer()
    : LocalServer(Options{})
{
}

LocalServer::LocalServer(Options options)
    : m_options(std::move(options))
{
    // The temporary folder belongs to this object, not to one run of the server, so files written
    // before stop() are still there after the next start().
    if (m_options.dataDir.isEmpty()) {
        m_tempDir = std::make_unique<QTemporaryDir>();
        m_dataDir = m_tempDir->path();
    } else {
        m_dataDir = m_options.dataDir;
    }
    if (m_options.start)
        start();
}

LocalServer::~LocalServer() { stop(); }

QString LocalServer::mediaDir() { return QDir::cleanPath(QStringLiteral(NV_BIN_DIR "/../media")); }

// The first result holds for the whole process, a failure included: a script that could not be run
// or returned non-zero is not tried again.
bool LocalServer::ensureMedia()
{
    // The script returns at once when the set is complete and current; ask once per process.
    static const bool ready = QProcess::execute(QStringLiteral("bash"),
                                  {QStringLiteral(NV_SOURCE_DIR "/scripts/make-media.sh"), mediaDir()})
        == 0;
    return ready;
}

bool LocalServer::start()
{
    if (isRunning())
        return true;
    if (m_options.media && !ensureMedia())
        qWarning("LocalServer: the media could not be generated; streams will answer 404");
    // m_port is 0 before the first start, which asks for any free port. Later it holds the last
    // port used, so a restart asks for that one again.
    QStringList args = {QStringLiteral("--port"), QString::number(m_port), QStringLiteral("--data"), m_dataDir,
        QStringLiteral("--control"), QStringLiteral("--exit-with-parent")};
    if (m_options.media)
        args << QStringLiteral("--media") << mediaDir();
    args << m_options.args;

    // Output goes to files, not pipes: nobody has to keep reading them.
    const QString outFile = m_dataDir + QStringLiteral("/.server-stdout");
    const QString errFile = m_dataDir + QStringLiteral("/.server-stderr");
    // A listening line left by an earlier run would otherwise name the wrong port.
    QFile::remove(outFile);
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_process = std::make_unique<QProcess>();
        m_process->setStandardOutputFile(outFile);
        // Append keeps the log of earlier runs and of a failed first attempt, so log() can show
        // why that attempt ended.
        m_process->setStandardErrorFile(errFile, QIODevice::Append);
        m_process->start(serverBinary(), args);
        // A program that cannot be launched at all is not retried, since another port would not
        // help.
        if (!m_process->waitForStarted(5000)) {
            qWarning("LocalServer: cannot start %s", qPrintable(serverBinary()));
            m_process.reset();
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 15000 && m_process->state() == QProcess::Running) {
            QFile f(outFile);
            if (f.open(QIODevice::ReadOnly)) {
                const QByteArray raw = f.readLine();
                const QByteArray line = raw.trimmed();
                if (raw.endsWith('\n') && line.startsWith("listening 127.0.0.1:")) {
                    m_port = quint16(line.mid(int(qstrlen("listening 127.0.0.1:"))).toUInt());
                    return true;
                }
            }
            QThread::msleep(10);
        }
        // The first child must be gone before the second attempt, or two servers could work on one
        // data folder.
        m_process->kill();
        m_process->waitForFinished(2000);
        m_process.reset();
        // The old port may be taken after a restart: try once more on any port.
        const int portArg = int(args.indexOf(QStringLiteral("--port"))) + 1;
        // Port 0 already meant any port, so a second attempt would only repeat the first. After a
        // run on 40123 the argument is "40123", and the retry replaces it with "0".
        if (args.at(portArg) == QLatin1String("0"))
            break;
        args[portArg] = QStringLiteral("0");
    }
    qWarning("LocalServer: the server did not come up:\n%s", log().constData());
    return false;
}

void LocalServer::stop()
{
    if (!m_process)
        return;
    // Asks the server to end by itself and gives it 5 seconds before killing it. Waiting here also
    // means the process has ended before a temporary folder is removed by the destructor.
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(2000);
        }
    }
    m_process.reset();
}

// Addresses fetched earlier stay valid only if the old port was free again, so read baseUrl() and
// the others anew afterwards.
bool LocalServer::restart()
{
    stop();
    return start();
}

bool LocalServer::isRunning() const { return m_process && m_process->state() == QProcess::Running; }

QString LocalServer::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
QString LocalServer::apiUrl() const { return baseUrl() + QStringLiteral("/api/"); }
QString LocalServer::tmdbApiUrl() const { return baseUrl() + QStringLiteral("/tmdb/3/"); }
QString LocalServer::tmdbImageUrl() const { return baseUrl() + QStringLiteral("/tmdb/t/p/"); }

// User and password are inserted as given; characters with a meaning in a query must be encoded by
// the caller.
QString LocalServer::providerUrl(const QString& user, const QString& password) const
{
    return baseUrl() + QStringLiteral("/get.php?username=%1&password=%2&type=m3u_plus&output=ts").arg(user, password);
}

QString LocalServer::m3uUrl(const QString& name) const { return baseUrl() + QStringLiteral("/m3u/") + name; }

// The time-out applies to connecting and to each wait for data separately, so a slow but steady
// answer can take longer than timeoutMs in total.
LocalServer::Reply LocalServer::get(const QString& pathAndQuery, const QList<QPair<QByteArray, QByteArray>>& headers,
                                    int timeoutMs) const
{
    httplib::Client client("127.0.0.1", m_port);
    client.set_connection_timeout(std::chrono::milliseconds(timeoutMs));
    client.set_read_timeout(std::chrono::milliseconds(timeoutMs));
    return toReply(client.Get(pathAndQuery.toStdString(), toHeaders(headers)));
}

LocalServer::StreamProbe LocalServer::probeStream(const QString& pathAndQuery, double seconds,
                                                  const QList<QPair<QByteArray, QByteArray>>& headers,
                                                  int readTimeoutMs) const
{
    StreamProbe probe;
    httplib::Client client("127.0.0.1", m_port);
    client.set_connection_timeout(std::chrono::milliseconds(readTimeoutMs));
    client.set_read_timeout(std::chrono::milliseconds(readTimeoutMs));
    QElapsedTimer timer;
    timer.start();
    // Stopping from the receiver also makes Get return an error, so this flag tells our own stop
    // from an end on the other side.
    bool cancelled = false;
    const auto result = client.Get(
        pathAndQuery.toStdString(), toHeaders(headers),
        [&](const httplib::Response& response) {
            // Taken here because a cancelled request returns no response to read the status from.
            probe.status = response.status;
            return true;
        },
        [&](const char* data, size_t length) {
            const double now = double(timer.elapsed()) / 1000.0;
            if (probe.firstByteAt < 0)
                probe.firstByteAt = now;
            probe.lastByteAt = now;
            probe.bytes += qint64(length);
            // Keeps the first 4096 bytes only: with 4000 held, a chunk of 1460 adds 96.
            if (probe.head.size() < 4096)
                probe.head.append(data, qsizetype(qMin<size_t>(length, size_t(4096 - probe.head.size()))));
            // The limit is checked only when data arrives. With seconds = 2 and a stream silent
            // from 1.0, the 2000 ms read time-out ends the probe near 3.0.
            if (now >= seconds) {
                cancelled = true;
                return false;
            }
            return true;
        });
    if (!cancelled) {
        // Silence for the whole read time-out is a stall; any other end came from the server.
        const double idle = double(timer.elapsed()) / 1000.0 - qMax(probe.lastByteAt, 0.0);
        // The 100 ms margin absorbs differences between the two clocks. With a 2000 ms time-out, a
        // last byte at 1.5 and a read error at 3.5, idle is 2.0 s, above the 1.9 s needed, so it
        // is a stall. If no byte came, idle counts from the start of the request.
        if (!result && result.error() == httplib::Error::Read && idle * 1000.0 >= readTimeoutMs - 100)
            probe.stalled = true;
        else
            probe.endedByServer = true;
    }
    return probe;
}

LocalServer::Reply LocalServer::post(const QString& path, const QByteArray& body, const QByteArray& contentType,
                                     int timeoutMs) const
{
    httplib::Client client("127.0.0.1", m_port);
    client.set_connection_timeout(std::chrono::milliseconds(timeoutMs));
    client.set_read_timeout(std::chrono::milliseconds(timeoutMs));
    return toReply(client.Post(path.toStdString(), body.toStdString(), contentType.toStdString()));
}

LocalServer::Reply LocalServer::postBackend(const QString& path, const QJsonObject& params,
                                            QJsonValue* decodedData) const
{
    const DataEncodeRepository codec;
    const QString encoded = codec.customEncode(QString::fromUtf8(QJsonDocument(params).toJson(QJsonDocument::Compact)));
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("data"), encoded}}).toJson(QJsonDocument::Compact);
    Reply reply = post(QStringLiteral("/api/") + path, body);
    // Cleared first so a caller's old value cannot pass for an answer; it stays null when "data"
    // is not a string or does not decode.
    if (decodedData) {
        *decodedData = QJsonValue();
        const QJsonValue data = QJsonDocument::fromJson(reply.body).object().value(QLatin1String("data"));
        if (data.isString()) {
            if (const auto value = codec.customDecode(data.toString()))
                *decodedData = *value;
        }
    }
    return reply;
}

namespace {

// Zero and empty members are left out, meaning not given. A fault with mode "status", path
// "/api/authenticate", code 503 and times 3 becomes
// mode=status&path=/api/authenticate&code=503&times=3.
QString faultQuery(const LocalServer::Fault& f)
{
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("mode"), f.mode);
    if (!f.path.isEmpty())
        q.addQueryItem(QStringLiteral("path"), f.path);
    if (!f.action.isEmpty())
        q.addQueryItem(QStringLiteral("action"), f.action);
    if (!f.stream.isEmpty())
        q.addQueryItem(QStringLiteral("stream"), f.stream);
    if (f.ms > 0)
        q.addQueryItem(QStringLiteral("ms"), QString::number(f.ms));
    if (f.code > 0)
        q.addQueryItem(QStringLiteral("code"), QString::number(f.code));
    if (f.after > 0)
        q.addQueryItem(QStringLiteral("after"), QString::number(f.after));
    if (f.times > 0)
        q.addQueryItem(QStringLiteral("times"), QString::number(f.times));
    if (!f.body.isEmpty())
        q.addQueryItem(QStringLiteral("body"), QString::fromLatin1(f.body.toPercentEncoding()));  // any bytes
    // Encoded beforehand so that the plus in "image/svg+xml" travels as %2B; a bare plus in a
    // query is commonly read as a space.
    if (!f.type.isEmpty())
        q.addQueryItem(QStringLiteral("type"), QString::fromLatin1(QUrl::toPercentEncoding(f.type)));
    return q.toString(QUrl::FullyEncoded);
}

QString encoded(const QString& s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); }

}  // namespace

bool LocalServer::addFault(const Fault& fault)
{
    return post(QStringLiteral("/_control/fault?") + faultQuery(fault), {}, "text/plain").status == 200;
}

bool LocalServer::clearFaults()
{
    httplib::Client client("127.0.0.1", m_port);
    const auto r = client.Delete("/_control/fault");
    return r && r->status == 200;
}

bool LocalServer::setAuthMember(const QString& name, const QString& jsonValue)
{
    // Both values go into one arg() call on purpose. With chained calls, a %2B inside the encoded
    // name would be taken for the %2 marker and overwritten by the value.
    return post(QStringLiteral("/_control/auth?set=%1&value=%2").arg(encoded(name), encoded(jsonValue)), {},
               "text/plain")
               .status
        == 200;
}

bool LocalServer::removeAuthMember(const QString& name)
{
    return post(QStringLiteral("/_control/auth?remove=") + encoded(name), {}, "text/plain").status == 200;
}

bool LocalServer::clearAuthOverrides()
{
    httplib::Client client("127.0.0.1", m_port);
    const auto r = client.Delete("/_control/auth");
    // The result is empty when no answer came, so it must be tested before its status is read.
    return r && r->status == 200;
}

// A failed request also gives an empty array, just as if nothing had been recorded.
QJsonArray LocalServer::requests(const QString& pathFilter) const
{
    const Reply r = get(QStringLiteral("/_control/requests?path=") + encoded(pathFilter));
    return QJsonDocument::fromJson(r.body).array();
}

bool LocalServer::clearRequests()
{
    httplib::Client client("127.0.0.1", m_port);
    const auto r = client.Delete("/_control/requests");
    return r && r->status == 200;
}

QJsonValue LocalServer::device(const QString& appDeviceId) const
{
    const Reply r = get(QStringLiteral("/_control/device?id=") + encoded(appDeviceId));
    if (r.status != 200)
        return {};
    return QJsonDocument::fromJson(r.body).object();
}

bool LocalServer::reattachDevice(const QString& appDeviceId) const
{
    // device() expects the id in the base64 form the player sends, while this method takes the
    // plain id.
    const QJsonObject device = this->device(QString::fromLatin1(appDeviceId.toUtf8().toBase64())).toObject();
    if (!device.value(QStringLiteral("known")).toBool())
        return true;
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("mac_address"), device.value(QStringLiteral("mac_address")).toString());
    form.addQueryItem(QStringLiteral("device_key"), device.value(QStringLiteral("device_key")).toString());
    return post(QStringLiteral("/portal/reattach/"), form.toString(QUrl::FullyEncoded).toUtf8(),
                "application/x-www-form-urlencoded")
               .status
           == 200;
}

// False also when the request fails or its answer is not JSON, so a negative check alone does not
// prove that the PIN was compared.
bool LocalServer::pinMatches(const QString& macAddress, const QString& pin) const
{
    const Reply r = get(QStringLiteral("/_control/pin?mac=%1&pin=%2").arg(encoded(macAddress), encoded(pin)));
    return QJsonDocument::fromJson(r.body).object().value(QLatin1String("match")).toBool();
}

bool LocalServer::advanceClock(qint64 ms) const
{
    return post(QStringLiteral("/_control/clock?advance_ms=%1").arg(ms), QByteArray()).status == 200;
}

// Reads the file anew on each call; if it cannot be opened, the text from the last successful read
// is returned.
QByteArray LocalServer::log() const
{
    QFile f(m_dataDir + QStringLiteral("/.server-stderr"));
    if (f.open(QIODevice::ReadOnly))
        m_log = f.readAll();
    return m_log;
}

}  // namespace nv::test
