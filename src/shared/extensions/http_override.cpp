/*
 * Adds the default user agent to requests that carry none once install() has set the process-wide
 * flag, which is read at each request and so also affects clients created earlier.
 */
#include "shared/extensions/http_override.h"
#include "shared/config/app_values.h"
#include <QNetworkRequest>

namespace nv {

namespace {
bool g_installed = false;
}

void MyHttpOverrides::install() { g_installed = true; }
bool MyHttpOverrides::isInstalled() { return g_installed; }

QNetworkReply* MyHttpOverrides::createRequest(Operation op, const QNetworkRequest& request,
                                              QIODevice* outgoingData)
{
    if (!g_installed || request.hasRawHeader("User-Agent"))
        return QNetworkAccessManager::createRequest(op, request, outgoingData);
    QNetworkRequest withAgent(request);
    withAgent.setHeader(QNetworkRequest::UserAgentHeader, AppConstants::USER_AGENT_DEFAULT);
    return QNetworkAccessManager::createRequest(op, withAgent, outgoingData);
}

std::unique_ptr<QNetworkAccessManager> newHttpClient(QObject* parent)
{
    auto nam = std::make_unique<MyHttpOverrides>(parent);
    // A reply is deleted after it finishes, once control returns to the event loop, so its body
    // must be read before that.
    nam->setAutoDeleteReplies(true);
    return nam;
}

}  // namespace nv
