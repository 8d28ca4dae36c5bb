#include "OffscreenContext.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>

#include <GL/gl.h>

#include <cstring>
#include <memory>

// Windows has no EGL: the context is Qt's, through WGL, on a surface that is
// never shown, and it draws into a frame buffer object of the asked size.
// It needs the QGuiApplication of the windows platform (kNeedsGuiApplication).
struct COffscreenContext::SQtContext
{
    QOffscreenSurface surface;
    QOpenGLContext context;
    std::unique_ptr<QOpenGLFramebufferObject> frame;
};

COffscreenContext::~COffscreenContext()
{
    if (!m_qt)
        return;
    if (m_qt->context.makeCurrent(&m_qt->surface))
        m_qt->frame.reset();
    m_qt->context.doneCurrent();
    delete m_qt;
}

bool COffscreenContext::Create(int width, int height, std::string& error)
{
    if (!QGuiApplication::instance()) {
        error = "no application for an off-screen OpenGL context";
        return false;
    }
    m_qt = new SQtContext;
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile); // the fixed-function pipeline
    format.setDepthBufferSize(24);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    m_qt->surface.setFormat(format);
    m_qt->surface.create();
    m_qt->context.setFormat(format);
    if (!m_qt->surface.isValid() || !m_qt->context.create()) {
        error = "cannot create an OpenGL context";
        return false;
    }
    if (!m_qt->context.makeCurrent(&m_qt->surface)) {
        error = "cannot make the OpenGL context current";
        return false;
    }
    m_qt->frame = std::make_unique<QOpenGLFramebufferObject>(
        width, height, QOpenGLFramebufferObject::CombinedDepthStencil, GL_TEXTURE_2D);
    if (!m_qt->frame->isValid() || !m_qt->frame->bind()) {
        m_qt->frame.reset();
        error = "cannot make a " + std::to_string(width) + " x " + std::to_string(height) + " pixel buffer";
        return false;
    }
    m_width = width;
    m_height = height;
    return true;
}
