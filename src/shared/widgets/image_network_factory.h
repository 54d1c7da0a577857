#pragma once
#include <QQmlNetworkAccessManagerFactory>
#include <QString>

namespace nv {

// Network pictures of every screen go through the process-wide HTTP default
// (the application's user agent) and a disk cache shared by all of the
// engine's loader threads, so posters and logos load once per run and
// survive restarts.
class ImageNetworkFactory : public QQmlNetworkAccessManagerFactory {
public:
    explicit ImageNetworkFactory(QString cacheDirectory, qint64 maxBytes = 200ll * 1024 * 1024);
    QNetworkAccessManager* create(QObject* parent) override;
    const QString& cacheDirectory() const { return m_dir; }

    // Where the picture cache lives by default ($XDG_CACHE_HOME/NuvarroIPTVPlayer/images).
    static QString defaultDirectory();

private:
    QString m_dir;
    qint64 m_maxBytes;
};

}  // namespace nv
