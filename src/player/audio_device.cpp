/*
 * Looks for signs of sound output in device nodes, environment variables and socket paths, without
 * opening a device or contacting a server; the first sign found settles it.
 */
#include "player/audio_device.h"
#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

namespace nv {

bool hasAudioOutput()
{
    if (qEnvironmentVariableIsSet("NV_FORCE_NULL_AUDIO"))
        return false;
    const QDir snd(QStringLiteral("/dev/snd"));
    // Device nodes are not regular files, so QDir::System is needed to list them.
    if (!snd.entryList({QStringLiteral("pcm*")}, QDir::System | QDir::Files).isEmpty())
        return true;
    if (qEnvironmentVariableIsSet("PULSE_SERVER"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return false;
    for (const char* socket : {"/pulse/native", "/pipewire-0"}) {
        if (QFileInfo::exists(runtime + QLatin1String(socket)))
            return true;
    }
    return false;
}

}  // namespace nv
