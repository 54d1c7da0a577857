/*
 * Moves the keyboard focus along an ordered list of items in two steps: changeFocus records the
 * target and starts a timer, and applyPending hands over the focus when the timer fires. The
 * stepping methods start from the item that really holds the focus, not from the stored index, and
 * finish through changeFocus. Entries are guarded pointers, which turn null when their item is
 * destroyed.
 */
#include "focus_list.h"
#include <QQuickWindow>

namespace nv {

FocusList::FocusList(QObject* parent) : QObject(parent)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(50);
    connect(&m_pause, &QTimer::timeout, this, &FocusList::applyPending);
}

QQmlListProperty<QQuickItem> FocusList::handles()
{
    return QQmlListProperty<QQuickItem>(this, nullptr, &FocusList::append, &FocusList::countOf, &FocusList::at,
                                        &FocusList::clear);
}

void FocusList::setPauseMs(int ms)
{
    if (ms == m_pause.interval())
        return;
    m_pause.setInterval(ms);
    emit pauseMsChanged();
}

void FocusList::setHandles(const QList<QQuickItem*>& items)
{
    m_handles.clear();
    for (QQuickItem* i : items)
        m_handles.append(i);
}

void FocusList::setIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    emit indexChanged();
}

int FocusList::focusedIndex() const
{
    for (int i = 0; i < m_handles.size(); ++i) {
        QQuickItem* h = m_handles[i];
        if (!h || !h->window())
            continue;
        QQuickItem* active = h->window()->activeFocusItem();
        // The active item may be a child deep inside the handle, so its ancestor counts as focused
        // too.
        if (active && (active == h || h->isAncestorOf(active)))
            return i;
    }
    return -1;
}

bool FocusList::checkHasFocus()
{
    if (focusedIndex() >= 0)
        return true;
    changeFocus(0);
    return false;
}

void FocusList::changeFocus(int index)
{
    if (index < 0) {
        // A move still waiting is cancelled first, or the timer would give the focus back.
        m_pause.stop();
        m_pending = -1;
        if (m_index >= 0 && m_index < m_handles.size() && m_handles[m_index])
            m_handles[m_index]->setFocus(false);
        return;
    }
    // An empty list stops here even for index 0, leaving m_index unchanged.
    if (index >= m_handles.size())
        return;
    setIndex(index);
    m_pending = index;
    // Starting a running timer restarts it, so quick repeated moves end in one focus change, to
    // the last index.
    m_pause.start();
}

bool FocusList::focusNext(bool wrap)
{
    const int current = focusedIndex();
    if (current < 0) {
        changeFocus(0);
        return false;
    }
    int next = current + 1;
    // With three handles and the focus on 2, next is 3: it becomes 0 when wrapping and stays 2
    // otherwise.
    if (next >= m_handles.size())
        next = wrap ? 0 : current;
    changeFocus(next);
    return true;
}

bool FocusList::focusPrevious(bool wrap)
{
    const int current = focusedIndex();
    if (current < 0) {
        changeFocus(0);
        return false;
    }
    int prev = current - 1;
    if (prev < 0)
        prev = wrap ? int(m_handles.size()) - 1 : 0;
    changeFocus(prev);
    return true;
}

void FocusList::applyPending()
{
    const int i = m_pending;
    // Cleared before the focus moves, because a handler run by that move may call changeFocus and
    // set a new target.
    m_pending = -1;
    if (i < 0 || i >= m_handles.size() || !m_handles[i])
        return;
    m_handles[i]->forceActiveFocus(Qt::TabFocusReason);
    emit focusMoved(i);
}

void FocusList::append(QQmlListProperty<QQuickItem>* list, QQuickItem* item)
{
    static_cast<FocusList*>(list->object)->m_handles.append(item);
}

qsizetype FocusList::countOf(QQmlListProperty<QQuickItem>* list)
{
    return static_cast<FocusList*>(list->object)->m_handles.size();
}

QQuickItem* FocusList::at(QQmlListProperty<QQuickItem>* list, qsizetype i)
{
    return static_cast<FocusList*>(list->object)->m_handles.value(i);
}

void FocusList::clear(QQmlListProperty<QQuickItem>* list)
{
    static_cast<FocusList*>(list->object)->m_handles.clear();
}

}  // namespace nv
