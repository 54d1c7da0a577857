/*
 * Turns the provider's loosely typed JSON into the texts and the one count a detail screen shows.
 * read() fetches its keys through text(), which relies on textOf() to tell a missing value from an
 * unreadable one, and durationText() then reshapes the running time. Nothing here keeps state
 * between calls.
 */
#include "views/content_detail/detail_values.h"
#include <QJsonValue>
#include <optional>

namespace nv {

namespace {

// A text value: texts as they are, numbers in their text form; anything else
// (an object, a list, a boolean) cannot be read.
std::optional<QString> textOf(const QJsonValue& v)
{
    // Missing and null give an empty text rather than nullopt; the language count in read()
    // depends on that difference.
    if (v.isUndefined() || v.isNull())
        return QString();
    if (v.isString())
        return v.toString();
    if (v.isDouble()) {
        const double d = v.toDouble();
        // A whole number goes through qint64 to print all its digits: 12345678 would otherwise
        // become "1.23457e+07". 7.5 stays "7.5".
        return d == double(qint64(d)) ? QString::number(qint64(d)) : QString::number(d);
    }
    return std::nullopt;
}

QString text(const QJsonObject& o, const char* key)
{
    return textOf(o.value(QLatin1String(key))).value_or(QString());
}

}  // namespace

QString DetailValues::durationText(const QString& value)
{
    if (value.isEmpty())
        return {};
    const QStringList parts = value.split(QLatin1Char(':'));
    if (parts.size() < 2)
        return {};
    bool okHours = false;
    bool okMinutes = false;
    // Only the first two parts count, so seconds are dropped, and toInt() removes leading zeros.
    const int hours = parts.at(0).trimmed().toInt(&okHours);
    const int minutes = parts.at(1).trimmed().toInt(&okMinutes);
    if (!okHours || !okMinutes)
        return {};
    return QStringLiteral("%1hr %2min").arg(hours).arg(minutes);
}

DetailValues DetailValues::read(const QJsonObject& info, bool series)
{
    DetailValues d;
    d.background = text(info, series ? "cover" : "cover_big");
    d.trailer = text(info, "youtube_trailer");
    d.plot = text(info, "description");
    if (d.plot.isEmpty())
        d.plot = text(info, "plot");
    const QString released = text(info, series ? "releaseDate" : "releasedate");
    // "2019-05-17" gives "2019"; a text without "-" is kept whole.
    d.year = released.section(QLatin1Char('-'), 0, 0);
    d.duration = durationText(text(info, "duration"));
    // Asks textOf() directly, since text() would turn an unreadable value into an empty text and
    // count it as one. "en,fr" gives 2, an empty text splits into one empty part, and a list or an
    // object leaves the count at 0.
    if (const auto country = textOf(info.value(QLatin1String("country"))))
        d.languageCount = int(country->split(QLatin1Char(',')).size());  // missing: one
    const QJsonValue video = info.value(QLatin1String("video"));
    d.codec = video.isObject() ? text(video.toObject(), "codec_name") : QString();
    if (series && d.codec.isEmpty())
        d.codec = QStringLiteral("h264");
    d.rating = text(info, "rating");
    d.genre = text(info, "genre");
    return d;
}

}  // namespace nv
