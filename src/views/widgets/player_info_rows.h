#pragma once
#include "models/channel_model.h"
#include "models/program_model.h"
#include "shared/utils/enums.h"
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace nv {

class SettingsRepository;

// The texts of the control overlay's information row (channel, on-air and
// next programme) and position row (elapsed and total time, or the on-air
// programme's progress for a live channel). The overlay's controller owns one
// and feeds it the engine's position and a tick every second; QML only binds.
//
// UI thread only. The channel's programme list is read again on every
// refresh, since the live channels screen fills it in place.
class PlayerInfoRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by PlayerControlBarController")
    Q_PROPERTY(bool hasInfoRow READ hasInfoRow NOTIFY rowsChanged)
    Q_PROPERTY(QString channelName READ channelName NOTIFY rowsChanged)
    Q_PROPERTY(QString channelIcon READ channelIcon NOTIFY rowsChanged)
    Q_PROPERTY(QString onAirText READ onAirText NOTIFY rowsChanged)
    Q_PROPERTY(bool onAirIsLive READ onAirIsLive NOTIFY rowsChanged)
    Q_PROPERTY(QString nextText READ nextText NOTIFY rowsChanged)
    Q_PROPERTY(bool nextIsLive READ nextIsLive NOTIFY rowsChanged)
    Q_PROPERTY(nv::PlayerInfoRows::Indicator indicator READ indicator NOTIFY rowsChanged)
    Q_PROPERTY(double programProgress READ programProgress NOTIFY rowsChanged)
    Q_PROPERTY(QString programStartText READ programStartText NOTIFY rowsChanged)
    Q_PROPERTY(QString programEndText READ programEndText NOTIFY rowsChanged)
    Q_PROPERTY(QString positionText READ positionText NOTIFY positionChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY positionChanged)
    Q_PROPERTY(double positionFraction READ positionFraction NOTIFY positionChanged)
    Q_PROPERTY(double bufferedFraction READ bufferedFraction NOTIFY positionChanged)

public:
    // What the position row shows.
    enum class Indicator {
        Times,      // elapsed and total time at the two ends (anything but a live channel)
        LiveBadge,  // live channel without an on-air programme: badge, resolution, a line
        Progress,   // live channel: the on-air programme's progress with its start and end
        Line,       // a plain full-width line
    };
    Q_ENUM(Indicator)

    explicit PlayerInfoRows(QObject* parent = nullptr);

    void setContentType(ContentsType type);
    void setChannel(ChannelPtr channel);
    // Catch-up: the programme being replayed and the one after it.
    void setCatchUp(ProgramPtr selected, ProgramPtr next);
    // Epoch seconds of "now"; the system clock unless a test sets another.
    void setClock(std::function<qint64()> nowSeconds);
    // Where the 12- or 24-hour choice comes from; the 12-hour clock without one.
    void setSettings(SettingsRepository* settings);

    // Recomputes the programme texts and the live progress.
    void refresh();
    // Positions in milliseconds, as the engine reports them.
    void updatePosition(qint64 positionMs, qint64 durationMs, qint64 bufferedMs);

    const ChannelPtr& channel() const { return m_channel; }
    bool hasInfoRow() const;
    QString channelName() const { return m_channel ? m_channel->name().toString() : QString(); }
    QString channelIcon() const { return m_channel ? m_channel->icon().toString() : QString(); }
    QString onAirText() const { return m_onAirText; }
    bool onAirIsLive() const { return m_onAirLive; }
    QString nextText() const { return m_nextText; }
    bool nextIsLive() const { return m_nextLive; }
    Indicator indicator() const { return m_indicator; }
    double programProgress() const { return m_progress; }
    QString programStartText() const { return m_startText; }
    QString programEndText() const { return m_endText; }
    QString positionText() const { return m_positionText; }
    QString durationText() const { return m_durationText; }
    double positionFraction() const { return m_positionFraction; }
    double bufferedFraction() const { return m_bufferedFraction; }

    // "21:30   News" (the start time, three blanks, the decoded title).
    QString programInfo(const ProgramModel& program) const;

signals:
    void rowsChanged();
    void positionChanged();

private:
    QString timeText(qint64 epochSeconds) const;

    ContentsType m_contentType = ContentsType::channel;
    ChannelPtr m_channel;
    ProgramPtr m_catchUpSelected;
    ProgramPtr m_catchUpNext;
    std::function<qint64()> m_now;
    QPointer<SettingsRepository> m_settings;

    QString m_onAirText;
    bool m_onAirLive = false;
    QString m_nextText;
    bool m_nextLive = false;
    Indicator m_indicator = Indicator::Line;
    double m_progress = 0;
    QString m_startText;
    QString m_endText;

    QString m_positionText;
    QString m_durationText;
    double m_positionFraction = 0;
    double m_bufferedFraction = 0;
};

}  // namespace nv
