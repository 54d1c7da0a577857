#pragma once
#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPair>
#include <QUrl>
#include <chrono>
#include <memory>

namespace nv {

struct HttpResponse {
    int status = 0;                 // HTTP status, 0 when no answer arrived
    QByteArray body;
    QByteArray contentType;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorString;            // Qt's text, credentials in addresses redacted
    bool ok() const { return error == QNetworkReply::NoError && status >= 200 && status < 300; }
};

// Small coroutine HTTP client with one time-out for connecting, sending and
// receiving (an inactivity limit: a transfer that goes quiet that long fails).
// Never throws: failures come back in the response.
class HttpClient {
public:
    explicit HttpClient(std::chrono::milliseconds timeout = std::chrono::seconds(60));
    ~HttpClient();

    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    std::chrono::milliseconds timeout() const { return m_timeout; }

    QCoro::Task<HttpResponse> get(const QUrl& url, QList<QPair<QByteArray, QByteArray>> headers = {});
    QCoro::Task<HttpResponse> postForm(const QUrl& url, const QList<QPair<QString, QString>>& fields);
    QCoro::Task<HttpResponse> postJson(const QUrl& url, const QByteArray& json);

private:
    QCoro::Task<HttpResponse> run(QNetworkReply* reply);
    QNetworkRequest makeRequest(const QUrl& url) const;
    std::unique_ptr<QNetworkAccessManager> m_nam;
    std::chrono::milliseconds m_timeout;
};

}  // namespace nv
