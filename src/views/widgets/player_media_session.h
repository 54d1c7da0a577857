#pragma once
#include "shared/platform/media_session.h"
#include "views/widgets/player_control_bar_controller.h"
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace nv {

// A player screen as the desktop's media controls see it, declared beside
// the screen's control overlay:
//
//   PlayerMediaSession {
//       overlay: bar                      // the screen's PlayerControlBarController
//       title: ...; artUrl: ...           // what plays, its logo or poster
//       canGoNext: ...; canGoPrevious: ...
//       active: ...                       // the screen is on top and may play
//   }
//
// Play, Pause and Stop from the desktop are the overlay's playOrPause (as
// Space), Next and Previous its onSkip (as the on-screen buttons), so the
// watchdog, the resume saving and the PIN rules of the screen apply
// unchanged. The playback status follows the overlay and its engine. UI thread only.
class PlayerMediaSession : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(nv::PlayerControlBarController* overlay READ overlay WRITE setOverlay NOTIFY overlayChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY infoChanged)
    Q_PROPERTY(QString artUrl READ artUrl WRITE setArtUrl NOTIFY infoChanged)
    Q_PROPERTY(bool canGoNext READ canGoNext WRITE setCanGoNext NOTIFY infoChanged)
    Q_PROPERTY(bool canGoPrevious READ canGoPrevious WRITE setCanGoPrevious NOTIFY infoChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    explicit PlayerMediaSession(QObject* parent = nullptr);
    ~PlayerMediaSession() override;

    PlayerControlBarController* overlay() const { return m_overlay; }
    void setOverlay(PlayerControlBarController* overlay);
    QString title() const { return m_session.info().title; }
    void setTitle(const QString& title);
    QString artUrl() const { return m_session.info().artUrl.toString(); }
    void setArtUrl(const QString& url);
    bool canGoNext() const { return m_session.info().canGoNext; }
    void setCanGoNext(bool on);
    bool canGoPrevious() const { return m_session.info().canGoPrevious; }
    void setCanGoPrevious(bool on);
    bool active() const { return m_active; }
    void setActive(bool on);

    platform::MediaSession* session() { return &m_session; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void overlayChanged();
    void infoChanged();
    void activeChanged();

private:
    void followEngine();
    void updateState();
    void updateLength();
    void updateActive();

    platform::MediaSession m_session;
    QPointer<PlayerControlBarController> m_overlay;
    QPointer<PlayerEngine> m_engine;
    bool m_active = true;
    bool m_complete = false;
};

}  // namespace nv
