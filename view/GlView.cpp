#include "GlView.h"

#include "SkyGlState.h"
#include "SkyGlWindow.h"
#include "SkyViewGl.h"

#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPalette>
#include <QVBoxLayout>

namespace {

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
    m_container->setFocusPolicy(Qt::NoFocus);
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
