#include "GlView.h"

#include "GlViewAccessible.h"
#include "HumanText.h"
#include "LocaleDates.h"
#include "SkyGlState.h"
#include "SkyWords.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QPalette>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The sky follows the pointer: half a degree of turn or tilt per pixel.
constexpr double kDegreesPerPixel = 0.5;
// An arrow key or a wheel notch moves as far as a slider's arrow key.
constexpr int kDegreesPerStep = 2;
constexpr int kWheelNotch = 120; // eighths of a degree

const char* const kNoGlText = QT_TRANSLATE_NOOP(
    "CGlView", "The 3-D sky cannot be shown: OpenGL is not available on this display.");

// Light grey on the black of the sky frame.
const QColor kMessageText(160, 160, 160);

constexpr double kFullTurn = 360.0; // degrees

// What the drawing needs of a context: desktop GL with the fixed-function
// pipeline (compatibility profile). The frame has buffers of its own, so the
// surface's buffer sizes do not matter.
QSurfaceFormat ViewFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    return format;
}

} // namespace

CGlView::CGlView(QWidget* parent)
    : QFrame(parent)
{
    m_scene.Populate();
    m_scene.ClearTrails();

    MakeViewReadable(this);
    setAccessibleName(tr("Sky"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Every frame covers the whole area, so nothing is erased under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Clicking the view gives it the keyboard: arrows, Ctrl+C.
    setFocusPolicy(Qt::StrongFocus);

    if (qEnvironmentVariableIntValue(kNoGlVariable) != 0 || !InitOpenGL())
        ShowMessage();
}

CGlView::~CGlView()
{
    OnDestroy();
}

// A private context, sharing with nothing as the sky's texture names need
// (kGlowTexture), on a surface of its own. The framebuffer comes with the
// first frame; it is made of renderbuffers, which take no texture names.
bool CGlView::InitOpenGL()
{
    if (QOpenGLContext::openGLModuleType() != QOpenGLContext::LibGL)
        return false;
    const QSurfaceFormat format = ViewFormat();
    m_surface = std::make_unique<QOffscreenSurface>();
    m_surface->setFormat(format);
    m_surface->create();
    m_context = std::make_unique<QOpenGLContext>();
    m_context->setFormat(format);
    if (!m_surface->isValid() || !m_context->create() || !m_context->makeCurrent(m_surface.get())
        || m_context->isOpenGLES() || m_context->format().profile() == QSurfaceFormat::CoreProfile) {
        OnDestroy();
        return false;
    }
    InitSkyGlState();
    MakeSkyTextures(m_scene);
    glPixelStorei(GL_PACK_ALIGNMENT, 4); // rows of whole 32-bit pixels
    return true;
}

bool CGlView::MakeCurrent()
{
    return m_context && m_context->makeCurrent(m_surface.get());
}

// A framebuffer of this many device pixels, and the viewport and the
// projection to match.
bool CGlView::ResizeFramebuffer(QSize deviceSize)
{
    QOpenGLFunctions* gl = m_context->functions();
    if (m_framebuffer == 0) {
        gl->glGenFramebuffers(1, &m_framebuffer);
        gl->glGenRenderbuffers(1, &m_colourBuffer);
        gl->glGenRenderbuffers(1, &m_depthBuffer);
    }
    gl->glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    gl->glBindRenderbuffer(GL_RENDERBUFFER, m_colourBuffer);
    gl->glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, deviceSize.width(), deviceSize.height());
    gl->glBindRenderbuffer(GL_RENDERBUFFER, m_depthBuffer);
    gl->glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, deviceSize.width(), deviceSize.height());
    gl->glBindRenderbuffer(GL_RENDERBUFFER, 0);
    gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colourBuffer);
    gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depthBuffer);
    gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthBuffer);
    if (gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return false;
    // A framebuffer has no back buffer: the frame is drawn into its colour
    // attachment and read back from it.
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    ResizeSkyView(m_scene, deviceSize.width(), deviceSize.height());
    m_deviceSize = deviceSize;
    // 0xffRRGGBB words are B, G, R, A bytes: GL's BGRA reads into them as is.
    m_frame = QImage(deviceSize, QImage::Format_RGB32);
    return !m_frame.isNull();
}

