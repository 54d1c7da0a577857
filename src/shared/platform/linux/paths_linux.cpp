#include "shared/platform/paths.h"
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace nv::platform {

QString userDataDirectory()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/NuvarroIPTVPlayer");
}

QStringList assetDirectories()
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    return {exeDir, exeDir + QStringLiteral("/assets"),
            exeDir + QStringLiteral("/../share/nuvarro-iptv-player/assets")};
}

}  // namespace nv::platform
