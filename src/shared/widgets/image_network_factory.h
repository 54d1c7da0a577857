#pragma once
#include "shared/widgets/image_download_limits.h"
#include "shared/widgets/shared_image_cache.h"
#include <QQmlNetworkAccessManagerFactory>
#include <QString>

namespace nv {

// Network pictures of every screen go through the process-wide HTTP default
// (the application's user agent), within the picture limits, and one disk
// cache shared by all of the engine's managers, so posters and logos load
// once per run and survive restarts.
//
// Requests are never pipelined: QML's picture loader asks for it, and a
// server that drops or mishandles pipelined requests (the bundled one does,
// and so do some IPTV panels) makes Qt hand one picture's body to another
// request, which the disk cache then keeps under the wrong address.
//
// create() is called on the engine's threads (picture loader, GUI); the
// factory outlives the engine.
class ImageNetworkFactory : public QQmlNetworkAccessManagerFactory {
public:
    explicit ImageNetworkFactory(QString cacheDirectory, qint64 maxBytes = 200ll * 1024 * 1024,
                                 ImageLimits limits = {});
    QNetworkAccessManager* create(QObject* parent) override;
    const QString& cacheDirectory() const { return m_dir; }
    const ImageLimits& limits() const { return m_limits; }

    // Where the picture cache lives by default ($XDG_CACHE_HOME/NuvarroIPTVPlayer/images).
    static QString defaultDirectory();

private:
    QString m_dir;
    ImageLimits m_limits;
    SharedImageCache m_cache;
};

}  // namespace nv
