#pragma once

#include "ForecastChart.h"

#include <QWidget>

// The forecast chart on screen. One day is current: the one under the mouse
// or reached with the arrow keys (Left/Right a day, Page Up/Down a week,
// Home/End the ends); its values show over the chart. For screen readers the
// chart has one child a day, named with its date and values, and the current
// day takes the accessible focus.
class CForecastChartWidget : public QWidget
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
    int CurrentDay() const { return m_current; } // -1 without a chart
    void SetCurrentDay(int index);
    // The chart at this size, without the current day's readout, at the
    // screen's pixel ratio.
    QImage Picture() const;

    QSize sizeHint() const override;

signals:
    void CurrentDayChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CForecastChart m_chart;
    QImage m_picture; // the chart as last drawn, at the screen's pixel ratio
    QString m_message;
    int m_current = -1;
};

// Makes the accessible interfaces of CForecastChartWidget known to Qt;
// idempotent.
void InstallForecastChartAccessibility();
