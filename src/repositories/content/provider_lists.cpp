/*
 * Turns one provider JSON array per call into a list of records: categories, movies or series, or
 * channels. A builder names the members it needs and hands a build function to walk, which lets
 * the JsonListReader go through the array and collects one record per object. The records of a
 * call are made in one arena created for that call. Personal lists are merged in by id, which is
 * why ids are brought to text form first. A build function that returns null turns the whole
 * result into nullopt, so a caller gets a complete list or none.
 */
#include "repositories/content/provider_lists.h"
#include "models/field_reader.h"
#include "models/json_list_reader.h"
#include <array>
#include <charconv>

namespace nv::provider {

namespace {

// Text form of a value into `buf` when it is not already a text.
std::string_view textFormView(const JsonValue& v, std::string& buf)
{
    // The view points into the value's own text or into buf, so it holds only until either
    // changes. A caller that needs two text forms at once must pass two buffers.
    if (v.isString())
        return v.text;
    buf.clear();
    appendTextForm(v, buf);
    return buf;
}

// Runs build on the objects the reader finds and gathers the records in array order. A null record
// makes onObject return false, which comes back as a result other than Ok, and the records
// gathered so far are dropped with out.
template <class List, class Build>
std::optional<List> walk(JsonListReader& reader, QByteArray& json, std::span<const std::string_view> keys,
                         qsizetype* elements, Build build)
{
    List out;
    auto onObject = [&](const JsonFields& f) {
        auto record = build(f);
        if (!record)
            return false;
        out.append(std::move(record));
        return true;
    };
    if (reader.forEachObject(json, keys, onObject, elements) != JsonListReader::Result::Ok)
        return std::nullopt;
    return out;
}

}  // namespace

CategoryList specialCategories(ContentsType type, RecordArena& arena)
{
    CategoryList out;
    // Movies are the one type with resume fractions in PersonalLists; the other types start with
    // the recent list instead.
    if (type == ContentsType::movie)
        out.append(arena.make<CategoryModel>(literal("continue-watching"), literal("Resume to Watch")));
    else
        out.append(arena.make<CategoryModel>(literal("recent"), literal("Recently Viewed")));
    out.append(arena.make<CategoryModel>(literal("all"), literal("ALL")));
    out.append(arena.make<CategoryModel>(literal("favorites"), literal("Favorites")));
    return out;
}

void prependSpecialCategories(CategoryList& list, ContentsType type, RecordArena& arena)
{
    // The list is rebuilt behind the special entries and keeps its own order: 5 provider
    // categories become 8, with the provider's first one at index 3.
    CategoryList out = specialCategories(type, arena);
    out.reserve(out.size() + list.size());
    out.append(list);
    list = std::move(out);
}

std::optional<CategoryList> buildCategories(JsonListReader& reader, QByteArray& json, ContentsType type,
                                            qsizetype* elements)
{
    static constexpr std::array<std::string_view, 2> keys{"category_id", "category_name"};
    auto arena = RecordArena::create();
    JsonFields map;
    auto list = walk<CategoryList>(reader, json, keys, elements, [&](const JsonFields& f) {
        // The map is reused from element to element, so it has to start empty each time.
        map.clear();
        map.set("id", f.get("category_id"));
        map.set("title", f.get("category_name"));
        return CategoryModel::fromJson(map, *arena);
    });
    // A failed list stays nullopt and gets no special categories, while an empty array still gives
    // a list of those three.
    if (list)
        prependSpecialCategories(*list, type, *arena);
    return list;
}

std::optional<ContentList> buildContents(JsonListReader& reader, QByteArray& json, ContentsType type,
                                         const PersonalLists& lists, qsizetype* elements)
{
    // Other types give an empty list, not nullopt; json is not parsed and elements is left as it
    // was.
    if (type != ContentsType::movie && type != ContentsType::series)
        return ContentList();
    const bool movie = type == ContentsType::movie;
    // Source member names by kind: id, icon, added, trailer.
    const std::string_view idKey = movie ? "stream_id" : "series_id";
    const std::string_view iconKey = movie ? "stream_icon" : "cover";
    const std::string_view addedKey = movie ? "added" : "last_modified";
    const std::string_view trailerKey = movie ? "trailer" : "youtube_trailer";
    const std::array<std::string_view, 9> keys{idKey, "category_id", "name", iconKey, "rating",
                                               "container_extension", addedKey, trailerKey, "tmdb"};
    const IdSet& favorites = lists.favorites(type);
    const IdSet& watched = lists.watched(type);

    auto arena = RecordArena::create();
    std::string idBuf, ratingBuf;
    // The record is read straight from the provider's members (100,000 of
    // them): the same values ContentModel::fromJson gives for the renamed
    // map, without building that map.
    return walk<ContentList>(reader, json, keys, elements, [&](const JsonFields& json) -> ContentPtr {
        // Inside the lambda json means the fields of one element and hides the byte array of the
        // same name.
        FieldReader r(json, *arena);
        // id may be a view into idBuf and is used again for the personal lists below, so the
        // rating needs a buffer of its own. The record itself keeps the arena copy.
        const std::string_view id = textFormView(json.get(idKey), idBuf);
        ContentModel::Fields f;
        f.id = arena->copy(id);
        f.categoryId = r.textFormOr("category_id", {});
        f.title = orUnknown(r.textFormOr("name", literal("Unknown")));
        f.icon = r.text(iconKey, {});
        const JsonValue& rating = json.get("rating");
        f.rating = rating.isNullish() ? literal("0") : arena->copy(textFormView(rating, ratingBuf));
        f.extension = r.text("container_extension", literal("mp4"));
        f.added = r.textFormOr(addedKey, {});
        // Covers a member that is present with an empty text as well as a missing one; both count
        // as "0".
        if (f.added.isEmpty())
            f.added = literal("0");
        f.trailer = r.text(trailerKey, {});
        f.tmdb = r.textFormOr("tmdb", {});
        // Checked once after all the reads and before the record is made. One wrongly typed member
        // ends the whole build, not only this title.
        if (r.failed())
            return {};
        f.liked = favorites.contains(id);
        f.watched = watched.contains(id);
        f.progress = movie ? lists.continueMovies.fractionOf(id) : 0.0;
        return arena->make<ContentModel>(f);
    });
}

std::optional<ChannelList> buildChannels(JsonListReader& reader, QByteArray& json, const PersonalLists& lists,
                                         qsizetype* elements)
{
    // The members ChannelModel reads; the element is otherwise passed as it is.
    static constexpr std::array<std::string_view, 9> keys{"stream_id", "name", "stream_icon", "container_extension",
                                                          "tv_archive", "category_id", "m3u_url", "stream_type",
                                                          "epg_channel_id"};
    auto arena = RecordArena::create();
    std::string idBuf;
    return walk<ChannelList>(reader, json, keys, elements, [&](const JsonFields& f) {
        // "liked" and "watched" are not among the keys read, so the record
        // comes with both false and gets the personal lists' values after.
        ChannelPtr c = ChannelModel::fromJson(f, *arena);
        if (c) {
            // The personal lists are searched by text, so a numeric stream_id 42 has to be looked
            // up as "42".
            const std::string_view id = textFormView(f.get("stream_id"), idBuf);
            c->setLiked(lists.favoriteChannels.contains(id));
            c->setWatched(lists.watchedChannels.contains(id));
        }
        return c;
    });
}

}  // namespace nv::provider
