#include "repositories/content/provider_lists.h"
#include "models/json_list_reader.h"
#include <array>
#include <charconv>

namespace nv::provider {

namespace {

// Text form of a value into `buf` when it is not already a text.
std::string_view textFormView(const JsonValue& v, std::string& buf)
{
    if (v.isString())
        return v.text;
    buf.clear();
    appendTextForm(v, buf);
    return buf;
}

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
        map.clear();
        map.set("id", f.get("category_id"));
        map.set("title", f.get("category_name"));
        return CategoryModel::fromJson(map, *arena);
    });
    if (list)
        prependSpecialCategories(*list, type, *arena);
    return list;
}

std::optional<ContentList> buildContents(JsonListReader& reader, QByteArray& json, ContentsType type,
                                         const PersonalLists& lists, qsizetype* elements)
{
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
    JsonFields map;
    std::string idBuf, ratingBuf;
    auto orText = [](const JsonValue& v, std::string_view fallback) {
        return v.isNullish() ? JsonValue::string(fallback) : v;
    };
    return walk<ContentList>(reader, json, keys, elements, [&](const JsonFields& f) {
        const std::string_view id = textFormView(f.get(idKey), idBuf);
        map.clear();
        map.setString("id", id);
        map.set("category_id", orText(f.get("category_id"), ""));
        map.set("title", orText(f.get("name"), "Unknown"));
        map.set("icon", orText(f.get(iconKey), ""));
        const JsonValue& rating = f.get("rating");
        map.setString("rating", rating.isNullish() ? std::string_view("0") : textFormView(rating, ratingBuf));
        map.set("extension", orText(f.get("container_extension"), "mp4"));
        map.set("added", orText(f.get(addedKey), "0"));
        map.set("trailer", orText(f.get(trailerKey), ""));
        map.set("tmdb", orText(f.get("tmdb"), ""));
        map.set("liked", JsonValue::flag(favorites.contains(id)));
        map.set("watched", JsonValue::flag(watched.contains(id)));
        map.set("progress", JsonValue::realNumber(movie ? lists.continueMovies.fractionOf(id) : 0.0));
        return ContentModel::fromJson(map, *arena);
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
    JsonFields map;
    return walk<ChannelList>(reader, json, keys, elements, [&](const JsonFields& f) {
        map = f;
        const std::string_view id = textFormView(f.get("stream_id"), idBuf);
        map.set("liked", JsonValue::flag(lists.favoriteChannels.contains(id)));
        map.set("watched", JsonValue::flag(lists.watchedChannels.contains(id)));
        return ChannelModel::fromJson(map, *arena);
    });
}

}  // namespace nv::provider
