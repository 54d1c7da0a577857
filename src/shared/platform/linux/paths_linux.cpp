#include "shared/platform/paths.h"
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace nv::platform {

namespace {
QString xdgHome(const char* variable, const QString& fallback)
{
    QString base = qEnvironmentVariable(variable);
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + fallback;
    return base;
}
}  // namespace

QString userDataDirectory()
{
    return xdgHome("XDG_DATA_HOME", QStringLiteral("/.local/share")) + QStringLiteral("/NuvarroIPTVPlayer");
}

QString userConfigDirectory()
{
    return xdgHome("XDG_CONFIG_HOME", QStringLiteral("/.config")) + QStringLiteral("/NuvarroIPTVPlayer");
}

QStringList assetDirectories()
{
    // A build tree keeps its ".env" beside the program; an installed program
    // has none there, so a user's own file comes before the installed default.
    const QString exeDir = QCoreApplication::applicationDirPath();
    return {exeDir, userConfigDirectory(), exeDir + QStringLiteral("/assets"),
            exeDir + QStringLiteral("/../share/nuvarro-iptv-player"),
            exeDir + QStringLiteral("/../share/nuvarro-iptv-player/assets")};
}

QString recordingsDirectory()
{
    // Qt reads user-dirs.dirs (what xdg-user-dir reads) for the videos folder.
    QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    if (videos.isEmpty())
        videos = QDir::homePath() + QStringLiteral("/Videos");
    return videos + QStringLiteral("/Nuvarro IPTV Player");
}

}  // namespace nv::platform
