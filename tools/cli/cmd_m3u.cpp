// nuvarro-cli m3u FILE: the six catalogue lists of an M3U playlist (with
// empty personal lists) as one JSON object, members in a fixed order.
#include "cli_commands.h"
#include "repositories/content/m3u_parser.h"
#include <QFile>
#include <cstdio>

namespace {

using namespace nv;

class JsonOut {
public:
    void raw(const char* s) { m_out += s; }
    void text(Text t)
    {
        // Through QString so that bytes that are not UTF-8 come out as U+FFFD.
        const QByteArray utf8 = t.toString().toUtf8();
        m_out += '"';
        for (char c : utf8) {
            switch (c) {
            case '"': m_out += "\\\""; break;
            case '\\': m_out += "\\\\"; break;
            case '\n': m_out += "\\n"; break;
            case '\r': m_out += "\\r"; break;
            case '\t': m_out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20)
                    m_out += QByteArray("\\u00") + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
                else
                    m_out += c;
            }
        }
        m_out += '"';
    }
    void member(const char* name, Text t, bool first = false)
    {
        if (!first)
            m_out += ',';
        m_out += '"';
        m_out += name;
        m_out += "\":";
        text(t);
    }
    template <class List, class Fn>
    void list(const char* name, const List& items, Fn each, bool first = false)
    {
        if (!first)
            m_out += ',';
        m_out += '"';
        m_out += name;
        m_out += "\":[";
        bool firstItem = true;
        for (const auto& item : items) {
            if (!firstItem)
                m_out += ',';
            firstItem = false;
            m_out += '{';
            each(*item);
            m_out += '}';
        }
        m_out += ']';
    }
    const QByteArray& bytes() const { return m_out; }

private:
    QByteArray m_out;
};

int runM3u(const QStringList& args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: nuvarro-cli m3u FILE\n");
        return 2;
    }
    QFile file(args.first());
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "nuvarro-cli m3u: cannot read %s\n", qPrintable(args.first()));
        return 1;
    }
    const CatalogueLists lists = parseM3uText(file.readAll());

    JsonOut j;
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
    j.raw("}");
    nv::cli::printJson(j.bytes());
    return 0;
}

const nv::cli::Register reg(QStringLiteral("m3u"), QStringLiteral("m3u FILE            the catalogue lists of an M3U playlist as JSON"), runM3u);

}  // namespace