// The sky's part of the view, in device pixels.
QSize CGlView::DeviceSize() const
{
    return (QSizeF(contentsRect().size()) * devicePixelRatioF()).toSize();
}

// m_frame shows the scene as it stands at the view's present size.
bool CGlView::FrameIsCurrent() const
{
    return m_context && !m_sceneChanged && !m_frame.isNull() && m_frame.size() == DeviceSize()
           && m_frame.devicePixelRatio() == devicePixelRatioF();
}

// One frame at the sky's size in device pixels, read back into m_frame.
// False when nothing could be drawn; a failed context is given up.
bool CGlView::DrawFrame()
{
    const QSize deviceSize = DeviceSize();
    if (!m_context || deviceSize.isEmpty())
        return false;
    if (!MakeCurrent() || (deviceSize != m_deviceSize && !ResizeFramebuffer(deviceSize))) {
        OnContextFailed();
        return false;
    }
    DrawSkyViewFrame(m_scene);
    glReadPixels(0, 0, deviceSize.width(), deviceSize.height(), GL_BGRA, GL_UNSIGNED_BYTE, m_frame.bits());
    m_frame = std::move(m_frame).mirrored(); // GL's rows run bottom up
    m_frame.setDevicePixelRatio(devicePixelRatioF());
    m_sceneChanged = false;
    return true;
}

void CGlView::SetTilt(int degrees)
{
    m_scene.SetTilt(degrees);
    Invalidate();
}

void CGlView::SetTurn(int degrees)
{
    m_scene.SetTurn(degrees);
    Invalidate();
}

void CGlView::MoveBodies(int dayNumber)
{
    m_scene.MoveBodies(dayNumber);
    m_sceneChanged = true;
}

void CGlView::RecordTrails()
{
    m_scene.RecordTrails();
    m_sceneChanged = true;
}

void CGlView::ClearTrails()
{
    m_scene.ClearTrails();
    m_sceneChanged = true;
}

void CGlView::TurnToSign(int sign)
{
    m_scene.TurnToSign(sign);
    m_sceneChanged = true;
}

bool CGlView::StepTurn()
{
    m_sceneChanged = true;
    return m_scene.StepRotation();
}

void CGlView::Invalidate()
{
    m_sceneChanged = true;
    if (m_context)
        update();
}

QImage CGlView::GrabFrame()
{
    return DrawFrame() ? m_frame.copy() : QImage();
}

QString CGlView::GetMessage() const
{
    return m_message ? m_message->text() : QString();
}

QString CGlView::DescribeSky(const QDate& shownDay, const QString& facedSign)
{
    // Before its first day the sky gets a sentence of its own: "no day yet"
    // put where a date goes needs a preposition no language shares.
    const QString sky = shownDay.isValid() ? FilledSentence(tr("The sky of %1, facing %2."),
                                                            {LongDateWithWeekdayInSentence(shownDay), facedSign})
                                           : FilledSentence(tr("The sky of no day yet, facing %1."), {facedSign});
    const QString copy = QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
    return Sentences(WithSingleStops(sky),
                     tr("The left and right arrow keys or a drag sideways turn it, the up and down arrow keys or a "
                        "drag up and down tilt it; a double-click turns it back to the chosen sign; %1 copies the "
                        "picture.")
                         .arg(copy));
}

QString CGlView::FacedSign() const
{
    int nearest = -1;
    double nearestDistance = kFullTurn;
    int sign = 0;
    for (const CConstellation* constellation : m_scene.GetConstellations()) {
        const double apart = std::remainder(constellation->GetAt(1) - m_scene.GetTurn(), kFullTurn);
        if (std::abs(apart) < nearestDistance) {
            nearestDistance = std::abs(apart);
            nearest = sign;
        }
        ++sign;
    }
    // In a sentence the constellation reads in the language; the sky's
    // pictures keep their Latin lettering.
    return nearest >= 0 ? TranslatedConstellationName(nearest) : QString();
}

QString CGlView::Description() const
{
    const QString sky = DescribeSky(m_shownDay, FacedSign());
    return m_message ? Sentences(m_message->text(), sky) : sky;
}

// The sky's name with where it stands: short, as a reader says it at each
// move; the turn as the Turn slider shows it.
QString CGlView::ReaderName() const
{
    return FilledSentence(
        tr("%1: facing %2, turn %3°, tilt %4°"),
        {accessibleName(), FacedSign(), QString::number(ShownTurn()), QString::number(m_scene.GetTilt())});
}

