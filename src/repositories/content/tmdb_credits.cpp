/*
 * Reads the "cast" list of a TMDB answer into records, with one template serving both record
 * types, and builds request addresses from the configured endpoint.
 */
#include "repositories/content/tmdb_credits.h"
#include "shared/config/app_values.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace nv {

namespace {

// Reading is all or nothing: one element that is not an object, or that the model rejects, empties
// the whole list.
template <class Model>
QList<std::shared_ptr<Model>> readCast(const QByteArray& body)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {};
    const QJsonValue cast = doc.object().value(QLatin1String("cast"));
    if (!cast.isArray())
        return {};
    QList<std::shared_ptr<Model>> out;
    for (const QJsonValue& v : cast.toArray()) {
        if (!v.isObject())
            return {};
        auto record = Model::fromJson(v.toObject());
        if (!record)
            return {};
        out.append(std::move(record));
    }
    return out;
}

}  // namespace

CastList readMovieCredits(const QByteArray& body) { return readCast<CastModel>(body); }
CastMovieList readPersonMovieCredits(const QByteArray& body) { return readCast<CastMovieModel>(body); }

QString tmdbApiAddress(const QString& path)
{
    QString base = appValues().tmdbApiUrl;
    // Adds the slash only when it is lacking: a base ending in "/3" and the path
    // "movie/550/credits" give "/3/movie/550/credits". The path itself must not start with a
    // slash.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + path;
}

}  // namespace nv
