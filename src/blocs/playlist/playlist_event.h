#pragma once
#include "models/playlist_model.h"
#include "repositories/playlist/session_context.h"
#include <QPointer>
#include <QString>

namespace nv {

// A new list of playlists to publish.
struct UpdatePlayLists {
    QList<PlayListModel> playlists;
};

// Select a playlist. With alreadyLoaded the selection has already run (the
// start selection reports itself) and only the selected id is published.
struct SelectPlayList {
    QPointer<SessionContext> context;
    QString id;
    bool alreadyLoaded = false;
};

}  // namespace nv
