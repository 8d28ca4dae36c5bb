#pragma once

#include "ForecastChart.h"
#include "ItemListWidget.h"

// The forecast chart on screen. One day is current: the one under the mouse
// or reached with the arrow keys (Left/Right a day, Page Up/Down a week,
// Home/End the ends); its values show over the chart. For screen readers the
// chart has one child a day, named with its date and values, and the current
// day takes the accessible focus.
class CForecastChartWidget : public CItemListWidget
{
    Q_OBJECT

public:
    explicit CForecastChartWidget(QWidget* parent = nullptr);

    // A new forecast; today's day becomes current (else the first).
    void SetChart(CForecastChart chart);
    // No chart: the message stands in its place.
    void Clear(const QString& message);

    const CForecastChart& Chart() const { return m_chart; }
    bool HasChart() const { return m_chart.DayCount() > 0; }
    int CurrentDay() const { return CurrentItem(); } // -1 without a chart
    void SetCurrentDay(int index) { SetCurrentItem(index); }
    // The chart at this size, without the current day's readout, at the
    // screen's pixel ratio.
    QImage Picture() const override;

    QSize sizeHint() const override;

    int ItemCount() const override { return m_chart.DayCount(); }
    int ItemAt(const QPoint& point) const override;
    QRect ItemRect(int index) const override;
    // The name alone: a description repeating it is said twice.
    QString ItemName(int index) const override { return m_chart.DayText(index); }
    // Where the day stands among the forecast's, which a reader says after it.
    QString ItemDescription(int index) const override;

protected:
    int KeyStep(int key) const override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    CForecastChart m_chart;
    QString m_message;
};
