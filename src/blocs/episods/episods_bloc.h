#pragma once
#include "blocs/episods/episods_event.h"
#include "blocs/episods/episods_state.h"
#include <QCoroTask>
#include <QObject>
#include <QPointer>

namespace nv {

class ContentBloc;
class PlayerRepository;
class StorageRepository;

// The seasons and episodes of the open series, the selected season and
// episode, and the episode search text. Likes, watched marks and resume
// positions of episodes go to the personal lists; the first like or watch of
// an episode also marks its series through ContentBloc.
//
// Handlers run at once and interleave at their waits, re-reading the state
// after each one; states equal to the current one are not delivered. UI
// thread only.
class EpisodsBloc : public QObject {
    Q_OBJECT
public:
    // Null repositories: the registry's, looked up on first use. `content`
    // receives the series' like and watch; it may be set later.
    explicit EpisodsBloc(ContentBloc* content = nullptr, PlayerRepository* player = nullptr,
                         StorageRepository* storage = nullptr, QObject* parent = nullptr);
    void setContentBloc(ContentBloc* content) { m_contentBloc = content; }

    const EpisodsState& state() const { return m_state; }

    // Each sends its event and returns at once. The localised word for
    // generated season names comes from the interface texts ("season").
    void loadEpisods(const ContentPtr& content, const ProviderDetails& details);
    void searchTitle(const QString& title);
    void clear();
    void liked(const QString& id, bool liked);
    void watched(const QString& id);
    void addToContinueEpisods(const QString& id, double progress);
    void selectEpisod(bool isSeason, int index);

    void add(LoadEpisods event);
    void add(SearchEpisodsTitle event);
    void add(ClearEpisods event);
    void add(LikedEpisod event);
    void add(WatchedEpisod event);
    void add(AddToContinueEpisods event);
    void add(SelectEpisod event);

    // Seasons and episodes from a provider's series details; nothing when the
    // details are unusable (no "episodes", a season key that is not a whole
    // number, wrongly typed values).
    struct Built {
        SeasonList seasons;
        EpisodList episods;
    };
    static std::optional<Built> buildFromDetails(const ContentModel& series, const ProviderDetails& details,
                                                 const QStringList& favorites, const QStringList& watched,
                                                 const QStringList& resume, const QString& seasonWord);

    static constexpr int SELECT_PAUSE_MS = 10;

signals:
    void stateChanged(const nv::EpisodsState& state);

private:
    void _onLoadEpisods(LoadEpisods event);
    void _onSearchEpisodsTitle(SearchEpisodsTitle event);
    void _onClearEpisods(ClearEpisods event);
    QCoro::Task<> _onLikedEpisod(LikedEpisod event);
    QCoro::Task<> _onWatchedEpisod(WatchedEpisod event);
    QCoro::Task<> _onAddToContinueEpisods(AddToContinueEpisods event);
    QCoro::Task<> _onSelectEpisod(SelectEpisod event);

    // Delivers `next` unless it equals the current state; a selection result
    // is also delivered when only the indices differ, so that the last of two
    // quick selections is the one shown.
    void emitState(EpisodsState next, bool selectionResult = false);

    PlayerRepository& player();
    StorageRepository& storage();

    QPointer<ContentBloc> m_contentBloc;
    PlayerRepository* m_player;
    StorageRepository* m_storage;
    EpisodsState m_state;
};

}  // namespace nv
