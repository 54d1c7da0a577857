/*
 * Keeps a working copy of the subtitle style for editing. load() fills it from the settings when
 * the context changes, the setters alter it and emit changed() only on a real difference, and
 * accept() writes all four values back. A colour pick is bracketed by beginPick() and
 * cancelPick(), which restores the colour from before.
 */
#include "subtitle_settings_controller.h"
#include "repositories/settings/settings_repository.h"
#include "views/app/app_context.h"
#include <algorithm>
#include <cmath>

namespace nv {

SubtitleSettingsController::SubtitleSettingsController(QObject* parent) : QObject(parent)
{
    // These defaults stay in use until a settings repository is read: opaque white on black with
    // alpha 0xDD, or 221 of 255.
    m_text = QColor::fromRgba(0xFFFFFFFF);
    m_background = QColor::fromRgba(0xDD000000);
}

void SubtitleSettingsController::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    m_context = context;
    load();
    emit changed();
}

void SubtitleSettingsController::load()
{
    SettingsRepository* s = m_context ? m_context->settings() : nullptr;
    if (!s)
        return;
    m_enabled = s->subtitleEnabled();
    // Raises a smaller stored size to the minimum.
    m_size = std::max(s->subtitleSize(), kMinimumSize);
    m_text = s->subtitleColor();
    m_background = s->subtitleBackgroundColor();
}

void SubtitleSettingsController::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    emit changed();
}

void SubtitleSettingsController::setSize(double size)
{
    // NaN would pass through std::clamp and, being unequal to itself, count as a change at every
    // call.
    if (!std::isfinite(size))
        return;
    size = std::clamp(size, kMinimumSize, kMaximumSize);
    if (size == m_size)
        return;
    m_size = size;
    emit changed();
}

void SubtitleSettingsController::setTextColor(const QColor& c)
{
    if (!c.isValid() || c == m_text)
        return;
    m_text = c;
    emit changed();
}

void SubtitleSettingsController::setBackgroundColor(const QColor& c)
{
    if (!c.isValid() || c == m_background)
        return;
    m_background = c;
    emit changed();
}

void SubtitleSettingsController::beginPick(bool background)
{
    m_pickBackground = background;
    m_pickStart = background ? m_background : m_text;
}

void SubtitleSettingsController::cancelPick()
{
    // An invalid start colour means that no pick is open.
    if (!m_pickStart.isValid())
        return;
    if (m_pickBackground)
        setBackgroundColor(m_pickStart);
    else
        setTextColor(m_pickStart);
    // Forgets the start colour, so a second cancel does not undo later edits.
    m_pickStart = QColor();
}

void SubtitleSettingsController::accept()
{
    SettingsRepository* s = m_context ? m_context->settings() : nullptr;
    if (!s)
        return;
    s->setSubtitleBackgroundColor(m_background);
    s->setSubtitleColor(m_text);
    s->setSubtitleEnabled(m_enabled);
    s->setSubtitleSize(m_size);
}

QString SubtitleSettingsController::sizeLabel(double size)
{
    // Rounds to whole pixels for display only: 17.6 reads "18px".
    return QString::number(qRound(size)) + QStringLiteral("px");
}

}  // namespace nv
