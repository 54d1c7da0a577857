#pragma once
#include <QString>

namespace nv::platform {

// The per-user directory where the application keeps its data
// (XDG data home on Linux). Not created here.
QString userDataDirectory();

// Folders where the program's own assets (the ".env" file among them) may lie:
// beside the executable first, then its asset folders.
QStringList assetDirectories();

}  // namespace nv::platform
