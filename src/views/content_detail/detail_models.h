#pragma once
#include "models/cast_model.h"
#include "models/cast_movie_model.h"
#include "blocs/episods/episods_state.h"
#include "models/episod_model.h"
#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace nv {

// The cast row of a movie's detail screen.
class CastListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a detail screen")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { IdRole = Qt::UserRole + 1, NameRole, IconRole };
    using QAbstractListModel::QAbstractListModel;

    void reset(CastList cast);
    const CastList& cast() const { return m_cast; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    CastList m_cast;
};

// A person's movies (TMDB), on the cast member's screen.
class CastMovieListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the cast screen")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { TitleRole = Qt::UserRole + 1, IconRole, OverviewRole, ReleaseDateRole, RatingRole, TrailerRole };
    using QAbstractListModel::QAbstractListModel;

    void reset(CastMovieList movies);
    const CastMovieList& movies() const { return m_movies; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The rating printed with one decimal ("7.5"); "" when it is no number.
    static QString ratingText(const QString& rating);

signals:
    void countChanged();

private:
    CastMovieList m_movies;
};

// The episodes of one season: the series detail screen's grid and the
// player's episode strip.
class SeasonEpisodesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a series screen or the player")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        IconRole,
        OverviewRole,
        MinutesRole,
        ProgressRole,
        LabelRole,
    };
    using QAbstractListModel::QAbstractListModel;

    // `seasonPosition` (from 1) makes the labels "S2 E3".
    void reset(EpisodList episodes, int seasonPosition);
    // Progress bars change in place on the records: redraw them.
    void refresh();
    const EpisodList& episodes() const { return m_episodes; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The duration text read as seconds, in whole minutes: "2700" -> 45;
    // an empty or unreadable text counts as 0.
    static int minutesOf(const QString& duration);
    // The episodes of the state's selected season, in state order: those
    // whose season is the selected season's number (none when the index is
    // outside the season list).
    static EpisodList ofSelectedSeason(const EpisodsState& state);

signals:
    void countChanged();

private:
    EpisodList m_episodes;
    int m_seasonPosition = 1;
};

}  // namespace nv
