#include "ForecastChartWidget.h"

#include "ChartSize.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <map>
#include <utility>

namespace {

constexpr int kWeek = 7; // days, for Page Up and Page Down
const QSize kPreferredSize(kDefaultChartWidth, kDefaultChartHeight);

// One day of the chart for a screen reader: a list item named with its date
// and values, standing over the day's column.
class CForecastDayAccessible : public QAccessibleInterface
{
public:
    CForecastDayAccessible(CForecastChartWidget* chart, int index)
        : m_chart(chart)
        , m_index(index)
    {
    }

    bool isValid() const override { return m_chart && m_index < m_chart->Chart().DayCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_chart ? m_chart->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_chart); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override
    {
        // The name alone: a description repeating it is said twice.
        if (!isValid() || kind != QAccessible::Name)
            return QString();
        return m_chart->Chart().DayText(m_index);
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRectF plot = m_chart->Chart().PlotArea(m_chart->rect());
        const double width = plot.width() / m_chart->Chart().DayCount();
        const QRect column(static_cast<int>(plot.left() + m_index * width), static_cast<int>(plot.top()),
                           std::max(1, static_cast<int>(width)), static_cast<int>(plot.height()));
        return column.translated(m_chart->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        const bool current = isValid() && m_chart->CurrentDay() == m_index;
        state.selected = current;
        state.focused = current && m_chart->hasFocus();
        return state;
    }

private:
    QPointer<CForecastChartWidget> m_chart;
    int m_index;
};

// The chart as a list of its days. The days' interfaces are made when first
// asked for and live as long as this one.
class CForecastChartAccessible : public QAccessibleWidget
{
public:
    explicit CForecastChartAccessible(CForecastChartWidget* chart)
        : QAccessibleWidget(chart, QAccessible::List)
    {
    }

    ~CForecastChartAccessible() override
    {
        for (const auto& [index, id] : m_days)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Chart()->Chart().DayCount(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        auto found = m_days.find(index);
        if (found == m_days.end()) {
            auto* day = new CForecastDayAccessible(Chart(), index);
            found = m_days.emplace(index, QAccessible::registerAccessibleInterface(day)).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (const auto& [index, id] : m_days) {
            if (QAccessible::accessibleInterface(id) == child)
                return index;
        }
        return -1;
    }

    QAccessibleInterface* focusChild() const override
    {
        return Chart()->hasFocus() ? child(Chart()->CurrentDay()) : nullptr;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint local = Chart()->mapFromGlobal(QPoint(x, y));
        if (!Chart()->rect().contains(local))
            return nullptr;
        return child(Chart()->Chart().DayAt(Chart()->rect(), local.x()));
    }

private:
    CForecastChartWidget* Chart() const { return static_cast<CForecastChartWidget*>(widget()); }

    mutable std::map<int, QAccessible::Id> m_days;
};

QAccessibleInterface* ChartFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("CForecastChartWidget"))
        return new CForecastChartAccessible(static_cast<CForecastChartWidget*>(object));
    return nullptr;
}

} // namespace

void InstallForecastChartAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(ChartFactory);
        return true;
    }();
    (void)installed;
}

CForecastChartWidget::CForecastChartWidget(QWidget* parent)
    : QWidget(parent)
{
    InstallForecastChartAccessibility();
    setFocusPolicy(Qt::StrongFocus);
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
    m_picture = QImage();
    m_message.clear();
    setAccessibleDescription(
        tr("Luck, Love and Money for %n days; the arrow keys move from day to day.", nullptr, m_chart.DayCount()));
    QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
    m_current = -1;
    SetCurrentDay(std::max(0, m_chart.TodayIndex()));
    update();
}

void CForecastChartWidget::Clear(const QString& message)
{
    m_chart = CForecastChart();
    m_picture = QImage();
    m_message = message;
    m_current = -1;
    setAccessibleDescription(message);
    QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
    emit CurrentDayChanged(m_current);
    update();
}

void CForecastChartWidget::SetCurrentDay(int index)
{
    if (!HasChart())
        return;
    index = std::clamp(index, 0, m_chart.DayCount() - 1);
    if (index == m_current)
        return;
    m_current = index;
    update();
    if (hasFocus() && QAccessible::isActive()) {
        if (QAccessibleInterface* day = QAccessible::queryAccessibleInterface(this)->child(index)) {
            QAccessibleEvent focus(day, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }
    emit CurrentDayChanged(m_current);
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
        if (m_picture.size() != size() * devicePixelRatioF() || m_picture.devicePixelRatio() != devicePixelRatioF())
            m_picture = Picture();
        painter.drawImage(QPointF(0, 0), m_picture);
        m_chart.DrawReadout(painter, rect(), m_current);
    } else {
        painter.fillRect(rect(), palette().window());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_message);
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void CForecastChartWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (HasChart())
        SetCurrentDay(m_chart.DayAt(rect(), event->position().x()));
    QWidget::mouseMoveEvent(event);
}

void CForecastChartWidget::keyPressEvent(QKeyEvent* event)
{
    const int last = m_chart.DayCount() - 1;
    const std::pair<int, int> moves[] = {
        {Qt::Key_Left, m_current - 1}, {Qt::Key_Right, m_current + 1}, {Qt::Key_PageUp, m_current - kWeek},
        {Qt::Key_PageDown, m_current + kWeek}, {Qt::Key_Home, 0}, {Qt::Key_End, last},
    };
    for (const auto& [key, target] : moves) {
        if (event->key() == key && HasChart() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            SetCurrentDay(target);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
