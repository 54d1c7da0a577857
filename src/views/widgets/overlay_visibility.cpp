/*
 * Keeps one visible flag and one countdown that ends in hide(). The countdown runs on the ticker
 * set from outside, or on the own timer when there is none, and ticker() makes that choice for the
 * other methods.
 */
#include "views/widgets/overlay_visibility.h"
#include "shared/utils/ticker.h"

namespace nv {

OverlayVisibility::OverlayVisibility(QObject* parent)
    : QObject(parent), m_ownTicker(std::make_unique<TimerTicker>())
{
    connect(m_ownTicker.get(), &Ticker::fired, this, &OverlayVisibility::hide);
}

// Defined here, where Ticker is a complete type; the header only declares it, and unique_ptr needs
// the full type to delete it.
OverlayVisibility::~OverlayVisibility() = default;

Ticker* OverlayVisibility::ticker() const
{
    return m_ticker ? m_ticker.data() : m_ownTicker.get();
}

void OverlayVisibility::setTicker(Ticker* ticker)
{
    // Read before the old ticker is stopped. A pending countdown starts again at the full 7000 ms
    // on the new one.
    const bool pending = isHidePending();
    this->ticker()->stop();
    if (m_ticker)
        disconnect(m_ticker, nullptr, this, nullptr);
    m_ticker = ticker;
    if (ticker)
        connect(ticker, &Ticker::fired, this, &OverlayVisibility::hide);
    if (pending)
        this->ticker()->start(kHideAfterMs, false);
}

bool OverlayVisibility::isHidePending() const
{
    return ticker()->isActive();
}

void OverlayVisibility::show()
{
    if (m_visible)
        return;  // moving while shown does not restart the countdown
    m_visible = true;
    ticker()->start(kHideAfterMs, false);
    emit visibleChanged();
}

void OverlayVisibility::hide()
{
    ticker()->stop();
    if (!m_visible)
        return;
    m_visible = false;
    emit visibleChanged();
}

void OverlayVisibility::pointerMoved(const QPointF& scenePosition)
{
    // A repeated event at the same place must not bring back controls that have just hidden.
    if (scenePosition == m_lastPointer)
        return;
    m_lastPointer = scenePosition;
    show();
}

}  // namespace nv
