#pragma once
#include <QPointer>
#include <QQuickFramebufferObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace nv {

class PlayerEngine;
struct VideoUpdateSink;
namespace platform {
class DisplayAwake;
}

// Shows an engine's video: fitted inside the item (contain), centred, on
// black. `frameAspect` narrows the picture to a centred frame of that
// width / height ratio (4 / 3 for the players' 4 : 3 choice; 0 = the whole
// item). While the engine plays and the item is visible the display is kept
// awake.
//
// Threads: the renderer runs on Qt Quick's render thread and creates and frees
// libmpv's render context there; it reaches the engine only through the
// shared MpvCore, never through the engine object.
class VideoItem : public QQuickFramebufferObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(VideoView)
    Q_PROPERTY(nv::PlayerEngine* engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(qreal frameAspect READ frameAspect WRITE setFrameAspect NOTIFY frameAspectChanged)
    Q_PROPERTY(bool keepDisplayAwake READ keepDisplayAwake WRITE setKeepDisplayAwake NOTIFY keepDisplayAwakeChanged)
    Q_PROPERTY(bool displayAwake READ isDisplayAwake NOTIFY displayAwakeChanged)

public:
    explicit VideoItem(QQuickItem* parent = nullptr);
    ~VideoItem() override;

    Renderer* createRenderer() const override;

    PlayerEngine* engine() const { return m_engine; }
    void setEngine(PlayerEngine* engine);
    qreal frameAspect() const { return m_frameAspect; }
    void setFrameAspect(qreal aspect);
    bool keepDisplayAwake() const { return m_keepAwake; }
    void setKeepDisplayAwake(bool keep);
    bool isDisplayAwake() const;

signals:
    void engineChanged();
    void frameAspectChanged();
    void keepDisplayAwakeChanged();
    void displayAwakeChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private slots:
    // The engine's render context is still held by another view.
    void retryRender();

private:
    void applyFrame();
    void updateDisplayAwake();

    QPointer<PlayerEngine> m_engine;
    qreal m_frameAspect = 0;
    bool m_framed = false;  // this item set the engine's frame margins
    bool m_keepAwake = true;
    std::shared_ptr<VideoUpdateSink> m_sink;
    platform::DisplayAwake* m_awake = nullptr;
};

}  // namespace nv
