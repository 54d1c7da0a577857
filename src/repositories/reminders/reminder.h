#pragma once
#include <QMetaType>
#include <QString>

namespace nv {

// A programme the user asked to be reminded of: which channel, what, and
// when (UTC seconds, as the guide gives them). A channel and a start time
// name one reminder.
struct Reminder {
    QString channelId;
    QString channelName;
    QString title;
    qint64 startUtc = 0;
    qint64 stopUtc = 0;

    bool sameProgramme(const QString& channel, qint64 start) const { return channelId == channel && startUtc == start; }
    friend bool operator==(const Reminder&, const Reminder&) = default;
};

}  // namespace nv

Q_DECLARE_METATYPE(nv::Reminder)
