// The floor under Orvessa's start-up figure: a bare Qt Widgets program that
// draws its first frame as the sky view does, with a private GL context on
// an offscreen surface clearing a framebuffer of renderbuffers, read back and
// painted by a plain widget, and exits once that frame reached the screen,
// printing the milliseconds since the process started and its private memory.
// Run by bench/measure.

#include "ProcessClock.h"

#include <QApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QWidget>

#include <cstdio>

namespace {

class CBareView : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_context.isValid()) {
            m_surface.create();
            m_context.create();
        }
        m_context.makeCurrent(&m_surface);
        QOpenGLFunctions* gl = m_context.functions();
        GLuint framebuffer = 0, colour = 0;
        gl->glGenFramebuffers(1, &framebuffer);
        gl->glGenRenderbuffers(1, &colour);
        gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        gl->glBindRenderbuffer(GL_RENDERBUFFER, colour);
        gl->glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, width(), height());
        gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
        gl->glClearColor(0, 0, 0, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        QImage frame(size(), QImage::Format_RGB32);
        gl->glReadPixels(0, 0, width(), height(), GL_BGRA, GL_UNSIGNED_BYTE, frame.bits());
        QPainter(this).drawImage(0, 0, frame);
        QMetaObject::invokeMethod(
            this,
            [] {
                std::printf("first-frame-ms %.1f private-kib %ld\n", MillisecondsSinceProcessStart(),
                            PrivateDirtyKiB());
                std::fflush(stdout);
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);
    }

private:
    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CBareView window;
    window.resize(960, 640);
    window.show();
    return app.exec();
}
