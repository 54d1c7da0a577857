/*
 * Runs the UI-thread side of the video view: property, geometry and scene changes feed two
 * helpers, one passing the frame ratio and item size to the engine, the other recomputing the
 * display-awake state. Changing the engine also calls update(), so that the renderer takes the new
 * engine's core in its next synchronize(). Requests from the renderer come back as queued calls
 * through the shared sink.
 */
#include "player/video_item.h"
#include "player/player_engine.h"
#include "player/update_sink.h"
#include "player/video_renderer.h"
#include "shared/platform/display_awake.h"
#include <QQuickWindow>
#include <QTimer>

namespace nv {

namespace {
constexpr int kRetryRenderMs = 200;
}

VideoItem::VideoItem(QQuickItem* parent)
    : QQuickFramebufferObject(parent),
      m_sink(std::make_shared<VideoUpdateSink>()),
      m_awake(new platform::DisplayAwake(QStringLiteral("Playing video"), this))
{
    m_sink->item = this;
}

VideoItem::~VideoItem()
{
    // The renderer co-owns the sink and can outlive this item.
    m_sink->detach();
}

QQuickFramebufferObject::Renderer* VideoItem::createRenderer() const
{
    return new VideoRenderer(m_sink);
}

void VideoItem::setEngine(PlayerEngine* engine)
{
    if (engine == m_engine)
        return;
    if (m_engine)
        disconnect(m_engine, nullptr, this, nullptr);
    m_engine = engine;
    if (engine) {
        connect(engine, &PlayerEngine::playingChanged, this, &VideoItem::updateDisplayAwake);
        // QPointer is already null when destroyed() is emitted, so this releases the display and
        // repaints without an engine.
        connect(engine, &QObject::destroyed, this, [this] {
            updateDisplayAwake();
            update();
        });
    }
    m_framed = false;
    applyFrame();
    updateDisplayAwake();
    update();
    emit engineChanged();
}

void VideoItem::setFrameAspect(qreal aspect)
{
    // qFuzzyCompare is unreliable against 0, the "no frame" value; adding 1 compares 1 with 2.33
    // when going from 0 to 4 / 3.
    if (qFuzzyCompare(aspect + 1, m_frameAspect + 1))
        return;
    m_frameAspect = aspect;
    applyFrame();
    emit frameAspectChanged();
}

void VideoItem::setKeepDisplayAwake(bool keep)
{
    if (keep == m_keepAwake)
        return;
    m_keepAwake = keep;
    updateDisplayAwake();
    emit keepDisplayAwakeChanged();
}

bool VideoItem::isDisplayAwake() const
{
    return m_awake->isActive();
}

void VideoItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickFramebufferObject::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        applyFrame();
}

void VideoItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickFramebufferObject::itemChange(change, value);
    if (change == ItemSceneChange)
        m_awake->setWindowId(value.window ? quintptr(value.window->winId()) : 0);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        updateDisplayAwake();
}

void VideoItem::retryRender()
{
    // The delay keeps a failing attach from repainting in a tight loop; with `this` as context,
    // the timer dies with the item.
    QTimer::singleShot(kRetryRenderMs, this, [this] { update(); });
}

void VideoItem::applyFrame()
{
    if (!m_engine)
        return;
    // The frame is engine state; leave it alone unless this item framed it.
    if (m_frameAspect <= 0 && !m_framed)
        return;
    m_engine->setFrameAspect(m_frameAspect, width(), height());
    // Going from 4 / 3 to 0 passes the 0 on once, then clears the flag, so later resizes leave the
    // engine alone.
    m_framed = m_frameAspect > 0;
}

void VideoItem::updateDisplayAwake()
{
    const bool awake = m_keepAwake && m_engine && m_engine->isPlaying() && isVisible() && window();
    if (awake == m_awake->isActive())
        return;
    m_awake->setActive(awake);
    emit displayAwakeChanged();
}

}  // namespace nv
