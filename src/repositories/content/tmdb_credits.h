#pragma once
#include "models/cast_model.h"
#include "models/cast_movie_model.h"
#include <QByteArray>
#include <QString>

namespace nv {

// TMDB credits answers: an object whose "cast" is a list of objects. An answer
// without "cast", with "cast": null, or with anything unusable gives an
// empty list.
CastList readMovieCredits(const QByteArray& body);
CastMovieList readPersonMovieCredits(const QByteArray& body);

// The TMDB API address for `path` ("movie/550/credits"): the configured
// endpoint (which ends in "/3/") joined with the path.
QString tmdbApiAddress(const QString& path);

}  // namespace nv
