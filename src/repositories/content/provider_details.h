#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QStringList>
#include <optional>

namespace nv {

// The provider's answer to a detail action (get_vod_info, get_series_info):
// the JSON object as it came, and the season keys of an "episodes" object in
// the order the provider wrote them (a parsed JSON object sorts its keys, so
// "10" would come before "2"). Empty when the answer was unusable.
struct ProviderDetails {
    QJsonObject object;
    QStringList episodeGroupOrder;  // empty unless "episodes" is an object

    bool isEmpty() const { return object.isEmpty(); }

    // Reads an answer body; nothing when it is not a JSON object.
    static std::optional<ProviderDetails> fromJson(const QByteArray& body);
};

}  // namespace nv
