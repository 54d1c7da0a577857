#pragma once
#include "models/content_model.h"
#include "models/episod_model.h"
#include "player/player_engine.h"
#include "shared/utils/enums.h"
#include "views/content_detail/detail_models.h"
#include "views/player/playback_session.h"
#include "views/widgets/player_control_bar_controller.h"
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace nv {

class AppContext;

// The full-window player of a movie or an episode: opens the stream, offers
// to resume from the saved position, saves the position when the user leaves
// or skips, steps to the next or previous movie of the category or episode of
// the season (by itself at the end of an episode, through the overlay), and
// keeps the in-player episode strip.
//
// While the window is minimised or hidden, or the application is in the
// background, the item pauses; when the window comes back it plays on from
// where it was, unless the user had paused it before (that pause stays).
//
// The engine is created with the player and released with it, unless a test
// gives one. The overlay (PlayerControlBarController) is the shared one; its
// requests come here. Input: the application context. UI thread only.
class PlayerScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("views/app/app_context.h")
    Q_PROPERTY(nv::AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(int contentType READ contentType WRITE setContentType NOTIFY itemChanged)
    Q_PROPERTY(QVariant content READ contentArgument WRITE setContent NOTIFY itemChanged)
    Q_PROPERTY(nv::PlayerEngine* engine READ engine NOTIFY engineChanged)
    Q_PROPERTY(nv::PlayerControlBarController* overlay READ overlay WRITE setOverlay NOTIFY overlayChanged)
    Q_PROPERTY(QString title READ title NOTIFY itemChanged)
    Q_PROPERTY(QString itemId READ itemId NOTIFY itemChanged)
    // The poster or episode picture, and whether skip(next) has somewhere to go.
    Q_PROPERTY(QString artUrl READ artUrl NOTIFY itemChanged)
    Q_PROPERTY(bool canSkipNext READ canSkipNext NOTIFY itemChanged)
    Q_PROPERTY(bool canSkipPrevious READ canSkipPrevious NOTIFY itemChanged)
    Q_PROPERTY(QString address READ address NOTIFY itemChanged)
    Q_PROPERTY(bool resumeOffered READ resumeOffered NOTIFY resumeOfferedChanged)
    Q_PROPERTY(bool fourThree READ fourThree NOTIFY fourThreeChanged)
    Q_PROPERTY(bool titleBarShown READ titleBarShown NOTIFY titleBarShownChanged)
    // Read from the settings when the context arrives, which may be after
    // the screen's bindings first read them.
    Q_PROPERTY(bool subtitleEnabled READ subtitleEnabled NOTIFY subtitleStyleChanged)
    Q_PROPERTY(qreal subtitleSize READ subtitleSize NOTIFY subtitleSizeChanged)
    Q_PROPERTY(QColor subtitleColor READ subtitleColor NOTIFY subtitleStyleChanged)
    Q_PROPERTY(QColor subtitleBackground READ subtitleBackground NOTIFY subtitleStyleChanged)
    Q_PROPERTY(bool stripOpen READ stripOpen NOTIFY stripChanged)
    Q_PROPERTY(int stripIndex READ stripIndex NOTIFY stripChanged)
    Q_PROPERTY(nv::SeasonEpisodesModel* stripEpisodes READ stripEpisodes CONSTANT)
    Q_PROPERTY(QWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool heldInBackground READ heldInBackground NOTIFY heldInBackgroundChanged)

public:
    explicit PlayerScreenController(QObject* parent = nullptr);
    ~PlayerScreenController() override;

    AppContext* context() const;
    void setContext(AppContext* context);
    int contentType() const { return int(m_type); }
    void setContentType(int type);
    QVariant contentArgument() const { return m_argument; }
    // A ContentPtr or an EpisodPtr, or the item's id in the catalogue or the
    // episode state.
    void setContent(const QVariant& content);
    // A test's engine (headless); without one the player makes its own.
    void setEngine(PlayerEngine* engine);
    PlayerEngine* engine() const { return m_session->engine(); }
    // The shared playback parts (engine, watchdog, background pause, queue).
    PlaybackSession* session() const { return m_session; }
    PlayerControlBarController* overlay() const;
    void setOverlay(PlayerControlBarController* overlay);

    // The window the player is shown in; minimising it pauses playback.
    QWindow* window() const { return m_session->window(); }
    void setWindow(QWindow* window);
    // Paused because the window or the application went to the background.
    bool heldInBackground() const { return m_session->heldInBackground(); }

    bool isMovie() const { return m_type == ContentsType::movie; }
    QString title() const;
    QString itemId() const;
    QString artUrl() const;
    bool canSkipNext() const { return m_session->queue() && m_session->queue()->canStep(true); }
    bool canSkipPrevious() const { return m_session->queue() && m_session->queue()->canStep(false); }
    QString address() const { return m_address; }
    double progress() const { return m_progress; }
    bool resumeOffered() const { return m_resumeOffered; }
    bool fourThree() const { return m_session->fourThree(); }
    bool titleBarShown() const { return m_titleBarShown; }
    bool subtitleEnabled() const { return m_session->subtitleEnabled(); }
    qreal subtitleSize() const { return m_session->subtitleSize(); }
    QColor subtitleColor() const { return m_session->subtitleColor(); }
    QColor subtitleBackground() const { return m_session->subtitleBackground(); }
    // The open resume prompt (0 when none): tests and benchmarks answer it.
    int resumeDialog() const { return m_resumeDialog; }

    // The play address of an item as the playlist kind asks.
    QString playUrl(const ContentPtr& movie) const;
    QString playUrl(const EpisodPtr& episode) const;

    // Opens the current item (done by itself once the page is complete).
    Q_INVOKABLE void start();
    // Saves or clears the current item's resume entry, from the engine's position.
    Q_INVOKABLE void addToContinue();
    // Next or previous item, or the episode at `index` of the season.
    Q_INVOKABLE void skip(bool next, int index = -1);
    // The overlay's back action: save, close the page.
    Q_INVOKABLE void back();
    Q_INVOKABLE void setAspect(bool fourThree);
    Q_INVOKABLE void pictureMode(bool on);
    Q_INVOKABLE void setSubtitleSize(qreal size);

    // The episode strip: opens on the state's selected episode.
    Q_INVOKABLE void openStrip();
    Q_INVOKABLE void closeStrip();
    Q_INVOKABLE bool stripKey(int key);
    Q_INVOKABLE void moveStrip(int index);
    // A tile or Enter: jumps to that episode (a negative index only closes).
    Q_INVOKABLE void chooseStrip(int index);
    bool stripOpen() const { return m_stripOpen; }
    int stripIndex() const { return m_stripIndex; }
    SeasonEpisodesModel* stripEpisodes() { return &m_strip; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void contextChanged();
    void itemChanged();
    void engineChanged();
    void overlayChanged();
    void resumeOfferedChanged();
    void fourThreeChanged();
    void titleBarShownChanged();
    void subtitleSizeChanged();
    void subtitleStyleChanged();
    void stripChanged();
    void windowChanged();
    void heldInBackgroundChanged();
    // The page closed through the back action.
    void closed();

private:
    void checkResume();
    void showResumeAlert();
    void setCurrent(ContentPtr movie, EpisodPtr episode);
    // The queue moved to another item (a step): what the page shows follows.
    void currentChanged();
    // Resume checks and the overlay follow the session's engine.
    void followEngine();
    qint64 positionSec() const;
    qint64 durationSec() const;

    QPointer<AppContext> m_context;
    QVariant m_argument;
    ContentsType m_type = ContentsType::movie;
    QPointer<PlayerControlBarController> m_overlay;
    QPointer<PlayerEngine> m_engine;  // the engine followEngine() is connected to
    QString m_address;
    double m_progress = 0;
    bool m_resumeOffered = false;
    int m_resumeDialog = 0;
    bool m_titleBarShown = true;
    bool m_complete = false;
    bool m_started = false;
    bool m_closed = false;
    bool m_stripOpen = false;
    int m_stripIndex = -1;
    SeasonEpisodesModel m_strip;
    PlaybackSession* m_session;
};

}  // namespace nv
