#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QCoroTask>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPair>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>

namespace nv {

// Why a response carries no usable body, beyond Qt's own network errors.
enum class BodyProblem {
    None,
    TooLarge,     // the body passed the size limit; the download was stopped there
    WrongContent, // the first bytes were not what the caller expects; stopped early
    Refused,      // the caller's sink stopped taking the body
};

struct HttpResponse {
    int status = 0;                 // HTTP status, 0 when no answer arrived
    QByteArray body;
    QByteArray contentType;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorString;            // Qt's text, credentials in addresses redacted
    BodyProblem problem = BodyProblem::None;
    bool ok() const
    {
        return error == QNetworkReply::NoError && problem == BodyProblem::None && status >= 200 && status < 300;
    }
    // A failure of the network itself (no connection, no answer, time-out),
    // as opposed to a server that answered with a refusal or a bad body.
    bool unreachable() const;
};

// What a download may bring. A body is held in memory whole, so an address
// that never ends (a live stream pasted as a playlist) must be cut somewhere.
struct BodyLimits {
    qint64 maxBytes = 0;  // 0: no limit
    // When set, called once with the first `checkBytes` bytes (or the whole
    // body when it is shorter): false stops the download as WrongContent.
    qint64 checkBytes = 0;
    std::function<bool(QByteArrayView head)> accept;
    // When set, the body is handed over piece by piece as it arrives and is
    // not kept (the response's body stays empty), so that a download of any
    // size needs no more memory than one piece. Only the pieces of a 2xx
    // answer are handed over. false stops the download as Refused.
    std::function<bool(QByteArrayView piece)> sink;
};

// Small coroutine HTTP client with one time-out for connecting, sending and
// receiving. That time-out is one of inactivity: a transfer fails when no
// byte moved for that long. Besides it, every request has an overall
// deadline (overallDeadline), so that a server that sends a byte now and
// then cannot hold a request for ever; it ends as a time-out too.
// Never throws: failures come back in the response.
class HttpClient {
public:
    explicit HttpClient(std::chrono::milliseconds timeout = std::chrono::seconds(60));
    ~HttpClient();

    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    std::chrono::milliseconds timeout() const { return m_timeout; }
    // The size limit of every body this client downloads (read at each
    // request, so that a changed setting applies to the next one).
    void setBodyLimit(std::function<qint64()> maxBytes) { m_bodyLimit = std::move(maxBytes); }

    QCoro::Task<HttpResponse> get(const QUrl& url, QList<QPair<QByteArray, QByteArray>> headers = {});
    // A GET whose body is bounded as `limits` says (the client's limit when
    // `limits` names none).
    QCoro::Task<HttpResponse> getBounded(const QUrl& url, BodyLimits limits,
                                         QList<QPair<QByteArray, QByteArray>> headers = {});
    QCoro::Task<HttpResponse> postForm(const QUrl& url, const QList<QPair<QString, QString>>& fields);
    QCoro::Task<HttpResponse> postJson(const QUrl& url, const QByteArray& json);

    // Stops every request of this client that is still running; each ends as
    // a cancelled one with no answer (HttpResponse::unreachable()), as if the
    // network had gone. The user chose not to wait any longer.
    void abortAll();

    // The slowest transfer rate a download is granted before its deadline:
    // about 1 Mbit/s, so a catalogue at the size limit still arrives over a
    // slow line.
    static constexpr qint64 kMinimumBytesPerSecond = 128 * 1024;
    // What a request without a size limit (a backend call) counts as.
    static constexpr qint64 kUnboundedDeadlineBytes = 16LL * 1024 * 1024;
    // The whole time a request may take: the inactivity time-out plus the
    // time its size limit (maxBytes; 0 or less: none) needs at the minimum rate.
    static std::chrono::milliseconds overallDeadline(std::chrono::milliseconds timeout, qint64 maxBytes);

private:
    QCoro::Task<HttpResponse> run(QNetworkReply* reply, BodyLimits limits = {});
    QNetworkRequest makeRequest(const QUrl& url) const;
    std::unique_ptr<QNetworkAccessManager> m_nam;
    std::chrono::milliseconds m_timeout;
    std::function<qint64()> m_bodyLimit;
};

}  // namespace nv
