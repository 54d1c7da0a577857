#pragma once
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace nv {

class ChannelPlayerController;
class RecordingService;

// "Record now" in a live or catch-up player: records the channel the player
// shows, on a connection of its own with the channel's headers, while the
// user goes on watching or switches channels. A second toggle() stops it; a
// catch-up programme stops at its own end. While the shown channel records,
// `recording` is true and the elapsed time and the size are kept current
// (once a second).
//
// Attached beside the player's controllers: it reads the player's channel
// and stream (ChannelPlayerController::recordingItem) and nothing else.
class RecordNowController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("channels/channel_player_controller.h")
    Q_PROPERTY(nv::ChannelPlayerController* player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(bool available READ isAvailable NOTIFY stateChanged)
    Q_PROPERTY(bool recording READ isRecording NOTIFY stateChanged)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY progressChanged)
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY progressChanged)

public:
    explicit RecordNowController(QObject* parent = nullptr);

    ChannelPlayerController* player() const { return m_player; }
    void setPlayer(ChannelPlayerController* player);
    bool isAvailable() const;
    bool isRecording() const { return !m_id.isEmpty(); }
    QString elapsedText() const { return m_elapsed; }
    QString sizeText() const { return m_size; }

    // Starts recording the shown channel, or stops its recording.
    Q_INVOKABLE void toggle();

    // "h:mm:ss" / "m:ss".
    static QString elapsedFor(qint64 seconds);

signals:
    void playerChanged();
    void stateChanged();
    void progressChanged();

private:
    RecordingService* service() const;
    void refresh();

    QPointer<ChannelPlayerController> m_player;
    QPointer<RecordingService> m_service;
    QString m_id;
    QString m_elapsed;
    QString m_size;
    QTimer m_timer;
};

}  // namespace nv
