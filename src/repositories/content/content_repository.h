#pragma once
// Stand-in for the catalogue source (the catalogue branch owns the real one):
// the catalogue operations give empty lists; the details, cast and guide
// operations (content_repository_details.cpp) are real. Drop this file when
// the real ContentRepository lands and add those four declarations to it.
#include "repositories/content/catalogue_lists.h"
#include "shared/utils/enums.h"
#include "shared/extensions/http_client.h"
#include "models/cast_model.h"
#include "models/cast_movie_model.h"
#include "repositories/content/program_guide.h"
#include "repositories/content/provider_details.h"
#include "repositories/content/tmdb_credits.h"
#include <QCoroTask>

namespace nv {
class StorageRepository;
class ContentRepository {
public:
    explicit ContentRepository(StorageRepository& s) : m_storage(s) {}
    QCoro::Task<CategoryList> getCategories(ContentsType) { co_return {}; }
    QCoro::Task<ContentList> getContents(ContentsType) { co_return {}; }
    QCoro::Task<ChannelList> getChannels() { co_return {}; }
    QCoro::Task<CatalogueLists> parseM3U(QString) { co_return {}; }
    void clearLocalContentsData() {}
    // --- details, cast and guide ---------------------------------------------
    // The provider's detail answer of a movie (get_vod_info) or, for any other
    // type, a series (get_series_info); empty on any failure.
    QCoro::Task<ProviderDetails> getDetails(ContentsType type, QString id);
    // The cast of a movie by its TMDB id, and the movies of a cast member.
    QCoro::Task<CastList> getCasts(QString tmdb);
    QCoro::Task<CastMovieList> getMoviesOfCast(QString id);
    // The guide of a live channel; with isOnlyReply only archived programmes
    // are listed (the on-air one is still found). Empty on any failure.
    QCoro::Task<ProgramGuide> getPrograms(QString streamId, bool isOnlyReply = false);
private:
    StorageRepository& m_storage;
    HttpClient m_http{std::chrono::seconds(180)};
};
}
