#include "shared/extensions/http_client.h"
#include "shared/extensions/http_override.h"
#include "shared/utils/logging.h"
#include <QCoroNetworkReply>
#include <QPointer>
#include <QUrlQuery>

namespace nv {

HttpClient::HttpClient(std::chrono::milliseconds timeout) : m_nam(newHttpClient()), m_timeout(timeout) {}
HttpClient::~HttpClient() = default;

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
    co_return co_await run(m_nam->get(req));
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

QCoro::Task<HttpResponse> HttpClient::run(QNetworkReply* reply)
{
    QPointer<QNetworkReply> guard(reply);
    co_await qCoro(reply).waitForFinished(std::chrono::milliseconds(-1));
    HttpResponse out;
    if (!guard)
        co_return out;
    out.error = reply->error();
    // Qt's error texts quote the address, credentials included: callers log
    // this text, so it never carries them.
    out.errorString = redactUrl(reply->errorString());
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    out.body = reply->readAll();
    if (!out.ok())
        qCWarning(lcNet).noquote() << "request failed" << redactUrl(reply->url()) << out.status << out.errorString;
    co_return out;
}

}  // namespace nv
