#pragma once
#include <QJsonObject>
#include <QString>

namespace nv {

// What a detail screen shows of the provider's "info" object. Every value is
// read on its own: one that cannot be read (a duration "90" without ":", a
// number where a text belongs) stays empty and the others are still shown.
struct DetailValues {
    QString background;  // "" keeps the record's own picture
    QString trailer;
    QString plot;
    QString year;
    QString duration;    // "1hr 45min"
    int languageCount = 0;  // 0: nothing to show
    QString codec;
    QString rating;
    QString genre;

    // `series`: "releaseDate", "cover" and the codec "h264" when the video
    // object names none; movies read "releasedate", "cover_big" and no codec.
    static DetailValues read(const QJsonObject& info, bool series);

    // "01:45:00" -> "1hr 45min"; "" for an empty text, a text without ":"
    // or parts that are not whole numbers.
    static QString durationText(const QString& value);
};

}  // namespace nv
