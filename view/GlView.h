#pragma once

#include "SkyScene.h"

#include <QDate>
#include <QFrame>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

#include <memory>

class QKeyEvent;
class QPainter;
class QLabel;
class QOffscreenSurface;
class QOpenGLContext;

// The 3-D sky view. It draws the scene with a GL context of its own into a
// framebuffer off the screen, reads the frame back and paints it as any
// widget paints: no native GL window, so it shows alike on X11, on Wayland
// and under XWayland. It draws a new frame only when invalidated or resized
// (the main window's timers set the frame rate); any other paint (an
// uncovered window, a tooltip gone) shows the last frame again. Where no GL
// context can be had the view shows a short message instead, and the scene
// still exists, so the ratings work without a picture. The pointer keeps the
// shape it had when it entered the view. A frame style set on the view
// borders the sky.
class CGlView : public QFrame
{
    Q_OBJECT

public:
    // Set to 1, this environment variable forces the message instead of the
    // 3-D view, as if the display had no OpenGL; read once per view, at
    // construction. For tests, and for displays whose driver misbehaves.
    static constexpr const char* kNoGlVariable = "ORVESSA_NO_GL";

    explicit CGlView(QWidget* parent = nullptr);
    ~CGlView() override;

    // The scene drawn, populated from construction, with or without GL. It
    // changes only through the calls below.
    const CSkyScene& Scene() const { return m_scene; }

    // The scene's tilt (degrees above the ecliptic, as the tilt slider) and
    // turn (the longitude facing the viewer), each kept within its range
    // (CSkyScene::kMinTilt...); either brings a new frame.
    void SetTilt(int degrees);
    void SetTurn(int degrees);
    // The turn as the user sees it, on the Turn slider and in what a reader
    // hears: the scene's turn negated, so that the slider's handle moves the
    // way the sky turns.
    int ShownTurn() const { return -m_scene.GetTurn(); }
    void SetShownTurn(int degrees) { SetTurn(-degrees); }

    // The sky's walk and its turn toward a sign. Each marks the scene
    // changed, so that any paint draws it anew, but schedules no frame: the
    // caller invalidates once for all it changed in a tick.
    // A walk's day: the bodies to the day, then a point on each trail.
    void MoveBodies(int dayNumber);
    void RecordTrails();
    void ClearTrails();
    void TurnToSign(int sign);
    // One step of the turn; false once the sign is reached (CSkyScene::StepRotation).
    bool StepTurn();

    // The scene changed: schedules one new frame; calls before it merge.
    void Invalidate();
    // The scene as it stands, drawn now, at device resolution; a null image
    // without a live context. Leaves the view's context current.
    QImage GrabFrame();

    // A context was made and initialised and still exists.
    bool IsGlLive() const { return m_context != nullptr; }
    // The text shown instead of the sky; empty while the sky is shown.
    QString GetMessage() const;

    // What a screen reader is told of the view: the day it shows, the sign it
    // faces, and the keys and the mouse that move it. The one place these
    // words are made.
    static QString DescribeSky(const QDate& shownDay, const QString& facedSign);
    // The day the bodies stand at, as the owner shows it; read when a reader
    // asks, so a walk sends no event per day.
    void SetShownDay(const QDate& day) { m_shownDay = day; }
    QDate ShownDay() const { return m_shownDay; }
    // The sign whose constellation lies nearest the longitude facing the
    // viewer.
    QString FacedSign() const;
    // DescribeSky of the view as it stands, after the message shown instead
    // of the sky if there is one.
    QString Description() const;
    // "Sky: facing Gemini, turn 30°, tilt 20°": the accessible name with the
    // view's place, as a reader hears it when the view moves.
    QString ReaderName() const;
    // Tells a screen reader, once, what changed since it was last told: the
    // name at a move, the description when the day or the message changed.
    // Called at the moments it matters (a walk or a turn ends, the user
    // moves the sky).
    void AnnounceDescription();

signals:
    // A newly drawn frame of the sky reached the screen (a paint that shows
    // the last frame again does not count).
    void FrameSwapped();
    // The user moved the sky: whole degrees of turn (as the turn slider's
    // position moves) and of tilt.
    void NudgeRequested(int turnDegrees, int tiltDegrees);
    // An arrow key moved the sky, after NudgeRequested: a listener is told
    // each step of a key, not of a drag.
    void MovedByKey();
    // A drag began: the user takes the turn over.
    void DragStarted();
    // Back to the chosen sign.
    void ResetRequested();
    void CopyRequested();

protected:
    // Drags, arrow keys, the wheel, a double-click and Ctrl+C in the view.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool InitOpenGL();
    bool MakeCurrent();
    bool ResizeFramebuffer(QSize deviceSize);
    QSize DeviceSize() const;
    bool FrameIsCurrent() const;
    bool DrawFrame();
    void OnContextFailed();
    void ShowMessage();
    void OnDestroy();
    bool HandleInput(QEvent* event);
    bool DragTo(const QPointF& position);
    bool HandleKey(QKeyEvent* key);
    void PaintFocusFrame(QPainter& painter);

    CSkyScene m_scene;
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
    unsigned int m_framebuffer = 0; // GL names; renderbuffers take no texture name
    unsigned int m_colourBuffer = 0;
    unsigned int m_depthBuffer = 0;
    QSize m_deviceSize; // of the framebuffer, device pixels
    QImage m_frame; // the last frame read back, top row first
    bool m_sceneChanged = true; // since m_frame was drawn
    QLabel* m_message = nullptr;
    bool m_dragging = false;
    QPointF m_dragFrom;
    QPointF m_dragRest; // degrees not yet sent
    int m_wheelRest = 0; // eighths of a degree not yet a step
    QDate m_shownDay;
    QString m_toldName; // as a screen reader was last told it
    QString m_toldOccasion; // the message and the day of the description last told
};
