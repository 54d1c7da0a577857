/*
 * Turns backend JSON into playlist values. listFromJson passes each element to fromJson and stops
 * at the first one refused, so a caller gets a complete list or nothing. Id, name and the
 * protection flag go through asText, so a number and its string form give the same result.
 */
#include "models/playlist_model.h"
#include <QJsonArray>
#include <QVariant>

namespace nv {

namespace {

// A JSON member as the text a person would write for it: 12 -> "12",
// "12" -> "12", true -> "true"; absent or null -> "".
QString asText(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double: {
        const double d = v.toDouble();
        // A whole number prints without exponent or fraction, so 12.0 gives "12", while 0.5
        // differs from its cast 0 and takes the 17-digit form.
        if (d == double(qint64(d)))
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return {};
    }
}

}  // namespace

std::optional<PlayListModel> PlayListModel::fromJson(const QJsonObject& json)
{
    const QJsonValue url = json.value(QLatin1String("url"));
    if (!url.isString())
        return std::nullopt;
    PlayListModel m;
    m.id = asText(json.value(QLatin1String("id")));
    m.url = url.toString();
    m.name = asText(json.value(QLatin1String("name")));
    if (m.name.isEmpty())
        m.name = QStringLiteral("Unknown");
    const QJsonValue prot = json.value(QLatin1String("is_protected"));
    // Both 1 and "1" set the flag; true reads as "true" and does not.
    m.isProtected = (prot.isUndefined() || prot.isNull() ? QStringLiteral("0") : asText(prot)) == QLatin1String("1");
    m.isDemo = m.id == QLatin1String("0");
    return m;
}

std::optional<QList<PlayListModel>> PlayListModel::listFromJson(const QJsonArray& array)
{
    QList<PlayListModel> out;
    out.reserve(array.size());
    for (const QJsonValue& v : array) {
        // An element that is not an object converts to an empty one, which has no "url" and so
        // fails the list.
        auto m = fromJson(v.toObject());
        if (!m)
            return std::nullopt;
        out.append(*m);
    }
    return out;
}

}  // namespace nv
