#include "shared/extensions/http_client.h"
#include "shared/extensions/http_override.h"
#include "shared/utils/logging.h"
#include <QCoroNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QUrlQuery>
#include <memory>

namespace nv {

bool HttpResponse::unreachable() const
{
    // Qt numbers the failures of the connection itself (refused, closed,
    // host not found, timed out) below 100 and those of proxies from 101;
    // what a server answered starts at 201. A server that answered and then
    // went silent for the time-out counts as gone too; one that cut its
    // answer short was there.
    if (problem != BodyProblem::None || error == QNetworkReply::NoError || int(error) >= 200)
        return false;
    return status == 0 || error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError;
}

namespace {

constexpr qint64 kBoundedReadBuffer = 1024 * 1024;

// What the reading side of one bounded download has seen so far.
struct BodyReader {
    BodyLimits limits;
    QByteArray body;
    bool checked = false;
    BodyProblem problem = BodyProblem::None;
    qint64 received = 0;

    // Takes what arrived; false when the download must stop here.
    bool take(QNetworkReply* reply)
    {
        if (limits.sink) {
            const QByteArray piece = reply->readAll();
            received += piece.size();
            if (limits.maxBytes > 0 && received > limits.maxBytes) {
                problem = BodyProblem::TooLarge;
                return false;
            }
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (status < 200 || status >= 300 || piece.isEmpty())
                return true;
            if (!limits.sink(piece)) {
                problem = BodyProblem::Refused;
                return false;
            }
            return true;
        }
        body += reply->readAll();
        if (limits.maxBytes > 0 && body.size() > limits.maxBytes) {
            problem = BodyProblem::TooLarge;
            body = QByteArray();
            return false;
        }
        if (limits.accept && !checked && body.size() >= limits.checkBytes)
            return check();
        return true;
    }
    bool check()
    {
        checked = true;
        if (limits.accept(QByteArrayView(body).first(std::min(body.size(), qsizetype(limits.checkBytes)))))
            return true;
        problem = BodyProblem::WrongContent;
        body = QByteArray();
        return false;
    }
};

}  // namespace

HttpClient::HttpClient(std::chrono::milliseconds timeout) : m_nam(newHttpClient()), m_timeout(timeout) {}
HttpClient::~HttpClient() = default;

std::chrono::milliseconds HttpClient::overallDeadline(std::chrono::milliseconds timeout, qint64 maxBytes)
{
    const qint64 bytes = maxBytes > 0 ? maxBytes : kUnboundedDeadlineBytes;
    return timeout + std::chrono::milliseconds(bytes * 1000 / kMinimumBytesPerSecond);
}

void HttpClient::abortAll()
{
    // Replies are children of their manager until they are deleted.
    const auto replies = m_nam->findChildren<QNetworkReply*>();
    for (QNetworkReply* reply : replies) {
        if (reply->isRunning())
            reply->abort();
    }
}

QNetworkRequest HttpClient::makeRequest(const QUrl& url) const
{
    QNetworkRequest req(url);
    req.setTransferTimeout(int(m_timeout.count()));
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    return req;
}

QCoro::Task<HttpResponse> HttpClient::get(const QUrl& url, QList<QPair<QByteArray, QByteArray>> headers)
{
    QNetworkRequest req = makeRequest(url);
    for (const auto& h : headers)
        req.setRawHeader(h.first, h.second);
    BodyLimits limits;
    if (m_bodyLimit)
        limits.maxBytes = m_bodyLimit();
    QCoro::Task<HttpResponse> running = run(m_nam->get(req), std::move(limits));
    co_return co_await running;
}

QCoro::Task<HttpResponse> HttpClient::getBounded(const QUrl& url, BodyLimits limits,
                                                 QList<QPair<QByteArray, QByteArray>> headers)
{
    QNetworkRequest req = makeRequest(url);
    for (const auto& h : headers)
        req.setRawHeader(h.first, h.second);
    if (limits.maxBytes <= 0 && m_bodyLimit)
        limits.maxBytes = m_bodyLimit();
    QCoro::Task<HttpResponse> running = run(m_nam->get(req), std::move(limits));
    co_return co_await running;
}

QCoro::Task<HttpResponse> HttpClient::postForm(const QUrl& url, const QList<QPair<QString, QString>>& fields)
{
    QUrlQuery q;
    for (const auto& f : fields)
        q.addQueryItem(f.first, QString::fromUtf8(QUrl::toPercentEncoding(f.second)));
    QNetworkRequest req = makeRequest(url);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    co_return co_await run(m_nam->post(req, q.toString(QUrl::FullyEncoded).toUtf8()));
}

QCoro::Task<HttpResponse> HttpClient::postJson(const QUrl& url, const QByteArray& json)
{
    QNetworkRequest req = makeRequest(url);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    co_return co_await run(m_nam->post(req, json));
}

QCoro::Task<HttpResponse> HttpClient::run(QNetworkReply* reply, BodyLimits limits)
{
    QPointer<QNetworkReply> guard(reply);
    const bool bounded = limits.maxBytes > 0 || bool(limits.accept) || bool(limits.sink);
    // The overall deadline: the inactivity time-out alone lets a server that
    // sends one byte now and then hold the request for ever.
    const std::chrono::milliseconds allowed = overallDeadline(m_timeout, limits.maxBytes);
    auto pastDeadline = std::make_shared<bool>(false);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, [reply, pastDeadline] {
        *pastDeadline = true;
        reply->abort();
    });
    deadline.start(allowed);
    auto reader = std::make_shared<BodyReader>();
    reader->limits = std::move(limits);
    if (bounded) {
        // Qt's network thread fills the reply as fast as the server sends;
        // a bounded read buffer holds it back until this side has read, so
        // that a stream faster than this thread cannot pile up in memory.
        reply->setReadBufferSize(kBoundedReadBuffer);
        // Read as the bytes come, so that Qt's own buffer stays small and a
        // body past the limit is stopped there instead of after it ended.
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, reader] {
            if (reader->problem == BodyProblem::None && !reader->take(reply))
                reply->abort();
        });
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, reader] {
            const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            if (reader->limits.maxBytes > 0 && announced > reader->limits.maxBytes && reader->problem == BodyProblem::None) {
                reader->problem = BodyProblem::TooLarge;
                reply->abort();
            }
        });
    }
    co_await qCoro(reply).waitForFinished(std::chrono::milliseconds(-1));
    deadline.stop();
    HttpResponse out;
    if (!guard)
        co_return out;
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    if (bounded) {
        if (reader->problem == BodyProblem::None && reply->bytesAvailable() > 0)
            reader->take(reply);
        if (reader->problem == BodyProblem::None && reader->limits.accept && !reader->checked
            && reply->error() == QNetworkReply::NoError)
            reader->check();
        out.problem = reader->problem;
        out.body = std::move(reader->body);
    } else if (reply->isOpen()) {
        out.body = reply->readAll();
    }
    if (*pastDeadline) {
        // Whatever came is incomplete: no body, and a time-out like a silent server's.
        out.problem = BodyProblem::None;
        out.body = QByteArray();
        out.error = QNetworkReply::TimeoutError;
        out.errorString = QStringLiteral("the answer did not complete within %1 s").arg(allowed.count() / 1000.0);
    } else if (out.problem == BodyProblem::TooLarge) {
        out.error = QNetworkReply::OperationCanceledError;
        out.errorString = QStringLiteral("the answer is larger than %1 bytes").arg(reader->limits.maxBytes);
    } else if (out.problem == BodyProblem::Refused) {
        out.error = QNetworkReply::OperationCanceledError;
        out.errorString = QStringLiteral("the receiver stopped the download");
    } else if (out.problem == BodyProblem::WrongContent) {
        out.error = QNetworkReply::OperationCanceledError;
        out.errorString = QStringLiteral("the answer is not of the expected kind");
    } else {
        out.error = reply->error();
        // Qt's error texts quote the address, credentials included: callers log
        // this text, so it never carries them.
        out.errorString = redactUrl(reply->errorString());
    }
    if (!out.ok())
        qCWarning(lcNet).noquote() << "request failed" << redactUrl(reply->url()) << out.status << out.errorString;
    co_return out;
}

}  // namespace nv
