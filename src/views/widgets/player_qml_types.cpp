#include "views/widgets/player_qml_types.h"
#include "player/player_engine.h"
#include "player/video_item.h"
#include <QQmlEngine>

namespace nv {

void registerPlayerQmlTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const char* uri = "Nuvarro.Player";
    qmlRegisterType<VideoItem>(uri, 1, 0, "VideoView");
    qmlRegisterUncreatableType<PlayerEngine>(uri, 1, 0, "PlayerEngine",
                                             QStringLiteral("engines are created by the screens' controllers"));
}

}  // namespace nv
