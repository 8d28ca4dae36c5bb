#include "GlView.h"

#include "SkyGlState.h"
#include "SkyGlWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPalette>
#include <QVBoxLayout>

namespace {

// The sky follows the pointer: half a degree of turn or tilt per pixel.
constexpr double kDegreesPerPixel = 0.5;
// An arrow key or a wheel notch moves as far as a slider's arrow key.
constexpr int kDegreesPerStep = 2;
constexpr int kWheelNotch = 120; // eighths of a degree

const char* const kNoGlText = "The 3-D sky cannot be shown: OpenGL is not available on this display.";

// Light grey on the black of the sky frame.
const QColor kMessageText(160, 160, 160);

// The context the view will ask for, tried once on a surface of its own
// before any window is made: without a display connection that can give a
// fixed-function desktop GL context, Qt would fail later inside the window's
// first paint. The probe context shares nothing with the view's, so it takes
// none of the view's texture names.
bool CanMakeViewContext()
{
    if (QOpenGLContext::openGLModuleType() != QOpenGLContext::LibGL)
        return false;
    const QSurfaceFormat format = CSkyGlWindow::ViewFormat();
    QOffscreenSurface surface;
    surface.setFormat(format);
    surface.create();
    if (!surface.isValid())
        return false;
    QOpenGLContext probe;
    probe.setFormat(format);
    if (!probe.create() || !probe.makeCurrent(&surface))
        return false;
    const bool fixedFunction = !probe.isOpenGLES() && probe.format().profile() != QSurfaceFormat::CoreProfile;
    probe.doneCurrent();
    return fixedFunction;
}

} // namespace

CGlView::CGlView(QWidget* parent)
    : QWidget(parent)
{
    m_scene.Populate();
    m_scene.ClearTrails();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Every frame covers the whole area, so nothing is erased under it.
    setAttribute(Qt::WA_OpaquePaintEvent);

    if (qEnvironmentVariableIntValue(kNoGlVariable) != 0 || !CanMakeViewContext())
        ShowMessage();
    else
        CreateGlWindow();
}

CGlView::~CGlView()
{
    OnDestroy();
}

void CGlView::CreateGlWindow()
{
    m_window = new CSkyGlWindow(*this);
    m_container = QWidget::createWindowContainer(m_window, this);
    m_container->setAttribute(Qt::WA_OpaquePaintEvent);
    // Clicking the view gives it the keyboard: arrows, Ctrl+C.
    m_container->setFocusPolicy(Qt::StrongFocus);
    layout()->addWidget(m_container);
    // Queued: the failure is found inside the window's own event handling,
    // where the window must not be deleted.
    connect(m_window, &CSkyGlWindow::ContextFailed, this, &CGlView::OnContextFailed, Qt::QueuedConnection);
    connect(m_window, &QOpenGLWindow::frameSwapped, this, &CGlView::FrameSwapped);
}

void CGlView::Invalidate()
{
    if (m_window)
        m_window->update();
}

QImage CGlView::GrabFrame()
{
    return m_window ? m_window->GrabFrame() : QImage();
}

bool CGlView::InitOpenGL()
{
    if (!m_window || !m_window->HasCurrentContext())
        return false;
    InitSkyGlState();
    MakeSkyTextures(m_scene);
    return true;
}

void CGlView::OnPaint()
{
    DrawSkyViewFrame(m_scene);
}

void CGlView::OnSize(int cx, int cy)
{
    ResizeSkyView(m_scene, cx, cy);
    Invalidate();
}

bool CGlView::IsGlLive() const
{
    return m_window && m_window->IsLive();
}

QString CGlView::GetMessage() const
{
    return m_message ? m_message->text() : QString();
}

// The window, and with it the context and its textures, goes; the scene
// stays and the ratings still work.
void CGlView::OnContextFailed()
{
    OnDestroy();
    ShowMessage();
}

void CGlView::ShowMessage()
{
    m_message = new QLabel(QString::fromLatin1(kNoGlText), this);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setAutoFillBackground(true);
    QPalette palette = m_message->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, kMessageText);
    m_message->setPalette(palette);
    layout()->addWidget(m_message);
}

// The GL window goes before the scene it draws: it is told to forget the
// view, so no paint can reach a scene or a context that is gone, and its
// context with every texture is deleted with it.
void CGlView::OnDestroy()
{
    if (!m_window)
        return;
    m_window->Detach();
    delete m_container;
    m_container = nullptr;
    m_window = nullptr;
}

bool CGlView::HandleInput(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_dragging = true;
        m_dragFrom = mouse->position();
        m_dragRest = {};
        if (m_container)
            m_container->setFocus(Qt::MouseFocusReason);
        emit DragStarted();
        return true;
    }
    case QEvent::MouseMove:
        return m_dragging && DragTo(static_cast<QMouseEvent*>(event)->position());
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        return true;
    case QEvent::MouseButtonDblClick:
        emit ResetRequested();
        return true;
    case QEvent::Wheel: {
        m_wheelRest += static_cast<QWheelEvent*>(event)->angleDelta().y();
        const int notches = m_wheelRest / kWheelNotch;
        m_wheelRest -= notches * kWheelNotch;
        if (notches != 0)
            emit NudgeRequested(0, notches * kDegreesPerStep);
        return true;
    }
    case QEvent::KeyPress:
        return HandleKey(static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

// Whole degrees go out; the fractions wait for the next move.
bool CGlView::DragTo(const QPointF& position)
{
    m_dragRest += (position - m_dragFrom) * kDegreesPerPixel;
    m_dragFrom = position;
    const int turn = static_cast<int>(m_dragRest.x());
    const int tilt = static_cast<int>(m_dragRest.y());
    m_dragRest -= QPointF(turn, tilt);
    if (turn != 0 || tilt != 0)
        emit NudgeRequested(turn, tilt);
    return true;
}

// The arrow keys move the sky as the sliders' own arrow keys move them.
bool CGlView::HandleKey(QKeyEvent* key)
{
    if (key->matches(QKeySequence::Copy)) {
        emit CopyRequested();
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Left:
        emit NudgeRequested(-kDegreesPerStep, 0);
        return true;
    case Qt::Key_Right:
        emit NudgeRequested(kDegreesPerStep, 0);
        return true;
    case Qt::Key_Up:
        emit NudgeRequested(0, kDegreesPerStep);
        return true;
    case Qt::Key_Down:
        emit NudgeRequested(0, -kDegreesPerStep);
        return true;
    default:
        return false;
    }
}
