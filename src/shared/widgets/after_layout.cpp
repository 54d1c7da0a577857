/*
 * Waits for the window's next swapped frame once the item enters a scene, then signals a single
 * time.
 */
#include "after_layout.h"
#include <QQuickWindow>

namespace nv {

AfterLayout::AfterLayout(QQuickItem* parent) : QQuickItem(parent) {}

void AfterLayout::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && !m_done)
        arm(data.window);
}

void AfterLayout::arm(QQuickWindow* window)
{
    disconnect(m_frame);
    if (!window)
        return;
    // frameSwapped may come from the render thread; queue it to ours.
    m_frame = connect(window, &QQuickWindow::frameSwapped, this, &AfterLayout::fire, Qt::QueuedConnection);
    // Requests a frame, since an idle window might not swap one.
    window->update();
}

void AfterLayout::fire()
{
    // A second queued call can still arrive after the disconnect.
    if (m_done)
        return;
    disconnect(m_frame);
    m_done = true;
    emit afterFirstLayout();
}

}  // namespace nv
