#include "shared/platform/desktop_notifier.h"
#include <QGuiApplication>

namespace nv {

DesktopNotifier::DesktopNotifier(QObject* parent) : QObject(parent) {}

bool DesktopNotifier::applicationActive()
{
    // Programs without a GUI application (tools) are never in front.
    return qGuiApp && QGuiApplication::applicationState() == Qt::ApplicationActive;
}

bool DesktopNotifier::inFront() const
{
    return m_inFront ? m_inFront() : applicationActive();
}

QString DesktopNotifier::plainBody(const QString& text)
{
    // Servers that take markup in the body would otherwise read a guide
    // title's "<a href=...>" or "<img src=...>" as a link or a picture.
    return text.toHtmlEscaped();
}

bool DesktopNotifier::notify(const QString& title, const QString& body)
{
    if (inFront())
        return false;
    if (!send(title, body))
        return false;
    emit sent(title, body);
    return true;
}

}  // namespace nv
