#include "views/widgets/player_qml_types.h"

// Generated with the "Nuvarro.Player" module (the player library). The player
// library is static: calling the function keeps its registration linked in.
void qml_register_types_Nuvarro_Player();

namespace nv {

void registerPlayerQmlTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qml_register_types_Nuvarro_Player();
}

}  // namespace nv
