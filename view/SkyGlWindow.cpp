#include "SkyGlWindow.h"

#include "GlView.h"

#include <QEvent>
#include <QOpenGLContext>
#include <QResizeEvent>

CSkyGlWindow::CSkyGlWindow(CGlView& view)
    : QOpenGLWindow(QOpenGLWindow::NoPartialUpdate)
    , m_view(&view)
{
    setFormat(ViewFormat());
}

CSkyGlWindow::~CSkyGlWindow() = default;

QSurfaceFormat CSkyGlWindow::ViewFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(0);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    return format;
}

bool CSkyGlWindow::HasCurrentContext() const
{
    const QOpenGLContext* own = context();
    return own && own->isValid() && QOpenGLContext::currentContext() == own;
}

QImage CSkyGlWindow::GrabFrame()
{
    if (!m_live || !m_view)
        return {};
    makeCurrent();
    m_view->OnPaint();
    return grabFramebuffer();
}

// Qt calls this once, right after it tried to create the context and make
// it current, whether or not that worked.
void CSkyGlWindow::initializeGL()
{
    if (m_view && m_view->InitOpenGL()) {
        m_live = true;
        return;
    }
    m_failed = true;
    emit ContextFailed();
}

// Qt does not make the context current for a resize. Sizes arrive in
// logical pixels; the viewport wants device pixels.
void CSkyGlWindow::resizeGL(int w, int h)
{
    if (!m_live || !m_view)
        return;
    makeCurrent();
    const qreal ratio = devicePixelRatio();
    m_view->OnSize(qRound(w * ratio), qRound(h * ratio));
}

void CSkyGlWindow::paintGL()
{
    if (m_live && m_view)
        m_view->OnPaint();
}

// Without a working context Qt's own paint preparation would call GL through
// an invalid context and crash, so a failed window never starts a paint. Qt
// makes the context on the first resize or the first paint, whichever comes
// first; only the resize path survives a failure, so it is taken here.
bool CSkyGlWindow::event(QEvent* event)
{
    if (m_view && m_view->HandleInput(event))
        return true;
    const QEvent::Type type = event->type();
    const bool paints = type == QEvent::Expose || type == QEvent::UpdateRequest || type == QEvent::Paint;
    if (paints && !context() && isExposed()) {
        QResizeEvent resize(size(), size());
        resizeEvent(&resize);
    }
    if (paints && m_failed)
        return true;
    return QOpenGLWindow::event(event);
}
