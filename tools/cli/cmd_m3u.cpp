// nuvarro-cli m3u FILE: the six catalogue lists of an M3U playlist (with
// empty personal lists) as one JSON object, members in a fixed order.
#include "cli_commands.h"
#include "json_text_out.h"
#include "repositories/content/m3u_parser.h"
#include <QFile>
#include <cstdio>

namespace {

using namespace nv;

int runM3u(const QStringList& args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: nuvarro-cli m3u FILE\n");
        return 2;
    }
    QFile file(args.first());
    if (!file.open(QIODevice::ReadOnly))
        return cli::fail(QStringLiteral("m3u"), QStringLiteral("read"), QStringLiteral("cannot read %1").arg(args.first()));
    // The records point into the playlist text. Mapping the file spares
    // copying tens of megabytes; the mapping outlives the lists (declared
    // first, it goes last). Files that cannot be mapped are read.
    QByteArray text;
    if (uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr)
        text = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), qsizetype(file.size()));
    else
        text = file.readAll();
    // A binary file (a video, an archive) would parse as an empty playlist:
    // say what it is instead.
    if (!looksLikeM3u(text))
        return cli::fail(QStringLiteral("m3u"), QStringLiteral("parse"),
                         QStringLiteral("%1 is not an M3U playlist").arg(args.first()));
    const CatalogueLists lists = parseM3uText(text);

    nv::cli::JsonTextOut j(stdout);
    auto category = [&](const CategoryModel& c) {
        j.member("id", c.id(), true);
        j.member("title", c.title());
    };
    j.raw("{");
    j.list("movie_categories", lists.movieCategories, category, true);
    j.list("series_categories", lists.seriesCategories, category);
    j.list("channel_categories", lists.channelCategories, category);
    j.list("movies", lists.movies, [&](const ContentModel& m) {
        j.member("id", m.id(), true);
        j.member("categoryId", m.categoryId());
        j.member("title", m.title());
        j.member("icon", m.icon());
        j.member("m3uUrl", m.m3uUrl());
    });
    j.list("series", lists.series, [&](const ContentModel& s) {
        j.member("id", s.id(), true);
        j.member("categoryId", s.categoryId());
        j.member("title", s.title());
        j.list("seasons", s.seasons(), [&](const SeasonModel& season) {
            j.member("title", season.title(), true);
            j.member("seasonNumber", season.seasonNumber());
        });
        j.list("episods", s.episods(), [&](const EpisodModel& e) {
            j.member("id", e.id(), true);
            j.member("seriesId", e.seriesId());
            j.member("title", e.title());
            j.member("icon", e.icon());
            j.member("season", e.season());
            j.member("m3uUrl", e.m3uUrl());
        });
    });
    j.list("channels", lists.channels, [&](const ChannelModel& c) {
        j.member("id", c.id(), true);
        j.member("name", c.name());
        j.member("icon", c.icon());
        j.member("categoryId", c.categoryId());
        j.member("m3uUrl", c.m3uUrl());
    });
    j.raw("}\n");
    if (!j.flush()) {
        std::fprintf(stderr, "nuvarro-cli m3u: cannot write the output\n");
        return 1;
    }
    return 0;
}

const nv::cli::Register reg(QStringLiteral("m3u"), QStringLiteral("m3u FILE            the catalogue lists of an M3U playlist as JSON"), runM3u);

}  // namespace
