#pragma once
#include <QNetworkAccessManager>
#include <memory>

namespace nv {

// Process-wide HTTP default: every request made through a client created by
// `newHttpClient` carries the user agent "Nuvarro IPTV Player" unless the
// request sets one itself.
class MyHttpOverrides : public QNetworkAccessManager {
    Q_OBJECT
public:
    using QNetworkAccessManager::QNetworkAccessManager;
    static void install();
    static bool isInstalled();

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;
};

// The one way the application creates an HTTP client.
std::unique_ptr<QNetworkAccessManager> newHttpClient(QObject* parent = nullptr);

}  // namespace nv
