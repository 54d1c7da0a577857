#pragma once
#include "repositories/reminders/reminder.h"
#include <QObject>
#include <QPointer>

namespace nv {

class AppContext;
class HomeController;

// What a due reminder does while the home screen is up: the notice that
// offers to switch to the programme's channel ("Switch" / "Dismiss"), or the
// switch itself when the user chose so in the settings; and, while the
// window is not in front, the same news as a desktop notification.
// Switching opens Live TV on the channel through the home screen. Belongs
// to the home screen's controller. UI thread only.
class ReminderPrompt : public QObject {
    Q_OBJECT
public:
    ReminderPrompt(HomeController& home, AppContext& context, QObject* parent = nullptr);
    ~ReminderPrompt() override;

    // "Starts at 20:00 on Channel", in the user's clock.
    static QString description(const Reminder& reminder, bool use24HourClock);
    // The open notice's dialog id, -1 when none.
    int noticeId() const { return m_notice; }

signals:
    // The live screen was asked to show the channel.
    void switched(const QString& channelId);

private:
    void onDue(const Reminder& reminder);
    void switchTo(const Reminder& reminder);

    HomeController& m_home;
    QPointer<AppContext> m_context;
    int m_notice = -1;
};

}  // namespace nv
