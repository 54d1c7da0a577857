#pragma once
#include "player/media_item.h"
#include <QList>

namespace nv {

// The media items a live channel of an M3U playlist plays, in file order:
// each of its addresses with the request headers its entry asked for. Every
// player and the headless play check build them here, so that they send the
// same requests. (A template over the channel record so that the player
// layer needs only its inline accessors.)
template <class Channel>
QList<MediaItem> channelMediaItems(const Channel& channel)
{
    QList<MediaItem> items;
    for (int i = 0; i < channel.sourceCount(); ++i) {
        const StreamSource source = channel.source(i);
        if (!source.url.isEmpty())
            items.append(MediaItem::stream(source.url.toString(), source.headers));
    }
    return items;
}

}  // namespace nv
