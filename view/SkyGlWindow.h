#pragma once

#include <QImage>
#include <QOpenGLWindow>
#include <QSurfaceFormat>

class CGlView;

// The native GL window inside CGlView. Its context is private to it (never
// shared), so texture names start at 1 in it: the stars bind the glow by
// that number. The application must therefore not set
// Qt::AA_ShareOpenGLContexts, which would put the context in Qt's share
// group. The window only hosts the context; the work is the view's.
class CSkyGlWindow : public QOpenGLWindow
{
    Q_OBJECT

public:
    explicit CSkyGlWindow(CGlView& view);
    ~CSkyGlWindow() override;

    // What the drawing needs: 8 bits per colour and no alpha, a depth buffer
    // of 24 bits at least (32 where the display offers it; Mesa gives 24),
    // stencil 8, double buffering, and the compatibility profile for the
    // fixed-function pipeline. No accumulation buffer.
    static QSurfaceFormat ViewFormat();

    // True from a successful initialisation while the context lasts.
    bool IsLive() const { return m_live; }
    // The context is this window's and current on this thread.
    bool HasCurrentContext() const;

    // Draws the scene as it stands now and reads it back; a null image while
    // the window has no live context.
    QImage GrabFrame();

    // The view is going away: from now on nothing calls back into it.
    void Detach() { m_view = nullptr; m_live = false; }

signals:
    // The window could not get a working context; it shows nothing more.
    void ContextFailed();

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    bool event(QEvent* event) override;

private:
    CGlView* m_view;
    bool m_live = false;
    bool m_failed = false;
};
