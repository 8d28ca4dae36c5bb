/*
 * Builds a desktop OpenGL context on an EGL pixel buffer and makes it current on the calling
 * thread. Create keeps the display, the surface and the context in members as soon as it has each
 * one, so the destructor can release whatever an attempt that failed halfway had obtained. The
 * size is stored last, so it stays 0 by 0 until the context is current.
 */
#include "OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include <cstring>

namespace {

// The surfaceless platform needs no X server or device node; where it is
// missing, the default display is the fallback.
EGLDisplay OpenDisplay()
{
    // An extension's function has to be looked up at run time. Finding it does not prove that the
    // platform works: that shows only at eglInitialize, whose failure leads on to the default
    // display.
    const auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) {
        EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr))
            return display;
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr))
        return display;
    return EGL_NO_DISPLAY;
}

} // namespace

COffscreenContext::~COffscreenContext()
{
    if (!m_display)
        return;
    // Unbinding comes first, because EGL puts off destroying a context or surface that is still
    // current.
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_context)
        eglDestroyContext(m_display, m_context);
    if (m_surface)
        eglDestroySurface(m_display, m_surface);
    eglTerminate(m_display);
}

bool COffscreenContext::Create(int width, int height, std::string& error)
{
    EGLDisplay display = OpenDisplay();
    if (display == EGL_NO_DISPLAY) {
        error = "no EGL display for off-screen drawing";
        return false;
    }
    m_display = display;
    // clang-format off
    const EGLint configAttributes[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_DEPTH_SIZE, 24,
        EGL_NONE,
    };
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglCreateContext makes a context for the API bound here, and EGL's default is OpenGL ES.
    // eglChooseConfig can succeed without a match, so the count is tested as well.
    if (!eglBindAPI(EGL_OPENGL_API) || !eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
        error = "no EGL configuration for desktop OpenGL with a depth buffer";
        return false;
    }
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    m_surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
    if (m_surface == EGL_NO_SURFACE) {
        m_surface = nullptr;
        error = "cannot make a " + std::to_string(width) + " x " + std::to_string(height) + " pixel buffer";
        return false;
    }
    // The fixed-function pipeline needs a compatibility context.
    const EGLint contextAttributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
                                        EGL_NONE};
    m_context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (m_context == EGL_NO_CONTEXT) {
        m_context = nullptr;
        error = "cannot create an OpenGL context";
        return false;
    }
    if (!eglMakeCurrent(display, m_surface, m_surface, m_context)) {
        error = "cannot make the OpenGL context current";
        return false;
    }
    m_width = width;
    m_height = height;
    return true;
}

