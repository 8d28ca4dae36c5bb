#include "OffscreenContext.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>

// Windows has no EGL: the context is Qt's, through WGL, on a surface that is
// never shown, and it draws into a frame buffer object of the asked size.
// It needs the QGuiApplication of the windows platform (kNeedsGuiApplication).
//
// The frame buffer's colour and depth are render buffers, not textures: the
// sky fills texture names from 1 up by fixed number (kGlowTexture), and a
// colour texture made here would take name 1 first. The glow would then be
// loaded into the frame itself, shrinking it to the glow's size and leaving
// the stars sampling the picture they are drawn into.
struct COffscreenContext::SQtContext
{
    QOffscreenSurface surface;
    QOpenGLContext context;
    GLuint frame = 0;
    GLuint colour = 0;
    GLuint depth = 0;

    void DeleteFrame()
    {
        QOpenGLFunctions* gl = context.functions();
        gl->glBindFramebuffer(GL_FRAMEBUFFER, context.defaultFramebufferObject());
        if (frame != 0)
            gl->glDeleteFramebuffers(1, &frame);
        if (colour != 0)
            gl->glDeleteRenderbuffers(1, &colour);
        if (depth != 0)
            gl->glDeleteRenderbuffers(1, &depth);
        frame = colour = depth = 0;
    }
};

COffscreenContext::~COffscreenContext()
{
    if (!m_qt)
        return;
    if (m_qt->context.makeCurrent(&m_qt->surface))
        m_qt->DeleteFrame();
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
    QOpenGLFunctions* gl = m_qt->context.functions();
    gl->glGenRenderbuffers(1, &m_qt->colour);
    gl->glBindRenderbuffer(GL_RENDERBUFFER, m_qt->colour);
    gl->glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    gl->glGenRenderbuffers(1, &m_qt->depth);
    gl->glBindRenderbuffer(GL_RENDERBUFFER, m_qt->depth);
    gl->glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    gl->glBindRenderbuffer(GL_RENDERBUFFER, 0);
    gl->glGenFramebuffers(1, &m_qt->frame);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, m_qt->frame);
    gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_qt->colour);
    gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_qt->depth);
    gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_qt->depth);
    if (gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        m_qt->DeleteFrame();
        error = "cannot make a " + std::to_string(width) + " x " + std::to_string(height) + " pixel buffer";
        return false;
    }
    m_width = width;
    m_height = height;
    return true;
}
