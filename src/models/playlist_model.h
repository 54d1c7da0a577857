#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace nv {

// One playlist the backend attached to this device. Immutable value.
struct PlayListModel {
    QString id;
    QString url;
    QString name;
    bool isProtected = false;
    bool isDemo = false;  // id "0": the demo playlist, neither editable nor deletable

    // Nothing when "url" is missing or not a text: such an element makes the
    // whole list unusable.
    static std::optional<PlayListModel> fromJson(const QJsonObject& json);
    // All elements, or nothing when one of them is unusable.
    static std::optional<QList<PlayListModel>> listFromJson(const QJsonArray& array);

    bool operator==(const PlayListModel&) const = default;
};

}  // namespace nv