// A move changes the name only; the description, key help and all, is told
// again only when the day or the message changed, not at every move.
void CGlView::AnnounceDescription()
{
    const QString name = ReaderName();
    if (name != m_toldName) {
        m_toldName = name;
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    const QString occasion = GetMessage() + QLatin1Char('\n') + m_shownDay.toString(Qt::ISODate);
    if (occasion == m_toldOccasion)
        return;
    m_toldOccasion = occasion;
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

// A new frame only when the scene or the size changed since the last one;
// else (a window or a tooltip uncovered the view) the last one again. The
// frame reaches the screen when Qt flushes the painted area, right after this
// returns; FrameSwapped is queued behind that. While the view has the
// keyboard its border is drawn in the highlight colour.
void CGlView::paintEvent(QPaintEvent*)
{
    const bool drawn = !FrameIsCurrent() && DrawFrame();
    QPainter painter(this);
    if (hasFocus())
        PaintFocusFrame(painter);
    else
        drawFrame(&painter);
    if (!FrameIsCurrent())
        return;
    painter.drawImage(contentsRect().topLeft(), m_frame);
    if (drawn)
        QMetaObject::invokeMethod(
            this, [this] { emit FrameSwapped(); }, Qt::QueuedConnection);
}

// The border's band in the palette's highlight colour, as the platform marks
// the control that has the keyboard.
void CGlView::PaintFocusFrame(QPainter& painter)
{
    QRegion band(rect());
    band -= contentsRect();
    painter.setClipRegion(band);
    painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
    painter.setClipping(false);
}

void CGlView::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    update();
}

void CGlView::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    update();
}

// The context, and with it every texture, goes; the scene stays and the
// ratings still work. The message is added outside the paint that found the
// failure.
void CGlView::OnContextFailed()
{
    OnDestroy();
    QMetaObject::invokeMethod(this, &CGlView::ShowMessage, Qt::QueuedConnection);
}

void CGlView::ShowMessage()
{
    if (m_message)
        return;
    m_message = new QLabel(tr(kNoGlText), this);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setAutoFillBackground(true);
    QPalette palette = m_message->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, kMessageText);
    m_message->setPalette(palette);
    layout()->addWidget(m_message);
}

void CGlView::OnDestroy()
{
    if (m_context && MakeCurrent() && m_framebuffer != 0) {
        QOpenGLFunctions* gl = m_context->functions();
        gl->glDeleteFramebuffers(1, &m_framebuffer);
        gl->glDeleteRenderbuffers(1, &m_colourBuffer);
        gl->glDeleteRenderbuffers(1, &m_depthBuffer);
    }
    if (m_context)
        m_context->doneCurrent();
    m_framebuffer = m_colourBuffer = m_depthBuffer = 0;
    m_deviceSize = {};
    m_context.reset();
    m_surface.reset();
}

bool CGlView::event(QEvent* event)
{
    return HandleInput(event) || QFrame::event(event);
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
        setFocus(Qt::MouseFocusReason);
        emit DragStarted();
        return true;
    }
    case QEvent::MouseMove: return m_dragging && DragTo(static_cast<QMouseEvent*>(event)->position());
    case QEvent::MouseButtonRelease: m_dragging = false; return true;
    case QEvent::MouseButtonDblClick: emit ResetRequested(); return true;
    case QEvent::Wheel: {
        m_wheelRest += static_cast<QWheelEvent*>(event)->angleDelta().y();
        const int notches = m_wheelRest / kWheelNotch;
        m_wheelRest -= notches * kWheelNotch;
        if (notches != 0)
            emit NudgeRequested(0, notches * kDegreesPerStep);
        return true;
    }
    case QEvent::KeyPress: return HandleKey(static_cast<QKeyEvent*>(event));
    default: return false;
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
    case Qt::Key_Left: emit NudgeRequested(-kDegreesPerStep, 0); break;
    case Qt::Key_Right: emit NudgeRequested(kDegreesPerStep, 0); break;
    case Qt::Key_Up: emit NudgeRequested(0, kDegreesPerStep); break;
    case Qt::Key_Down: emit NudgeRequested(0, -kDegreesPerStep); break;
    default: return false;
    }
    emit MovedByKey();
    return true;
}
