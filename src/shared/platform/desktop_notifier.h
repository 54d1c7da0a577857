#pragma once
#include <QObject>
#include <QString>
#include <functional>

namespace nv {

// Short messages on the desktop (a reminder that is due, a recording that
// ended) for a user who is not looking at the player. They are shown only
// while the application is not in front: in front, the window says it
// itself. Titles and bodies are plain text (guide titles come from outside),
// never markup.
//
// Linux: freedesktop notifications (org.freedesktop.Notifications Notify)
// on the session bus, sent asynchronously; without a session bus or a
// notification server nothing is shown and nothing fails. UI thread only.
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    using InFront = std::function<bool()>;
    // The name and icon the desktop shows the notifications under.
    static inline const QString APPLICATION_NAME = QStringLiteral("Nuvarro IPTV Player");
    static inline const QString DESKTOP_ENTRY = QStringLiteral("nuvarro-iptv-player");

    explicit DesktopNotifier(QObject* parent = nullptr);

    // Shows the message on the desktop unless the application is in front;
    // true when it was handed to the desktop (not whether a server took it).
    bool notify(const QString& title, const QString& body);

    // Whether the application counts as in front; by default whether one of
    // its windows is active (has the keyboard focus).
    void setInFront(InFront inFront) { m_inFront = std::move(inFront); }
    bool inFront() const;
    static bool applicationActive();

    // Markup-safe form of a text for the notification body.
    static QString plainBody(const QString& text);

signals:
    // A notification was handed to the desktop (tests, logs).
    void sent(const QString& title, const QString& body);

private:
    // The platform's half: hands the message to the desktop.
    bool send(const QString& title, const QString& body);

    InFront m_inFront;
};

}  // namespace nv
