#pragma once
#include "guide/guide_types.h"
#include <QByteArray>

namespace nv::guide {

// The guide's view of an M3U playlist: its channels with their guide
// attributes, the header's guide addresses (x-tvg-url, url-tvg, tvg-url; a
// comma or blank separated list counts as several) and the header's tvg-shift.
PlaylistGuideInput guideInputFromM3u(const QByteArray& text);

// Splits a header's guide address list.
QStringList splitGuideAddresses(const QString& list);

}  // namespace nv::guide
