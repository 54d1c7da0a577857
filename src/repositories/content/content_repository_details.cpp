// ContentRepository: provider details, TMDB cast lists and the programme guide.
#include "repositories/content/content_repository.h"
#include "shared/config/app_values.h"
#include "shared/utils/logging.h"
#include <QDateTime>
#include <QUrl>

namespace nv {

namespace {

// Percent-encodes every character outside letters, digits and "-._~", so an id such as "a&b"
// becomes "a%26b" and cannot start another parameter or path segment. The result is pure ASCII,
// which is why fromLatin1 loses nothing.
QString queryValue(const QString& s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); }

// Kept out of the coroutines below: GCC 12 destroys the temporaries of a
// class-type conditional expression inside a coroutine twice.
QString detailAction(ContentsType type)
{
    // The caller appends the encoded id directly, so each string has to end in "=".
    if (type == ContentsType::movie)
        return QStringLiteral("&action=get_vod_info&vod_id=");
    return QStringLiteral("&action=get_series_info&series_id=");
}

}  // namespace

// The parameters are taken by value so that they live in the coroutine frame: the warning still
// reads id after the co_await.
QCoro::Task<ProviderDetails> ContentRepository::getDetails(ContentsType type, QString id)
{
    const QString action = detailAction(type);
    // The action begins with "&", so playerApiUrl must already carry a "?" and its first
    // parameter.
    const HttpResponse reply = co_await m_http.get(QUrl(appValues().playerApiUrl + action + queryValue(id)));
    if (!reply.ok())
        co_return ProviderDetails();
    auto details = ProviderDetails::fromJson(reply.body);
    if (!details) {
        qCWarning(lcContent) << "details of" << id << "are not a JSON object";
        co_return ProviderDetails();
    }
    // *details is not itself a local variable, so without std::move the record would be copied.
    co_return std::move(*details);
}

QCoro::Task<CastList> ContentRepository::getCasts(QString tmdb)
{
    const QString path = QStringLiteral("movie/") + queryValue(tmdb) + QStringLiteral("/credits?api_key=")
                         + queryValue(appValues().tmdbKey) + QStringLiteral("&language=en-US");
    const HttpResponse reply = co_await m_http.get(QUrl(tmdbApiAddress(path)));
    if (!reply.ok())
        co_return CastList();
    co_return readMovieCredits(reply.body);
}

QCoro::Task<CastMovieList> ContentRepository::getMoviesOfCast(QString id)
{
    const QString path = QStringLiteral("person/") + queryValue(id) + QStringLiteral("/movie_credits?api_key=")
                         + queryValue(appValues().tmdbKey) + QStringLiteral("&language=en-US");
    const HttpResponse reply = co_await m_http.get(QUrl(tmdbApiAddress(path)));
    if (!reply.ok())
        co_return CastMovieList();
    co_return readPersonMovieCredits(reply.body);
}

QCoro::Task<ProgramGuide> ContentRepository::getPrograms(QString streamId, bool isOnlyReply)
{
    const QString address =
        appValues().playerApiUrl + QStringLiteral("&action=get_simple_data_table&stream_id=") + queryValue(streamId);
    const HttpResponse reply = co_await m_http.get(QUrl(address));
    if (!reply.ok()) {
        ProgramGuide failed;
        // As for the catalogue lists: an error status is a refusal; anything
        // else (no answer, an answer cut short) is a server out of reach.
        failed.failure = reply.status >= 300 ? ProgramGuide::Failure::Refused : ProgramGuide::Failure::Unreachable;
        co_return failed;
    }
    // The clock is read once, after the answer came, for every entry alike.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    ProgramGuide guide = readProgramGuide(reply.body, now, appValues().providerTimeOffset, isOnlyReply);
    if (guide.isEmpty() || (guide.programs && guide.programs->isEmpty() && !guide.currentProgram))
        guide.failure = ProgramGuide::Failure::NoProgrammes;
    co_return guide;
}

}  // namespace nv
