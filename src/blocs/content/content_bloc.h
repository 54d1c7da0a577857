#pragma once
#include "blocs/content/content_browser.h"
#include "blocs/content/content_event.h"
#include "blocs/content/content_state.h"
#include "repositories/playlist/session_context.h"
#include <QCoroTask>
#include <QObject>
#include <functional>
#include <memory>

namespace nv {

class ContentRepository;
class PlayerRepository;
class StorageRepository;
struct CatalogueLists;

// The single holder of the active playlist's catalogue: the category and item
// lists of movies, series and live channels, the search text, the live
// screen's selection and the selected channel's programmes.
//
// Events are handled at once, each by a coroutine; a handler that waits
// (storage, network, a short pause) lets later events' handlers run, so
// handlers interleave at their waits. After every wait a handler re-reads the
// current state and checks that the bloc still exists. A state equal to the
// current one (see ContentState) is not delivered. A catalogue load that
// starts while another runs supersedes it, and so does a playlist selection
// that opens another data store: the older load publishes nothing more.
// UI thread only.
class ContentBloc : public QObject, public CatalogueLoader {
    Q_OBJECT
public:
    // Null repositories: the registry's, looked up on first use.
    explicit ContentBloc(ContentRepository* content = nullptr, PlayerRepository* player = nullptr,
                         StorageRepository* storage = nullptr, QObject* parent = nullptr);
    ~ContentBloc() override;

    const ContentState& state() const { return m_state; }

    // Each method sends its event and returns at once; the outcome arrives as
    // states. loadContents' task completes when that load has ended (LOADED,
    // FAILED, or superseded), for callers that want to wait for it.
    QCoro::Task<> loadContents(const QString& m3uUrl = QString()) override;
    // Loads the same catalogue again (after a failure: the failed lists are
    // asked for again, the others come from the cache as before).
    QCoro::Task<> reloadContents();
    // Reload on a screen: the selection's reload action when one was given,
    // else reloadContents.
    void reload();
    void setOffline(bool offline) override { m_offline = offline; }
    void setReloadAction(std::function<void()> reload) override { m_reloadAction = std::move(reload); }
    void searchTitle(const QString& title);
    void clearSearch(bool resetSelection);
    void liked(ContentsType contentType, const QString& id, bool liked);
    void watched(ContentsType contentType, const QString& id);
    void addToContinueMovies(const QString& id, double progress);
    void removeFromContinueMovies(const QString& id);
    void clearLocalContent(ContentsType contentType);
    void selectChannel(bool isCategory, int index);
    void updatePrograms(const ProgramList& programs);
    void selectProgram(int index);
    void clear() override;

    QCoro::Task<> add(LoadContents event);
    void add(SearchContentTitle event);
    void add(ClearContentSearch event);
    void add(LikedContent event);
    void add(WatchedContent event);
    void add(AddToContinueMovies event);
    void add(RemoveFromContinueMovies event);
    void add(ClearLocalContent event);
    void add(SelectChannel event);
    void add(UpdatePrograms event);
    void add(SelectProgram event);
    void add(ClearContents event);

    // The movies or series browser over these lists, shared by every screen
    // that browses them: indexing a catalogue of 100,000 items takes a few
    // hundred milliseconds, so a screen opened again finds it done. A new
    // load drops it (and with it the old records).
    std::shared_ptr<ContentBrowser> browser(ContentsType type);

    // The ids of the categories every list keeps, with or without items.
    static bool isSpecialCategory(QStringView id);
    // Drops the categories that no item refers to (special ones stay), in place.
    static void dropEmptyCategories(CatalogueLists& lists);

    // How long a search waits before publishing its text.
    static constexpr int SEARCH_PAUSE_MS = 10;

    // Handlers of events added so far that have not finished yet (a search
    // in its pause, a list write). Zero once everything sent was delivered.
    int pendingHandlers() const { return m_pending; }

signals:
    void stateChanged(const nv::ContentState& state);
    // A load ended with lists served from the cache because the network
    // could not be reached (once per load).
    void servedFromCache();

private:
    QCoro::Task<> _onLoadContents(LoadContents event);
    QCoro::Task<> _onSearchContentTitle(SearchContentTitle event);
    QCoro::Task<> _onClearContentSearch(ClearContentSearch event);
    QCoro::Task<> _onLikedContent(LikedContent event);
    QCoro::Task<> _onWatchedContent(WatchedContent event);
    QCoro::Task<> _onAddToContinueMovies(AddToContinueMovies event);
    QCoro::Task<> _onRemoveFromContinueMovies(RemoveFromContinueMovies event);
    void _onClearLocalContent(ClearLocalContent event);
    void _onSelectChannel(SelectChannel event);
    void _onUpdatePrograms(UpdatePrograms event);
    void _onSelectProgram(SelectProgram event);
    void _onClearContents(ClearContents event);
    // Counts `handler` in pendingHandlers() until it finishes.
    QCoro::Task<> tracked(QCoro::Task<> handler);

    // Delivers `next` unless it equals the current state. A search result is
    // also delivered when only its text differs, so that the newest of two
    // quick searches is the one the screens filter by.
    void emitState(ContentState next, bool searchResult = false);

    ContentRepository& content();
    PlayerRepository& player();
    StorageRepository& storage();

    ContentRepository* m_content;
    PlayerRepository* m_player;
    StorageRepository* m_storage;
    ContentState m_state;
    quint64 m_loadGeneration = 0;
    int m_pending = 0;
    QString m_lastM3uUrl;
    bool m_offline = false;
    std::function<void()> m_reloadAction;
    std::shared_ptr<ContentBrowser> m_movieBrowser;
    std::shared_ptr<ContentBrowser> m_seriesBrowser;
};

}  // namespace nv
