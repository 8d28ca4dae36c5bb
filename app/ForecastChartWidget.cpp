/*
 * Paints a forecast's chart and keeps one of its days current. SetChart and Clear replace the
 * chart, drop the stored picture and reset the items before asking for a repaint. Mouse moves pick
 * a day by their x position, keys by the step KeyStep gives; painting puts the current day's
 * readout over the stored picture, or the message when there is no chart.
 */
#include "ForecastChartWidget.h"

#include "ChartSize.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

constexpr int kWeek = 7; // days, for Page Up and Page Down
const QSize kPreferredSize(kDefaultChartWidth, kDefaultChartHeight);

} // namespace

CForecastChartWidget::CForecastChartWidget(QWidget* parent)
    : CItemListWidget(parent)
{
    // Without tracking, Qt sends mouse moves only while a button is held, and the readout would
    // not follow the pointer.
    setMouseTracking(true);
    setMinimumSize(kPreferredSize / 2);
    setAccessibleName(tr("Forecast chart"));
}

QSize CForecastChartWidget::sizeHint() const
{
    return kPreferredSize;
}

void CForecastChartWidget::SetChart(CForecastChart chart)
{
    m_chart = std::move(chart);
    ForgetPicture();
    m_message.clear();
    setAccessibleDescription(
        tr("Luck, Love and Money for %n days; the arrow keys move from day to day.", nullptr, m_chart.DayCount()));
    ResetItems();
    // A negative index, when today is not among the days, becomes 0.
    SetCurrentDay(std::max(0, m_chart.TodayIndex()));
    update();
}

void CForecastChartWidget::Clear(const QString& message)
{
    m_chart = CForecastChart();
    ForgetPicture();
    m_message = message;
    setAccessibleDescription(message);
    ResetItems();
    // Tells listeners that no day is current: CForecastView empties its line of words on -1.
    emit CurrentItemChanged(CurrentDay());
    update();
}

QString CForecastChartWidget::ItemDescription(int index) const
{
    return tr("Day %1 of %2").arg(index + 1).arg(ItemCount());
}

int CForecastChartWidget::ItemAt(const QPoint& point) const
{
    return rect().contains(point) ? m_chart.DayAt(rect(), point.x()) : -1;
}

QRect CForecastChartWidget::ItemRect(int index) const
{
    const QRectF plot = m_chart.PlotArea(rect());
    // Kept as a fraction so the starts do not drift. With a plot 100 wide from x = 40 and 30 days,
    // day 29 starts at 136; steps cut to 3 pixels would put it at 127. Needs a chart, as it
    // divides by the day count.
    const double width = plot.width() / m_chart.DayCount();
    return QRect(static_cast<int>(plot.left() + index * width), static_cast<int>(plot.top()),
                 std::max(1, static_cast<int>(width)), static_cast<int>(plot.height()));
}

QImage CForecastChartWidget::Picture() const
{
    return m_chart.Render(size(), devicePixelRatioF());
}

// The chart is drawn once for each size and forecast; a move of the mouse
// repaints only the readout over it.
void CForecastChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (HasChart()) {
        DrawPicture(painter);
        m_chart.DrawReadout(painter, rect(), CurrentDay());
    } else {
        painter.fillRect(rect(), palette().window());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_message);
    }
    DrawFocusFrame(painter);
}

void CForecastChartWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (HasChart())
        SetCurrentDay(m_chart.DayAt(rect(), event->position().x()));
    QWidget::mouseMoveEvent(event);
}

int CForecastChartWidget::KeyStep(int key) const
{
    switch (key) {
    // Up and Down as well: a reader presents the days as a list.
    case Qt::Key_Left:
    case Qt::Key_Up: return -1;
    case Qt::Key_Right:
    case Qt::Key_Down: return 1;
    case Qt::Key_PageUp: return -kWeek;
    case Qt::Key_PageDown: return kWeek;
    default: return 0;
    }
}
