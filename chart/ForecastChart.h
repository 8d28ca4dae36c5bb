#pragma once

#include "CalendarQDate.h"
#include "Forecast.h"

#include <QColor>
#include <QCoreApplication>
#include <QDate>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

// The forecast as a chart: one line per rating over the days, 0..100 up the
// side, weekdays and dates along the bottom, weekends shaded, today marked,
// each rating's best day ringed. The same drawing serves the window (onto the
// widget, at the screen's pixel ratio) and the command line (onto a QImage,
// headless). Coordinates are logical pixels; everything scales with the size,
// so that a large picture looks like a small one enlarged.
class CForecastChart
{
    Q_DECLARE_TR_FUNCTIONS(CForecastChart)

public:
    CForecastChart() = default;
    // today: the day marked "Today", when the forecast holds it.
    CForecastChart(SForecast forecast, const CCalendarDate& today);

    const SForecast& Forecast() const { return m_forecast; }
    int DayCount() const { return static_cast<int>(m_forecast.days.size()); }
    int TodayIndex() const { return m_today; } // -1: today is not among the days

    void Draw(QPainter& painter, const QRectF& bounds) const;
    // Over the chart drawn into the same bounds: one day's line, its three
    // points, and a box with its date and values (where the mouse or the
    // arrow keys are).
    void DrawReadout(QPainter& painter, const QRectF& bounds, int index) const;
    // A picture of size logical pixels at pixelRatio device pixels each.
    QImage Render(const QSize& size, qreal pixelRatio = 1.0) const;

    // Where the days and values lie for a chart drawn into bounds.
    QRectF PlotArea(const QRectF& bounds) const;
    double DayX(const QRectF& plot, int index) const; // the centre of the day's column
    static double ValueY(const QRectF& plot, double value);
    // The day whose column holds x (the nearest at either end), or -1 for none.
    int DayAt(const QRectF& bounds, double x) const;

    // "GEMINI, born 15 June 1980": the title, in full; and the lines it is
    // drawn in for a chart drawn into bounds, never cut.
    QString Title() const;
    QStringList TitleLines(const QRectF& bounds) const;

    // One day as words, for the readout and screen readers:
    // "Tuesday 16 December 2026: Luck 45, Love 12, Money 80".
    QString DayText(int index) const;

    static QColor RatingColour(ERating which);
    // A rating's line, told apart from the others by its dash pattern as
    // well as its colour (solid Luck, dashed Love, dotted Money); width in
    // pixels, 0 for a cosmetic line.
    static QPen RatingPen(ERating which, double width);

private:
    struct SLayout;
    SLayout MakeLayout(const QRectF& bounds) const;
    double LegendWidth(const SLayout& layout) const;
    void DrawLegend(QPainter& painter, const SLayout& layout) const;
    void DrawTitle(QPainter& painter, const SLayout& layout) const;
    void DrawColumns(QPainter& painter, const SLayout& layout) const;
    void DrawValueAxis(QPainter& painter, const SLayout& layout) const;
    void DrawDayAxis(QPainter& painter, const SLayout& layout) const;
    void DrawMonthNames(QPainter& painter, const SLayout& layout) const;
    void DrawLines(QPainter& painter, const SLayout& layout) const;
    void DrawBestDays(QPainter& painter, const SLayout& layout) const;
    void DrawReadoutAt(QPainter& painter, const SLayout& layout, int index) const;

    SForecast m_forecast;
    int m_today = -1;
};
