#include "image_network_factory.h"
#include "shared/extensions/http_override.h"
#include <QDir>
#include <QNetworkDiskCache>
#include <QStandardPaths>

namespace nv {

ImageNetworkFactory::ImageNetworkFactory(QString cacheDirectory, qint64 maxBytes)
    : m_dir(std::move(cacheDirectory)), m_maxBytes(maxBytes)
{
}

QString ImageNetworkFactory::defaultDirectory()
{
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/NuvarroIPTVPlayer/images");
}

QNetworkAccessManager* ImageNetworkFactory::create(QObject* parent)
{
    // Called on the engine's loader threads; each manager gets its own cache
    // object over the same folder, which QNetworkDiskCache tolerates.
    auto* nam = new MyHttpOverrides(parent);
    auto* cache = new QNetworkDiskCache(nam);
    cache->setCacheDirectory(m_dir);
    cache->setMaximumCacheSize(m_maxBytes);
    nam->setCache(cache);
    return nam;
}

}  // namespace nv
