/*
 * Reads a detail answer in two passes over the same bytes. Qt builds the object that callers use;
 * when its "episodes" is an object, simdjson walks the text again to recover the written key
 * order. The second result is checked against the first before it is kept.
 */
#include "repositories/content/provider_details.h"
#include <QJsonDocument>
#include <simdjson.h>

namespace nv {

namespace {

// The member names of the top-level "episodes" object, in document order.
QStringList episodesKeyOrder(const QByteArray& body)
{
    using namespace simdjson;
    QStringList keys;
    ondemand::parser parser;
    // simdjson reads a little past the end of its input, so it needs this padded copy.
    const padded_string padded(body.constData(), size_t(body.size()));
    ondemand::document doc;
    if (parser.iterate(padded).get(doc))
        return keys;
    ondemand::object root;
    if (doc.get_object().get(root))
        return keys;
    ondemand::object episodes;
    if (root.find_field_unordered("episodes").get_object().get(episodes))
        return keys;
    for (auto field : episodes) {
        std::string_view key;
        // Gives up the keys gathered so far, as a partial order is of no use to the caller.
        if (field.unescaped_key().get(key))
            return {};
        keys.append(QString::fromUtf8(key.data(), qsizetype(key.size())));
    }
    return keys;
}

}  // namespace

std::optional<ProviderDetails> ProviderDetails::fromJson(const QByteArray& body)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    ProviderDetails details;
    details.object = doc.object();
    if (details.object.value(QLatin1String("episodes")).isObject()) {
        details.episodeGroupOrder = episodesKeyOrder(body);
        // A duplicated key collapses in the parsed object: keep each once, first place.
        details.episodeGroupOrder.removeDuplicates();
        // Keys "2", "10", "2" shrink to two and match the object. A different count means the
        // second pass failed or disagreed, and the sorted keys stand in so that no season is lost.
        if (details.episodeGroupOrder.size() != details.object.value(QLatin1String("episodes")).toObject().size())
            details.episodeGroupOrder = details.object.value(QLatin1String("episodes")).toObject().keys();
    }
    return details;
}

}  // namespace nv
