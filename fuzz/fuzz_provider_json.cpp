// Provider and TMDB JSON of any shape into records: the six catalogue list
// builders, the detail answers with their seasons and episodes, and the TMDB
// credit readers. Every input goes through all of them. Bytes that are not
// UTF-8 must never cost a list: a list reads the same from the input as from
// its repaired copy.
#include "models/episod_model.h"
#include "models/json_list_reader.h"
#include "models/season_model.h"
#include "models/utf8_repair.h"
#include "repositories/content/provider_details.h"
#include "repositories/content/provider_lists.h"
#include "repositories/content/tmdb_credits.h"
#include <QJsonArray>
#include <cstddef>
#include <cstdint>

using namespace nv;

namespace {

const PersonalLists& lists()
{
    static const PersonalLists l = [] {
        PersonalLists p;
        const QStringList ids{QStringLiteral("1"), QStringLiteral("10000"), QStringLiteral("7")};
        p.favoriteMovies = IdSet(ids);
        p.watchedSeries = IdSet(ids);
        p.favoriteChannels = IdSet(ids);
        p.continueMovies = ResumeMap({QStringLiteral("1-0.45"), QStringLiteral("7-"), QStringLiteral("-")});
        return p;
    }();
    return l;
}

volatile size_t g_sink;

template <class List>
void touch(const std::optional<List>& list)
{
    if (!list)
        return;
    for (const auto& r : *list)
        g_sink = g_sink + r->id().view().size();
}

// Seasons and episodes the way the series details are read: every object of
// "seasons", and every object inside "episodes" (an object of lists or a list
// of lists).
void details(const QByteArray& body)
{
    const auto d = ProviderDetails::fromJson(body);
    if (!d)
        return;
    for (const QJsonValue& s : d->object.value(QLatin1String("seasons")).toArray())
        if (const SeasonPtr season = SeasonModel::fromJson(s.toObject()))
            g_sink = g_sink + season->seasonNumber().view().size();
    const QJsonValue episodes = d->object.value(QLatin1String("episodes"));
    QJsonArray groups;
    if (episodes.isObject())
        for (const QString& key : d->episodeGroupOrder)
            groups.append(episodes.toObject().value(key));
    else
        groups = episodes.toArray();
    for (const QJsonValue& g : groups)
        for (const QJsonValue& e : g.toArray())
            if (const EpisodPtr ep = EpisodModel::fromJson(e.toObject()))
                g_sink = g_sink + ep->id().view().size();
}

// The repair gives well-formed UTF-8, changes nothing the second time, and
// the list builders see no difference between the input and its repair.
void repairedInputReadsTheSame(const QByteArray& input, JsonListReader& reader)
{
    QByteArray fixed = input;
    const bool changed = repairUtf8(fixed);
    if (!isValidUtf8({fixed.constData(), size_t(fixed.size())}) || (!changed && fixed != input))
        __builtin_trap();
    QByteArray again = fixed;
    if (repairUtf8(again))
        __builtin_trap();
    QByteArray raw = input;
    qsizetype rawCount = -2, fixedCount = -2;
    const auto a = provider::buildChannels(reader, raw, lists(), &rawCount);
    const auto b = provider::buildChannels(reader, fixed, lists(), &fixedCount);
    if (a.has_value() != b.has_value() || rawCount != fixedCount || (a && a->size() != b->size()))
        __builtin_trap();
    touch(a);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    JsonListReader reader;
    for (ContentsType type : {ContentsType::movie, ContentsType::series, ContentsType::channel}) {
        QByteArray text = input;
        qsizetype n = 0;
        touch(provider::buildCategories(reader, text, type, &n));
    }
    for (ContentsType type : {ContentsType::movie, ContentsType::series}) {
        QByteArray text = input;
        touch(provider::buildContents(reader, text, type, lists()));
    }
    {
        QByteArray text = input;
        touch(provider::buildChannels(reader, text, lists()));
    }
    repairedInputReadsTheSame(input, reader);
    details(input);
    for (const CastPtr& c : readMovieCredits(input))
        g_sink = g_sink + c->icon().view().size();
    for (const CastMoviePtr& m : readPersonMovieCredits(input))
        g_sink = g_sink + m->rating().view().size();
    return 0;
}
