#pragma once

namespace nv {

// Makes the player types known to QML under "Nuvarro.Player" 1.0:
// VideoView (the video item) and PlayerEngine (created by C++ controllers only).
void registerPlayerQmlTypes();

}  // namespace nv
