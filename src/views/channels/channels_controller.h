#pragma once
#include "repositories/content/program_guide.h"
#include "channels/channel_list_builder.h"
#include "channels/channel_list_models.h"
#include "channels/channel_ref.h"
#include "channels/channel_zapper.h"
#include "player/player_engine.h"
#include "repositories/content/program_guide.h"
#include "views/dialogs/parental_gate.h"
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace nv {

class AppContext;
class StorageRepository;
class ContentBloc;
struct ContentState;

// The live channels screen: categories and channels of the catalogue as the
// user lists them (order, hidden categories, search, sort), the channel in
// the preview with its next programmes, full screen, favourites, the recently
// watched list and the PIN in front of adult categories and channels.
//
// The catalogue, the search text and the selected category and channel row
// live in ContentBloc; this controller turns its states into the three list
// models and sends it the user's choices. Its one input is the application
// context (`context: AppContext`): the bloc, the parental gate and the
// repositories come from there. UI thread only.
class ChannelsController : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("views/app/app_context.h")
    QML_ELEMENT
    Q_PROPERTY(nv::AppContext* context READ context WRITE setContext NOTIFY blocChanged)
    Q_PROPERTY(nv::ContentBloc* bloc READ bloc NOTIFY blocChanged)
    Q_PROPERTY(nv::PlayerEngine* engine READ engine CONSTANT)
    Q_PROPERTY(nv::ChannelCategoryListModel* categories READ categories CONSTANT)
    Q_PROPERTY(nv::ChannelListModel* channels READ channels CONSTANT)
    Q_PROPERTY(nv::ProgramListModel* programs READ programs CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(int selectedCategoryIndex READ selectedCategoryIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedChannelIndex READ selectedChannelIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(QString sortMode READ sortMode NOTIFY sortModeChanged)
    Q_PROPERTY(bool hasChannel READ hasChannel NOTIFY channelChanged)
    Q_PROPERTY(QString channelId READ channelId NOTIFY channelChanged)
    Q_PROPERTY(QString channelName READ channelName NOTIFY channelChanged)
    Q_PROPERTY(QString channelIcon READ channelIcon NOTIFY channelChanged)
    Q_PROPERTY(bool channelLiked READ channelLiked NOTIFY channelChanged)
    Q_PROPERTY(nv::ChannelRef channel READ channelRef NOTIFY channelChanged)
    Q_PROPERTY(bool programsLoaded READ programsLoaded NOTIFY programsLoadedChanged)
    // Why the chosen channel's guide shows nothing, when it could not be had.
    Q_PROPERTY(QString guideMessage READ guideMessage NOTIFY programsLoadedChanged)
    Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY fullScreenChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool channelAutoPlay READ channelAutoPlay NOTIFY channelAutoPlayChanged)
    Q_PROPERTY(bool showArchiveIcon READ showArchiveIcon NOTIFY blocChanged)
    // Whether skip(true) / skip(false) has a neighbouring row to go to.
    Q_PROPERTY(bool canSkipNext READ canSkipNext NOTIFY canSkipChanged)
    Q_PROPERTY(bool canSkipPrevious READ canSkipPrevious NOTIFY canSkipChanged)
    // The channel number being typed for numeric zapping ("" when none).
    Q_PROPERTY(QString typedNumber READ typedNumber NOTIFY typedNumberChanged)

public:
    // Rows of the preview's programme list.
    static constexpr int PREVIEW_PROGRAMS = 4;
    // Programmes kept on the channel for the full-screen overlay.
    static constexpr int CACHED_PROGRAMS = 10;

    explicit ChannelsController(QObject* parent = nullptr);
    ~ChannelsController() override;

    AppContext* context() const { return m_context; }
    // Reads the screen's settings and follows the context's ContentBloc.
    void setContext(AppContext* context);
    ContentBloc* bloc() const;
    // The screen's engine (64 MiB buffer), shared by the preview and the
    // full-window player; created on first use, released with the screen.
    PlayerEngine* engine();

    ChannelCategoryListModel* categories() { return &m_categoryModel; }
    ChannelListModel* channels() { return &m_channelModel; }
    ProgramListModel* programs() { return &m_programModel; }

    bool loading() const { return m_loading; }
    int selectedCategoryIndex() const { return m_selectedCategoryIndex; }
    // The highlighted row: the content state's channel row when that row
    // holds the channel in the preview, else -1.
    int selectedChannelIndex() const;
    QString searchText() const { return m_searchText; }
    QString sortMode() const { return channelSortText(m_settings.sort); }
    bool hasChannel() const { return m_channel != nullptr; }
    QString channelId() const;
    QString channelName() const;
    QString channelIcon() const;
    bool channelLiked() const;
    bool programsLoaded() const { return m_programsLoaded; }
    QString guideMessage() const;
    bool fullScreen() const { return m_fullScreen; }
    bool active() const { return m_active; }
    void setActive(bool on);
    bool channelAutoPlay() const { return m_channelAutoPlay; }
    bool showArchiveIcon() const;
    bool canSkipNext() const;
    bool canSkipPrevious() const;

    const ChannelPtr& channel() const { return m_channel; }
    ChannelRef channelRef() const { return ChannelRef(m_channel); }
    const CategoryPtr& selectedCategory() const { return m_selectedCategory; }
    // Every catalogue category id in the user's order (what a drag saves).
    const QStringList& categoryOrder() const { return m_order; }

    // Where this screen lists `channel` when it opens without a search text:
    // the row of its own category (of "All" when that one is hidden) and its
    // row there, in the user's category order and channel sort. -1 rows when
    // it is not listed. What a screen that opens a channel here selects.
    struct Place {
        int category = -1;
        int channel = -1;
    };
    static Place placeOf(const ContentState& state, StorageRepository& storage, const ChannelPtr& channel);

    // Storage key of this screen's category order.
    static inline const QString ORDER_KEY = QStringLiteral("category-order-channel");

    // --- what the screen's rows and buttons do --------------------------------
    // Once, after the screen's first frame: scroll both lists to the
    // remembered rows and focus the selected category.
    Q_INVOKABLE void afterFirstLayout();
    // A category row's action: asks for the PIN first when its title is adult;
    // a category opened through the PIN counts as unlocked for its channels.
    Q_INVOKABLE void activateCategory(int index);
    // A channel row's action: the PIN rules for channels, then selectChannel.
    Q_INVOKABLE void activateChannel(int index);
    // The search box changed: the content state filters by it.
    Q_INVOKABLE void search(const QString& text);
    // A click on the preview: full screen, when auto-play is on.
    Q_INVOKABLE void previewClicked();
    Q_INVOKABLE void toggleFavorite();
    // Sets or removes the reminder of a programme row that is still to come
    // (says which with a short notice); false for a row that cannot have one.
    Q_INVOKABLE bool toggleReminder(int row);
    // Schedules the recording of a programme row that has not ended (on air
    // or to come), with the recording margins, through the PIN for a locked
    // channel; a notice says whether it will record. False for a row that
    // cannot be recorded.
    Q_INVOKABLE bool recordProgram(int row);
    // The clock the rows are judged by (tests).
    void setClock(std::function<qint64()> now) { m_clock = std::move(now); }
    // The programme-guide button: the catch-up page of the channel in the preview.
    Q_INVOKABLE void openGuide();
    // Next (true) or previous channel of the list, in full screen; no wrap-around.
    Q_INVOKABLE void skip(bool next);
    // The full-window player was left.
    Q_INVOKABLE void exitFullScreen();
    // Drag and drop of a category row onto another one.
    Q_INVOKABLE bool canMoveCategory(int index) const;
    Q_INVOKABLE void moveCategory(int from, int to);
    // Rebuild the lists from the content state now.
    Q_INVOKABLE void refresh();
    // Numeric zapping, on the list and in the full-window player: digits,
    // Enter and Backspace while a number is typed, Backspace or "0" for the
    // previous channel. True when the key was taken.
    Q_INVOKABLE bool zapKey(int qtKey);
    QString typedNumber() const { return m_zapper.typed(); }
    ChannelZapper* zapper() { return &m_zapper; }
    // The row whose shown number is `number` (the playlist's channel number
    // where it gives one, else the row's position from 1); -1 when none.
    int rowOfNumber(int number) const;
    // Back to the channel watched before this one, when it is listed.
    void previousChannel();

    // Without the PIN prompt: what the rows do once the PIN was given.
    void selectCategory(int index);
    void selectChannel(int index);
    // Sends the channel to the recently watched list unless it looks adult.
    void addToRecent();
    // The shown category as the parental gate sees it.
    ParentalGate::OpenCategory openCategory() const;
    // Whether opening the channel asks for the PIN now.
    bool channelNeedsPin(const ChannelModel& channel) const;

signals:
    void blocChanged();
    void loadingChanged();
    void selectionChanged();
    void searchTextChanged();
    void sortModeChanged();
    void channelChanged();
    void programsLoadedChanged();
    void fullScreenChanged(bool fullScreen);
    void activeChanged();
    void channelAutoPlayChanged();
    // What the view does with its lists: scroll a row to the top within
    // `durationMs`, move the keyboard focus to a row.
    void scrollCategoriesTo(int index, int durationMs);
    void scrollChannelsTo(int index, int durationMs);
    void focusCategory(int index);
    void focusChannel(int index);
    // The programme guide of the channel was asked for.
    void guideRequested(const QString& channelId);
    // A rebuild of the lists finished (tests and benchmarks wait for it).
    void listsRebuilt();
    void canSkipChanged();
    void typedNumberChanged();

private:
    void onState(const ContentState& state);
    void rebuild();
    void setChannel(const ChannelPtr& channel);
    void showPrograms(const ProgramList& programs);
    QCoro::Task<> fetchPrograms(ChannelPtr channel);
    // The channel's programmes from the imported guide; empty when it has none.
    ProgramGuide databaseGuide(const ChannelPtr& channel) const;
    void onGuideImported();
    // The PIN prompt in front of `action` when `locked`, else `action` at once.
    void guarded(bool locked, std::function<void()> action);
    CategoryPtr ownCategory(const ChannelModel& channel) const;
    // The row of the channel in the preview within the listed channels, -1 when absent.
    int previewRow() const;
    void enterFullScreen();
    void setFullScreen(bool on);
    void setLoading(bool on);
    void readSettings();
    qint64 now() const;

    QPointer<AppContext> m_context;
    QPointer<ContentBloc> m_bloc;
    StorageRepository* m_storage = nullptr;
    // The category the user opened through the PIN prompt (empty: none).
    QString m_unlockedCategoryId;
    PlayerEngine* m_engine = nullptr;

    ChannelListBuilder m_builder;
    ChannelListBuilder::Settings m_settings;
    ChannelCategoryListModel m_categoryModel;
    ChannelListModel m_channelModel;
    ProgramListModel m_programModel;

    QStringList m_order;
    int m_selectedCategoryIndex = -1;
    CategoryPtr m_selectedCategory;
    ChannelPtr m_channel;  // in the preview; null until one is chosen
    ChannelPtr m_previousChannel;  // the one before it, for "last channel"
    ChannelZapper m_zapper;
    ProgramList m_shownPrograms;
    ProgramPtr m_currentProgram;
    QString m_searchText;
    bool m_searchSeen = false;
    bool m_loading = false;
    bool m_programsLoaded = false;
    ProgramGuide::Failure m_guideFailure = ProgramGuide::Failure::None;
    bool m_firstLoad = true;
    bool m_active = true;
    bool m_fullScreen = false;
    bool m_channelAutoPlay = true;
    int m_blocChannelIndex = -1;
    std::function<qint64()> m_clock;
};

}  // namespace nv
