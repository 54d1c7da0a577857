/*
 * Flat list models that expose cast members, a person's movies and a season's episodes to views by
 * role name. Each takes its whole list through reset() and answers data() from the shared records
 * it holds, converting texts to plain strings on each read. Ratings, minutes and episode labels
 * are worked out at that moment and not stored. For episodes, ofSelectedSeason() picks the records
 * that a caller can hand to reset(), and refresh() announces progress changes without a reset.
 */
#include "views/content_detail/detail_models.h"

namespace nv {

void CastListModel::reset(CastList cast)
{
    // The list must be swapped between the begin and end calls, so that views drop their old
    // indexes; count is announced after that, when rowCount() gives the new size.
    beginResetModel();
    m_cast = std::move(cast);
    endResetModel();
    emit countChanged();
}

int CastListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : int(m_cast.size());
}

QVariant CastListModel::data(const QModelIndex& index, int role) const
{
    // Stops foreign, stale or out-of-range indexes before at(). The record itself is dereferenced
    // untested, so the list given to reset() must hold no null entries.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CastModel& c = *m_cast.at(index.row());
    switch (role) {
    case IdRole: return c.id().toString();
    case Qt::DisplayRole:
    case NameRole: return c.name().toString();
    case IconRole: return c.icon().toString();
    default: return {};
    }
}

QHash<int, QByteArray> CastListModel::roleNames() const
{
    return {{IdRole, "castId"}, {NameRole, "name"}, {IconRole, "icon"}};
}

void CastMovieListModel::reset(CastMovieList movies)
{
    beginResetModel();
    m_movies = std::move(movies);
    endResetModel();
    emit countChanged();
}

int CastMovieListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_movies.size());
}

QString CastMovieListModel::ratingText(const QString& rating)
{
    bool ok = false;
    // "7.46" gives "7.5" and "8" gives "8.0"; an empty text fails to parse and gives an empty
    // string.
    const double value = rating.toDouble(&ok);
    return ok ? QString::number(value, 'f', 1) : QString();
}

QVariant CastMovieListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CastMovieModel& m = *m_movies.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole: return m.title().toString();
    case IconRole: return m.icon().toString();
    case OverviewRole: return m.overview().toString();
    case ReleaseDateRole: return m.releaseDate().toString();
    case RatingRole: return ratingText(m.rating().toString());
    case TrailerRole: return m.key().toString();
    default: return {};
    }
}

QHash<int, QByteArray> CastMovieListModel::roleNames() const
{
    return {{TitleRole, "title"}, {IconRole, "icon"}, {OverviewRole, "overview"},
            {ReleaseDateRole, "releaseDate"}, {RatingRole, "rating"}, {TrailerRole, "trailer"}};
}

void SeasonEpisodesModel::reset(EpisodList episodes, int seasonPosition)
{
    beginResetModel();
    m_episodes = std::move(episodes);
    m_seasonPosition = seasonPosition;
    endResetModel();
    emit countChanged();
}

void SeasonEpisodesModel::refresh()
{
    // An empty list has no first or last row to name. Only ProgressRole is reported, so the other
    // roles need not be read again.
    if (!m_episodes.isEmpty())
        emit dataChanged(index(0), index(int(m_episodes.size()) - 1), {ProgressRole});
}

int SeasonEpisodesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_episodes.size());
}

int SeasonEpisodesModel::minutesOf(const QString& duration)
{
    bool ok = false;
    const qint64 seconds = duration.trimmed().toLongLong(&ok);
    // Whole minutes are cut, not rounded: "59" gives 0 and "119" gives 1. Zero and negative values
    // also end as 0.
    return ok && seconds > 0 ? int(seconds / 60) : 0;
}

EpisodList SeasonEpisodesModel::ofSelectedSeason(const EpisodsState& state)
{
    const int at = state.selectedSeasonIndex;
    if (at < 0 || at >= state.seasons.size() || !state.seasons.at(at))
        return {};
    const Text number = state.seasons.at(at)->seasonNumber();
    EpisodList out;
    for (const EpisodPtr& e : state.episods) {
        // Null episodes are dropped here, which data() relies on. The match is by season number,
        // not by position in the season list.
        if (e && e->season() == number)
            out.append(e);
    }
    return out;
}

QVariant SeasonEpisodesModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const EpisodModel& e = *m_episodes.at(index.row());
    switch (role) {
    case IdRole: return e.id().toString();
    case Qt::DisplayRole:
    case TitleRole: return e.title().toString();
    case IconRole: return e.icon().toString();
    case OverviewRole: return e.overview().toString();
    case MinutesRole: return minutesOf(e.duration().toString());
    case ProgressRole: return e.progress();
    // The episode number is the row plus one, not a field of the record: row 0 at season position
    // 1 reads "S1 E1".
    case LabelRole: return QStringLiteral("S%1 E%2").arg(m_seasonPosition).arg(index.row() + 1);
    default: return {};
    }
}

QHash<int, QByteArray> SeasonEpisodesModel::roleNames() const
{
    return {{IdRole, "episodeId"}, {TitleRole, "title"}, {IconRole, "icon"}, {OverviewRole, "overview"},
            {MinutesRole, "minutes"}, {ProgressRole, "progress"}, {LabelRole, "label"}};
}

}  // namespace nv
