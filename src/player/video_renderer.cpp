#include "player/video_renderer.h"
#include "player/mpv_core.h"
#include "player/player_engine.h"
#include "player/update_sink.h"
#include "shared/utils/logging.h"
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQuickOpenGLUtils>
#include <mpv/render_gl.h>

namespace nv {

namespace {

void* procAddress(void*, const char* name)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}

}  // namespace

VideoRenderer::VideoRenderer(std::shared_ptr<VideoUpdateSink> sink) : m_sink(std::move(sink)) {}

VideoRenderer::~VideoRenderer()
{
    detach();
}

QOpenGLFramebufferObject* VideoRenderer::createFramebufferObject(const QSize& size)
{
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::NoAttachment);
    return new QOpenGLFramebufferObject(size, format);
}

void VideoRenderer::synchronize(QQuickFramebufferObject* item)
{
    // The UI thread is blocked here, so reading the item and its engine is safe.
    auto* video = static_cast<VideoItem*>(item);
    PlayerEngine* engine = video->engine();
    m_nextCore = engine ? engine->core() : nullptr;
}

void VideoRenderer::attach()
{
    if (!m_core || m_context)
        return;
    mpv_opengl_init_params glInit{&procAddress, nullptr};
    int advanced = 0;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit},
        {MPV_RENDER_PARAM_ADVANCED_CONTROL, &advanced},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (const int rc = mpv_render_context_create(&m_context, m_core->handle(), params); rc < 0) {
        // Only one render context may exist per engine: another view still
        // shows it. Try again on a later frame.
        if (!m_attachFailed)
            qCDebug(lcPlayer) << "render context not created:" << mpv_error_string(rc);
        m_attachFailed = true;
        m_context = nullptr;
        return;
    }
    m_attachFailed = false;
    mpv_render_context_set_update_callback(
        m_context, [](void* sink) { static_cast<VideoUpdateSink*>(sink)->requestUpdate(); }, m_sink.get());
    m_core->renderContextAlive = true;
    m_core->post("onRenderContextReady");
}

void VideoRenderer::detach()
{
    if (m_context) {
        // Frees GL objects: runs on the render thread with the context current.
        mpv_render_context_free(m_context);
        m_context = nullptr;
        m_core->renderContextAlive = false;
    }
    // May be the last owner: then the engine instance ends here.
    m_core.reset();
}

void VideoRenderer::render()
{
    if (m_nextCore != m_core) {
        detach();
        m_core = m_nextCore;
    }
    if (m_core && !m_context)
        attach();

    QOpenGLFramebufferObject* fbo = framebufferObject();
    if (!m_context) {
        QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
        gl->glClearColor(0, 0, 0, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        if (m_attachFailed && m_sink)
            m_sink->requestRetry();
        return;
    }
    mpv_opengl_fbo target{int(fbo->handle()), fbo->width(), fbo->height(), 0};
    int flipY = 0;  // an FBO is already the right way up for Qt Quick
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &target},
        {MPV_RENDER_PARAM_FLIP_Y, &flipY},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context_render(m_context, params);
    // libmpv leaves its own GL state behind; Qt Quick expects its defaults.
    QQuickOpenGLUtils::resetOpenGLState();
}

}  // namespace nv
