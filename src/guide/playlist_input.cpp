/*
 * Turns channels and guide sources into the plain input of an import; M3U text is parsed first and
 * then takes the same path, so both share one filter.
 */
#include "guide/playlist_input.h"
#include "repositories/content/m3u_parser.h"

namespace nv::guide {

QString originName(GuideSource::Origin origin)
{
    switch (origin) {
    case GuideSource::Origin::Playlist: return QStringLiteral("playlist");
    case GuideSource::Origin::Provider: return QStringLiteral("provider");
    case GuideSource::Origin::User: return QStringLiteral("user");
    }
    return QStringLiteral("user");
}

PlaylistGuideInput guideInputFor(const ChannelList& channels, const QList<GuideSource>& sources,
                                 std::optional<double> headerShiftHours)
{
    PlaylistGuideInput input;
    input.headerShiftHours = headerShiftHours;
    input.channels.reserve(channels.size());
    for (const ChannelPtr& c : channels) {
        if (!c)
            continue;
        input.channels.append(PlaylistChannel{c->id().toString(), c->name().toString(), c->epgChannelId().toString(),
                                              c->tvgName().toString(), c->tvgShiftHours()});
    }
    for (const GuideSource& s : sources) {
        // An address is taken once, at its first enabled place and with that entry's origin. A
        // disabled entry does not block a later enabled one with the same address.
        if (!s.enabled || input.sources.contains(s.url))
            continue;
        input.sources.append(s.url);
        // Both lists grow together, so index i means the same source in each.
        input.origins.append(originName(s.origin));
    }
    return input;
}

PlaylistGuideInput guideInputFromM3u(const QByteArray& text)
{
    const CatalogueLists lists = parseM3uText(text);
    QList<GuideSource> sources;
    for (const QString& url : lists.guideSources)
        sources.append(GuideSource{url, GuideSource::Origin::Playlist, true});
    return guideInputFor(lists.channels, sources, lists.guideShiftHours);
}

}  // namespace nv::guide
