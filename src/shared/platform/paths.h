#pragma once
#include <QString>

namespace nv::platform {

// The per-user directory where the application keeps its data
// (XDG data home on Linux). Not created here.
QString userDataDirectory();

// The per-user directory of the user's own settings files (XDG config home
// on Linux), where a ".env" of the user's overrides the installed one. Not created here.
QString userConfigDirectory();

// Folders where the ".env" file may lie, in the order they are tried: beside
// the executable (a build tree), the user's config directory, then the
// installed program's data folder.
QStringList assetDirectories();

// Where recordings go unless the settings name a folder: the user's videos
// folder (XDG_VIDEOS_DIR on Linux) and in it "Nuvarro IPTV Player". Not created here.
QString recordingsDirectory();

}  // namespace nv::platform
