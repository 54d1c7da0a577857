#pragma once
#include "guide/guide_types.h"
#include "models/channel_model.h"
#include "repositories/content/guide_sources.h"
#include <QByteArray>

namespace nv::guide {

// The guide's view of a catalogue: its live channels with their guide keys
// (tvg-id or epg_channel_id, tvg-name, tvg-shift), the header's default
// shift, and the enabled guide sources in import order.
PlaylistGuideInput guideInputFor(const ChannelList& channels, const QList<GuideSource>& sources,
                                 std::optional<double> headerShiftHours = std::nullopt);

// The same for an M3U playlist text on its own (no provider, no user
// entries): the sources its #EXTM3U line names.
PlaylistGuideInput guideInputFromM3u(const QByteArray& text);

// How a source's origin is written in the guide database.
QString originName(GuideSource::Origin origin);

}  // namespace nv::guide
