#include "RatingBar.h"

#include "PanelAccessibility.h"
#include "PanelFrame.h"

#include <QAccessible>

#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Where the sweep's last stage starts.
constexpr int kLastStageStart = 200;

// The step follows a sine that runs through half a period every 100 positions
// (1.8 degrees per position), so each stage starts and ends slowly; at its
// fastest it moves 3 % of the target per tick.
constexpr double kDegreesPerPosition = 1.8;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kStepPerTarget = 0.03;
constexpr double kPhasePerStep = 0.2; // radians

// Block geometry in logical pixels: the frame, then two black pixels, then the
// blocks; each block is two hundredths of the span with a one-pixel gap after.
constexpr int kBarMargin = 3;
constexpr int kFirstBlockLeft = 4;
constexpr int kBlockTop = 4;
constexpr int kBlockFillStep = 2;
constexpr double kHundredth = 0.01;

// The colour wave: 0.2 radians between neighbouring hundredths; red, green and
// blue shifted by pi/3, 2pi/3 and pi against each other.
constexpr double kWavePerHundredth = 0.2;
constexpr double kRedShift = std::numbers::pi / 3;
constexpr double kGreenShift = 2 * std::numbers::pi / 3;
constexpr double kBlueShift = std::numbers::pi;
constexpr double kWaveAmplitude = 255.0;
constexpr int kMaxComponent = 255;

constexpr QSize kPreferredSize(188, 20);

int FillCountAt(int position)
{
    if (position <= CRatingBar::kFullCount)
        return position;
    if (position <= kLastStageStart)
        return kLastStageStart - position;
    return position - kLastStageStart;
}

// Base component plus the wave's contribution for angle x, limited to 0..255.
int WaveComponent(int base, double x)
{
    const int wave = static_cast<int>(kWaveAmplitude * (std::sin(x) + 1) * 0.5);
    return std::clamp(base + wave, 0, kMaxComponent);
}

} // namespace

CRatingBar::CRatingBar(QWidget* parent)
    : QWidget(parent)
{
    // Every paint covers the whole bar; Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    MakePanelReadable(this);
}

CRatingBar::~CRatingBar() = default;

void CRatingBar::SetBaseColor(int red, int green, int blue)
{
    m_nRed = red;
    m_nGreen = green;
    m_nBlue = blue;
}

// A screen reader is told of the new rating once, when the sweep ends (see
// StepAnimation), not at every step; meanwhile the bar reads as busy.
void CRatingBar::SetValue(int value, double phase)
{
    const bool wasIdle = IsIdle();
    value = std::clamp(value, 0, kFullCount);
    m_dPhase = phase;
    m_nPosition = m_nTarget - kLastStageStart;
    m_nTarget = value + kLastStageStart;
    m_reading.clear();
    setToolTip(Description());
    if (wasIdle && !IsIdle())
        AnnounceBusyChange();
}

void CRatingBar::AnnounceBusyChange()
{
    QAccessible::State busy;
    busy.busy = true;
    QAccessibleStateChangeEvent changed(this, busy);
    QAccessible::updateAccessibility(&changed);
}

// No value change is sent: Orca speaks one from any progress bar as "Progress
// bar 2. 23 percent.", without the bar's name, while the window's notice
// says the three new ratings by name. The value is read when asked.
void CRatingBar::AnnounceRating()
{
    AnnounceBusyChange();
    QAccessibleEvent description(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

int CRatingBar::Rating() const
{
    return m_nTarget - kLastStageStart;
}

QString CRatingBar::RatingText() const
{
    return tr("%1: %2 of %3").arg(accessibleName()).arg(Rating()).arg(kFullCount);
}

void CRatingBar::SetReading(const QString& reading)
{
    m_reading = reading;
    setToolTip(Description());
    if (IsIdle()) { // else the end of the sweep tells it
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

QString CRatingBar::Description() const
{
    return m_reading.isEmpty() ? RatingText() : RatingText() + QLatin1Char('\n') + m_reading;
}

bool CRatingBar::StepAnimation()
{
    if (IsIdle())
        return false;
    const double angle = m_nPosition * kDegreesPerPosition * kRadiansPerDegree;
    const int step = std::abs(static_cast<int>(std::sin(angle) * m_nTarget * kStepPerTarget)) + 1;
    m_dPhase += kPhasePerStep;
    m_nPosition = std::min(m_nPosition + step, m_nTarget);
    update();
    if (IsIdle())
        AnnounceRating();
    return true;
}

int CRatingBar::FillCount() const
{
    return FillCountAt(m_nPosition);
}

QSize CRatingBar::sizeHint() const
{
    return kPreferredSize;
}

void CRatingBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    OnEraseBkgnd(painter);
    OnPaint(painter);
}

void CRatingBar::OnEraseBkgnd(QPainter& painter)
{
    PaintFramedBackground(painter, rect());
}

void CRatingBar::OnPaint(QPainter& painter)
{
    const double span = static_cast<double>((width() - kBarMargin) - kBarMargin);
    const int fill = FillCount();
    const int top = kBlockTop;
    const int bottom = height() - kBarMargin; // exclusive
    int left = kFirstBlockLeft;
    for (int i = kBlockFillStep; i <= fill; i += kBlockFillStep) {
        const int right = kBarMargin + static_cast<int>((i * kHundredth) * span); // exclusive
        // A bar too small for its blocks draws none rather than inverted ones.
        if (right > left && bottom > top)
            painter.fillRect(
                QStyle::visualRect(layoutDirection(), rect(), QRect(left, top, right - left, bottom - top)),
                BlockColor(i));
        left = right + 1;
    }
}

QColor CRatingBar::BlockColor(int i) const
{
    const double f = kWavePerHundredth * i;
    const double g = f + m_dPhase;
    return QColor(WaveComponent(m_nRed, g + kRedShift), WaveComponent(m_nGreen, f + kGreenShift - m_dPhase),
                  WaveComponent(m_nBlue, g + kBlueShift));
}
