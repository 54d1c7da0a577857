/*
 * Turns the window into a small always-on-top picture and back, and keeps the corner it sits in.
 * The corner comes from the settings and follows their signal; chooseCorner() writes it back.
 * setOn() records the mode at once, but the window changes only when the shell reports itself
 * ready, and apply() then uses the corner valid at that moment.
 */
#include "views/widgets/picture_in_picture.h"
#include "repositories/settings/settings_repository.h"
#include "shared/platform/window_shell.h"
#include <QGuiApplication>
#include <QScreen>
#include <QVariantList>
#include <QVariantMap>

namespace nv {

namespace {

// The default takes 0 and also any value outside the range, since readCorner() does not check what
// is stored: a stored 7 lands at the bottom right.
WindowShell::Corner cornerOf(int corner)
{
    switch (corner) {
    case 1: return WindowShell::Corner::TopRight;
    case 2: return WindowShell::Corner::TopLeft;
    case 3: return WindowShell::Corner::BottomLeft;
    default: return WindowShell::Corner::BottomRight;
    }
}

}  // namespace

PictureInPicture::PictureInPicture(QObject* parent) : QObject(parent) {}

void PictureInPicture::setSettings(SettingsRepository* settings)
{
    if (m_settings)
        disconnect(m_settings, nullptr, this, nullptr);
    m_settings = settings;
    if (settings)
        connect(settings, &SettingsRepository::pipPositionChanged, this, &PictureInPicture::readCorner);
    readCorner();
}

void PictureInPicture::readCorner()
{
    // Without settings the corner falls back to 0, the bottom right.
    const int corner = m_settings ? m_settings->pipPosition() : 0;
    if (corner == m_corner)
        return;
    m_corner = corner;
    emit cornerChanged();
}

bool PictureInPicture::chooseCorner(int corner)
{
    // False means nothing changed: the corner is already chosen or lies outside 0 to 3, so 4 is
    // refused before it can be stored.
    if (corner == m_corner || corner < 0 || corner > 3)
        return false;
    if (m_settings)
        m_settings->setPipPosition(corner);
    // Set here as well, so that the choice holds when there are no settings to store it.
    m_corner = corner;
    emit cornerChanged();
    return true;
}

QVariantList PictureInPicture::cornerChoices()
{
    return {QVariantMap{{QStringLiteral("value"), 0}, {QStringLiteral("textKey"), QStringLiteral("pip_bottom_right")}},
            QVariantMap{{QStringLiteral("value"), 1}, {QStringLiteral("textKey"), QStringLiteral("pip_top_right")}},
            QVariantMap{{QStringLiteral("value"), 2}, {QStringLiteral("textKey"), QStringLiteral("pip_top_left")}}};
}

void PictureInPicture::setOn(bool on)
{
    m_on = on;
    // The callback may run after this object is gone, hence the guarded pointer; the mode is
    // captured by value, so each request applies its own.
    if (m_shell)
        m_shell->whenReady([on, alive = QPointer<PictureInPicture>(this)] {
            if (alive)
                alive->apply(on);
        });
    emit onChanged();
}

void PictureInPicture::apply(bool on)
{
    WindowShell* s = m_shell;
    if (!s)
        return;
    if (on) {
        // A maximised or full-screen window ignores a new size.
        if (s->isMaximized() || s->isFullScreen())
            s->restore();
        s->setMinimumSize(kPictureMinimum);
        s->setSize(kPictureSize);
        // Aligned after the resize, because the position of a window against a right or bottom
        // edge depends on its size.
        s->alignTo(cornerOf(m_corner));
        s->setMaximumSize(kPictureMaximum);
        s->show();
        s->setAlwaysOnTop(true);
    } else {
        // Changing the window's flags resets its state on some platforms, so
        // the stay-on-top flag goes before maximising.
        s->setAlwaysOnTop(false);
        s->setMinimumSize(kNormalWindow);
        s->setSize(kNormalWindow);
        s->center();
        const QScreen* primary = QGuiApplication::primaryScreen();
        // The picture's maximum size is still in force from the other branch and has to be raised
        // before maximising. Without a primary screen the bound is 16777215 in each direction, in
        // effect no limit.
        s->setMaximumSize(primary ? primary->size() : QSize((1 << 24) - 1, (1 << 24) - 1));
        s->maximize();
        s->show();
    }
}

}  // namespace nv
