/*
 * Builds network managers for picture downloads that share one cache and put size limits on each
 * GET. create() makes a manager, and that manager's createRequest() attaches an
 * ImageDownloadLimits to the reply before the caller receives it.
 */
#include "image_network_factory.h"
#include "shared/extensions/http_override.h"
#include <QDir>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace nv {

namespace {

class ImageNetworkManager : public MyHttpOverrides {
public:
    ImageNetworkManager(ImageLimits limits, QObject* parent) : MyHttpOverrides(parent), m_limits(limits) {}

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override
    {
        QNetworkRequest plain(request);
        plain.setAttribute(QNetworkRequest::HttpPipeliningAllowedAttribute, false);
        QNetworkReply* reply = MyHttpOverrides::createRequest(op, plain, outgoingData);
        // The watcher is a child of the reply and is deleted with it, so no pointer is kept.
        if (op == GetOperation && reply)
            new ImageDownloadLimits(reply, m_limits);
        return reply;
    }

private:
    ImageLimits m_limits;
};

}  // namespace

// m_cache is built from m_dir, so m_dir has to be declared before it in the class.
ImageNetworkFactory::ImageNetworkFactory(QString cacheDirectory, qint64 maxBytes, ImageLimits limits)
    : m_dir(std::move(cacheDirectory)), m_limits(limits), m_cache(m_dir, maxBytes)
{
}

QString ImageNetworkFactory::defaultDirectory()
{
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    // A relative value is ignored just like an unset one.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/NuvarroIPTVPlayer/images");
}

QNetworkAccessManager* ImageNetworkFactory::create(QObject* parent)
{
    auto* nam = new ImageNetworkManager(m_limits, parent);
    // The view belongs to the manager; setCache() takes it over.
    nam->setCache(m_cache.view(nam));
    return nam;
}

}  // namespace nv
