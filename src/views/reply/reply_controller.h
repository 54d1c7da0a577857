#pragma once
#include "channels/channel_list_models.h"
#include "channels/channel_ref.h"
#include "reply/reply_program_list_model.h"
#include "repositories/content/program_guide.h"
#include "views/dialogs/parental_gate.h"
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QHash>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace nv {

class AppContext;
class ContentBloc;
class StorageRepository;
struct ContentState;

// The catch-up screen: past programmes of the channels with an archive (a
// provider's archive, or an M3U entry's catch-up attributes), grouped by day,
// replayed in the catch-up player.
//
// Two forms. Without a channel it browses: the categories that hold archive
// channels (hidden ones left out), their archive channels, and the chosen
// channel's programmes. With a channel (the live screen's guide button) it
// shows that channel's programmes only, and leaving it touches nothing of
// the live screen. Its own category and channel choice stays here: the live
// screen's selection in the content state is never changed by it.
//
// Provider accounts' programmes come from the provider; a plain playlist's
// from the imported guide, those its catch-up rule can replay (see
// catchupAddress). A failed request keeps the programmes the channel showed
// before. The programme list is fetched per channel; an answer for a channel that
// is no longer the chosen one (or after the screen closed) is dropped. The
// day shown is handed to the content state (UpdatePrograms), because the
// catch-up player plays and steps through the content state's programmes.
// UI thread only.
class ReplyController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_MOC_INCLUDE("views/app/app_context.h")
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(nv::AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(QVariant channel READ channelArgument WRITE setChannel NOTIFY formChanged)
    Q_PROPERTY(bool channelForm READ channelForm NOTIFY formChanged)
    Q_PROPERTY(nv::ChannelCategoryListModel* categories READ categories CONSTANT)
    Q_PROPERTY(nv::ChannelListModel* channels READ channels CONSTANT)
    Q_PROPERTY(nv::ReplyProgramListModel* programs READ programs CONSTANT)
    Q_PROPERTY(bool catalogueLoading READ catalogueLoading NOTIFY catalogueLoadingChanged)
    Q_PROPERTY(int selectedCategoryIndex READ selectedCategoryIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedChannelIndex READ selectedChannelIndex NOTIFY selectionChanged)
    Q_PROPERTY(nv::ChannelRef selectedChannel READ selectedChannel NOTIFY selectionChanged)
    Q_PROPERTY(QString channelName READ channelName NOTIFY selectionChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // Why the guide of the chosen channel shows nothing (empty while it loads or has programmes).
    Q_PROPERTY(QString guideMessage READ guideMessage NOTIFY daysChanged)
    Q_PROPERTY(QStringList days READ days NOTIFY daysChanged)
    // The tabs' texts, in the interface language.
    Q_PROPERTY(QStringList dayLabels READ dayLabels NOTIFY daysChanged)
    Q_PROPERTY(int selectedDayIndex READ selectedDayIndex NOTIFY daysChanged)
    Q_PROPERTY(int selectedProgramIndex READ selectedProgramIndex NOTIFY detailsChanged)
    Q_PROPERTY(bool hasDetails READ hasDetails NOTIFY detailsChanged)
    Q_PROPERTY(QString detailTitle READ detailTitle NOTIFY detailsChanged)
    Q_PROPERTY(QString detailStart READ detailStart NOTIFY detailsChanged)
    Q_PROPERTY(QString detailEnd READ detailEnd NOTIFY detailsChanged)
    Q_PROPERTY(QString detailDuration READ detailDuration NOTIFY detailsChanged)
    Q_PROPERTY(QString detailDescription READ detailDescription NOTIFY detailsChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(bool showArchiveIcon READ showArchiveIcon NOTIFY contextChanged)

public:
    explicit ReplyController(QObject* parent = nullptr);
    ~ReplyController() override;

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);
    // The page's argument: a channel (ChannelRef) gives the channel form;
    // null or undefined the browse form.
    QVariant channelArgument() const;
    void setChannel(const QVariant& channel);
    bool channelForm() const { return m_formChannel != nullptr; }

    ChannelCategoryListModel* categories() { return &m_categoryModel; }
    ChannelListModel* channels() { return &m_channelModel; }
    ReplyProgramListModel* programs() { return &m_programModel; }
    bool catalogueLoading() const { return m_catalogueLoading; }
    int selectedCategoryIndex() const { return m_selectedCategoryIndex; }
    int selectedChannelIndex() const { return m_selectedChannelIndex; }
    ChannelRef selectedChannel() const { return ChannelRef(m_channel); }
    QString channelName() const;
    bool loading() const { return m_loading; }
    QString guideMessage() const;
    QStringList days() const { return m_days; }
    QStringList dayLabels() const;
    int selectedDayIndex() const { return m_selectedDayIndex; }
    int selectedProgramIndex() const { return m_selectedProgramIndex; }
    bool hasDetails() const { return detailProgram() != nullptr; }
    QString detailTitle() const;
    QString detailStart() const;
    QString detailEnd() const;
    QString detailDuration() const;
    QString detailDescription() const;
    bool playing() const { return m_playing; }
    bool showArchiveIcon() const;

    // Every archived programme of the chosen channel, provider order.
    const ProgramList& allPrograms() const { return m_allPrograms; }
    // The programme on air on the chosen channel (may be one without archive).
    const ProgramPtr& currentProgram() const { return m_currentProgram; }
    // The clock the day grouping reads (tests pin it).
    void setClock(std::function<qint64()> now) { m_now = std::move(now); }

    // --- what the rows and tiles do ------------------------------------------
    // A category row: the PIN first when its title is adult.
    Q_INVOKABLE void activateCategory(int index);
    // A channel row: the live screen's PIN rule for channels.
    Q_INVOKABLE void activateChannel(int index);
    Q_INVOKABLE void selectDay(int index);
    // The pointer rests on a tile: its details show at the top.
    Q_INVOKABLE void hoverProgram(int index);
    // A click on a tile: replay it, or say it cannot be played.
    Q_INVOKABLE void clickProgram(int index);
    // The catch-up player was left.
    Q_INVOKABLE void closePlayer();
    // The channel form's back button: close this page, nothing else.
    Q_INVOKABLE void goBack();

    // Without the PIN prompt: what the rows do once it was given.
    void selectCategory(int index);
    void selectChannel(int index);
    ParentalGate::OpenCategory openCategory() const;
    bool channelNeedsPin(const ChannelModel& channel) const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void contextChanged();
    void formChanged();
    void catalogueLoadingChanged();
    void selectionChanged();
    void loadingChanged();
    void daysChanged();
    void detailsChanged();
    void playingChanged();
    void focusCategory(int index);
    void focusChannel(int index);
    // A programme without archive was clicked.
    void programUnavailable();
    // The programmes of the chosen channel arrived (or failed) and are shown.
    void programsLoaded();
    void listsRebuilt();

private:
    void onState(const ContentState& state);
    void rebuild();
    void setLoading(bool on);
    void setPlaying(bool on);
    void clearPrograms();
    void showDay(const ProgramList& programs);
    QCoro::Task<> loadProgram();
    void guarded(bool locked, std::function<void()> action);
    ProgramGuide databaseGuide(const ChannelModel& channel) const;
    ProgramPtr detailProgram() const;
    QString timeText(qint64 epochSeconds) const;

    QPointer<AppContext> m_context;
    QPointer<ContentBloc> m_bloc;
    StorageRepository* m_storage = nullptr;
    std::function<qint64()> m_now;
    bool m_complete = false;

    ChannelPtr m_formChannel;  // the channel form's channel
    ChannelCategoryListModel m_categoryModel;
    ChannelListModel m_channelModel;
    ReplyProgramListModel m_programModel;
    QStringList m_hidden;
    // The catalogue lists the browse lists were built from.
    CategoryList m_seenCategories;
    ChannelList m_seenChannels;
    bool m_catalogueLoading = false;

    int m_selectedCategoryIndex = -1;
    CategoryPtr m_selectedCategory;
    QString m_unlockedCategoryId;
    int m_selectedChannelIndex = -1;
    ChannelPtr m_channel;  // whose programmes are shown
    bool m_loading = false;
    bool m_guideLoaded = false;
    ProgramGuide::Failure m_guideFailure = ProgramGuide::Failure::None;
    quint64 m_loadGeneration = 0;
    // The last guide each channel showed, kept for when its next request fails.
    QHash<QString, ProgramGuide> m_lastGuides;
    ProgramList m_allPrograms;
    ProgramPtr m_currentProgram;
    QStringList m_days;
    int m_selectedDayIndex = -1;
    int m_selectedProgramIndex = -1;
    bool m_playing = false;
};

}  // namespace nv
