#pragma once

#include "SkyScene.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>

class CSkyGlWindow;
class QKeyEvent;
class QLabel;

// The 3-D sky view: a GL window of its own embedded in the widget the main
// window places where its sky frame goes. It draws only when invalidated; the
// main window's timers set the frame rate. Where no GL context can be had the
// view shows a short message instead, and the scene still exists, so the
// ratings work without a picture. The pointer keeps the shape it had when it
// entered the view.
class CGlView : public QWidget
{
    Q_OBJECT

public:
    // Set to 1, this environment variable forces the message instead of the
    // 3-D view, as if the display had no OpenGL; read once per view, at
    // construction. For tests, and for displays whose driver misbehaves.
    static constexpr const char* kNoGlVariable = "ORVESSA_NO_GL";

    explicit CGlView(QWidget* parent = nullptr);
    ~CGlView() override;

    // The scene drawn; the main window calls it directly. Populated from
    // construction, with or without GL.
    CSkyScene m_scene;

    // Schedules one repaint of the sky; calls before the next frame merge.
    void Invalidate();
    // The scene as it stands, drawn now; a null image without a live context.
    QImage GrabFrame();

    // With the GL window's context current. InitOpenGL sets the drawing
    // state and makes the textures, the glow first so that it is texture 1;
    // false when the window has no working context.
    bool InitOpenGL();
    void OnPaint();
    // Device pixels.
    void OnSize(int cx, int cy);

    // A context was made and initialised and still exists.
    bool IsGlLive() const;
    // The text shown instead of the sky; empty while the sky is shown.
    QString GetMessage() const;

    // Drags, arrow keys, the wheel, a double-click and Ctrl+C in the view;
    // true when the event was the view's.
    bool HandleInput(QEvent* event);

signals:
    // A frame of the sky reached the screen.
    void FrameSwapped();
    // The user moved the sky: whole degrees of turn (as the turn slider's
    // position moves) and of tilt.
    void NudgeRequested(int turnDegrees, int tiltDegrees);
    // A drag began: the user takes the turn over.
    void DragStarted();
    // Back to the chosen sign.
    void ResetRequested();
    void CopyRequested();

private:
    void CreateGlWindow();
    void OnContextFailed();
    void ShowMessage();
    void OnDestroy();
    bool DragTo(const QPointF& position);
    bool HandleKey(QKeyEvent* key);

    CSkyGlWindow* m_window = nullptr; // owned by m_container
    QWidget* m_container = nullptr;
    QLabel* m_message = nullptr;
    bool m_dragging = false;
    QPointF m_dragFrom;
    QPointF m_dragRest; // degrees not yet sent
    int m_wheelRest = 0; // eighths of a degree not yet a step
};
