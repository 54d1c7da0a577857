#include "focus_memory.h"
#include <QQuickWindow>

namespace nv {

FocusMemory::FocusMemory(QObject* parent) : QObject(parent) {}

void FocusMemory::setItem(QQuickItem* item)
{
    if (m_item == item)
        return;
    m_item = item;
    emit itemChanged();
}

void FocusMemory::remember()
{
    QQuickWindow* window = m_item ? m_item->window() : nullptr;
    QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
    // The window's own content item holds the focus when nothing else does:
    // there is nothing to go back to then.
    if (window && focused == window->contentItem())
        focused = nullptr;
    if (m_remembered == focused)
        return;
    m_remembered = focused;
    emit rememberedChanged();
}

bool FocusMemory::isShown(const QQuickItem* item)
{
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0.0)
            return false;
    return item != nullptr;
}

bool FocusMemory::holds(QQuickItem* container) const
{
    QQuickWindow* window = container ? container->window() : nullptr;
    QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
    return focused && (focused == container || container->isAncestorOf(focused));
}

namespace {
// A popup shown now (another dialog, a menu) that holds the focus keeps it.
bool focusInOpenPopup(QQuickWindow* window)
{
    for (QQuickItem* i = window ? window->activeFocusItem() : nullptr; i; i = i->parentItem())
        if (i->inherits("QQuickPopupItem") && i->isVisible())
            return true;
    return false;
}
}  // namespace

bool FocusMemory::inOpenPopup() const { return focusInOpenPopup(m_item ? m_item->window() : nullptr); }

bool FocusMemory::restore()
{
    QQuickItem* target = m_remembered;
    if (!target || !target->window() || (m_item && m_item->window() && target->window() != m_item->window())
        || !isShown(target) || focusInOpenPopup(target->window()))
        return false;
    // Only a focus that went nowhere comes back: when what the dialog did
    // gave it to something shown (a page it opened), it stays there.
    QQuickWindow* window = target->window();
    QQuickItem* now = window->activeFocusItem();
    if (now && now != window->contentItem() && now != target && isShown(now))
        return false;
    target->forceActiveFocus(Qt::PopupFocusReason);
    return target->hasActiveFocus();
}

}  // namespace nv
