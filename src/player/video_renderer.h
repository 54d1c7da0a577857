#pragma once
#include "player/video_item.h"
#include <QQuickFramebufferObject>
#include <memory>

struct mpv_render_context;

namespace nv {

class MpvCore;
struct VideoUpdateSink;

// Render-thread half of VideoItem: owns libmpv's OpenGL render context for
// the engine currently shown.
class VideoRenderer final : public QQuickFramebufferObject::Renderer {
public:
    explicit VideoRenderer(std::shared_ptr<VideoUpdateSink> sink);
    ~VideoRenderer() override;

    QOpenGLFramebufferObject* createFramebufferObject(const QSize& size) override;
    void synchronize(QQuickFramebufferObject* item) override;
    void render() override;

private:
    void attach();
    void detach();

    std::shared_ptr<VideoUpdateSink> m_sink;
    std::shared_ptr<MpvCore> m_core;      // shown now
    std::shared_ptr<MpvCore> m_nextCore;  // taken in synchronize()
    mpv_render_context* m_context = nullptr;
    bool m_attachFailed = false;
};

}  // namespace nv
