/*
 * Turns a due reminder into a desktop notification and then either an immediate channel switch or
 * a yes/no notice, as the settings say. The service's due signal enters at onDue; the automatic
 * path and the notice's Yes both end in switchTo, which goes through the home controller. The id
 * of the open notice ties the calls together, so that it can be replaced, forgotten when closed,
 * or dismissed on destruction.
 */
#include "views/home_screen/reminder_prompt.h"
#include "repositories/reminders/reminder_service.h"
#include "repositories/settings/settings_repository.h"
#include "shared/platform/desktop_notifier.h"
#include "shared/utils/clock_format.h"
#include "shared/utils/logging.h"
#include "shared/widgets/dialogs.h"
#include "views/app/app_context.h"
#include "views/home_screen/home_controller.h"
#include <QTimer>

namespace nv {

ReminderPrompt::ReminderPrompt(HomeController& home, AppContext& context, QObject* parent)
    : QObject(parent), m_home(home), m_context(&context)
{
    // The check waits for the event loop, so it runs after this constructor has returned; with the
    // service as its context object it is dropped if the service goes first.
    if (ReminderService* reminders = context.reminders()) {
        connect(reminders, &ReminderService::due, this, &ReminderPrompt::onDue);
        // What fell due while no screen could offer it (the splash screen).
        QTimer::singleShot(0, reminders, &ReminderService::check);
    }
    // The signal reports any dialog by id, hence the comparison.
    connect(Dialogs::instance(), &Dialogs::closed, this, [this](int id) {
        if (id == m_notice)
            m_notice = -1;
    });
}

ReminderPrompt::~ReminderPrompt()
{
    // The screen that could switch is going: its offer goes with it.
    if (m_notice >= 0)
        Dialogs::instance()->dismiss(m_notice);
}

QString ReminderPrompt::description(const Reminder& reminder, bool use24HourClock)
{
    const QString channel = reminder.channelName.isEmpty() ? reminder.channelId : reminder.channelName;
    return qtTrId("reminder_starts").arg(ClockFormat::formatEpoch(reminder.startUtc, use24HourClock), channel);
}

void ReminderPrompt::onDue(const Reminder& reminder)
{
    if (!m_context)
        return;
    SettingsRepository* settings = m_context->settings();
    const QString text = description(reminder, settings && settings->use24HourClock());
    if (DesktopNotifier* notifier = m_context->notifier())
        notifier->notify(reminder.title, text);
    if (settings && settings->reminderAutoSwitch()) {
        switchTo(reminder);
        return;
    }
    Dialogs* dialogs = Dialogs::instance();
    // One notice at a time: a newer reminder replaces the one not answered.
    if (m_notice >= 0 && dialogs->isOpen(m_notice))
        dialogs->dismiss(m_notice);
    // The answer may come after this object is gone, so the callback holds a guarded pointer and
    // its own copy of the reminder.
    QPointer<ReminderPrompt> self(this);
    m_notice = dialogs->showYesNo(
        text, reminder.title, 250,
        [self, reminder] {
            if (self)
                self->switchTo(reminder);
        },
        {}, qtTrId("reminder_switch"), qtTrId("reminder_dismiss"));
}

void ReminderPrompt::switchTo(const Reminder& reminder)
{
    if (!m_home.openChannel(reminder.channelId)) {
        qCInfo(lcUi) << "the reminded channel is not in the catalogue:" << reminder.channelId;
        return;
    }
    emit switched(reminder.channelId);
}

}  // namespace nv
