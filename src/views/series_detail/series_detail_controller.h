#pragma once
#include "blocs/episods/episods_state.h"
#include "views/content_detail/detail_models.h"
#include "views/content_detail/detail_screen_base.h"
#include <QCoroTask>
#include <QStringList>
#include <functional>
#include <optional>

namespace nv {

class EpisodsBloc;

// The series detail screen: the provider's details, the seasons as tabs and
// the episodes of the selected season, which live in the episode state
// (EpisodsBloc) that the player reads too. It opens on the season and
// episode of the series' resume entry.
//
// The episode state is shared: a load for a series that is no longer shown
// (closed, or replaced by another) stops at its next wait and never fills the
// state. Playing a tile first makes it the selected episode of the state, so
// that the player and its episode strip start from it. UI thread only.
class SeriesDetailController : public nv::DetailScreenBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList seasons READ seasons NOTIFY episodesChanged)
    Q_PROPERTY(int selectedSeason READ selectedSeason NOTIFY selectionChanged)
    Q_PROPERTY(int selectedEpisode READ selectedEpisode NOTIFY selectionChanged)
    Q_PROPERTY(nv::SeasonEpisodesModel* episodes READ episodes CONSTANT)
    Q_PROPERTY(int focusZone READ focusZone NOTIFY keyFocusChanged)
    Q_PROPERTY(int buttonIndex READ buttonIndex NOTIFY keyFocusChanged)
    Q_PROPERTY(int gridIndex READ gridIndex NOTIFY keyFocusChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY keyFocusChanged)

public:
    explicit SeriesDetailController(QObject* parent = nullptr);
    ~SeriesDetailController() override;

    QStringList seasons() const;
    int selectedSeason() const;
    int selectedEpisode() const;
    SeasonEpisodesModel* episodes() { return &m_episodes; }

    // Where the keyboard is: the button row, the season tabs or the grid.
    enum Zone { Buttons = 0, Seasons, Grid };
    Q_ENUM(Zone)
    int focusZone() const { return m_zone; }
    int buttonIndex() const { return m_button; }
    int gridIndex() const { return m_grid; }
    int columns() const { return m_columns; }
    void setColumns(int columns);
    // The buttons in their order: play, trailer (when there is one), favourite.
    QStringList buttons() const;

    // Escape closes. Up and Down move between the buttons, the season tabs
    // and the grid; Left and Right move inside them (on the tabs they choose
    // the season); Enter presses the button or plays the episode.
    Q_INVOKABLE bool handleKey(int key);
    Q_INVOKABLE void activateButton(int index);
    Q_INVOKABLE void chooseSeason(int index);
    // The play button: the selected episode (the first when none).
    Q_INVOKABLE void play();
    // A tile: that episode of the selected season.
    Q_INVOKABLE void playEpisode(int index);
    // Clears the episode state, then closes.
    Q_INVOKABLE void closeScreen();

    // The episode id of the series' first entry in the resume list
    // ("series:episode-fraction"), or "" when it has none.
    static QString resumeEpisodeId(const QStringList& entries, const QString& seriesId);
    // The season index and the index within that season of the episode.
    static std::optional<std::pair<int, int>> positionOf(const EpisodsState& state, const QString& episodeId);

signals:
    void episodesChanged();
    void keyFocusChanged();
    void selectionChanged();
    // The grid goes back to its start (another season was chosen).
    void gridReset();

protected:
    void load() override;

private:
    EpisodsBloc* bloc() const;
    void onState(const EpisodsState& state);
    QCoro::Task<> loadSeries(int generation);
    QCoro::Task<> playAt(int index);
    // Waits until the episode state satisfies `done` (or a bound passes).
    static QCoro::Task<bool> waitFor(QPointer<EpisodsBloc> bloc, std::function<bool(const EpisodsState&)> done);

    SeasonEpisodesModel m_episodes;
    QStringList m_seasons;
    void setKeyFocus(int zone, int button, int grid);

    int m_shownSeason = -2;
    int m_zone = Buttons;
    int m_button = 0;
    int m_grid = 0;
    int m_columns = 4;
    bool m_playing = false;
};

}  // namespace nv
