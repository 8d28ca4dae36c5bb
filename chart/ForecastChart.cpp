#include "ForecastChart.h"

#include "ChartSize.h"
#include "HumanText.h"
#include "LocaleDates.h"
#include "PictureImage.h"

#include "SkyWords.h"
#include "ZodiacSigns.h"

#include <QCoreApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <utility>

namespace {

// Sizes in logical pixels for a chart of the reference size; a chart of
// another size scales them by its own factor.
constexpr double kReferenceWidth = kDefaultChartWidth;
constexpr double kReferenceHeight = kDefaultChartHeight;
constexpr double kMinScale = 0.6;
constexpr double kMaxScale = 4.0;
constexpr double kPad = 10;
constexpr double kTitleHeight = 24;
constexpr double kTodayStrip = 16; // the "Today" label above the plot
constexpr double kValueAxisWidth = 30;
constexpr double kTick = 4;
constexpr double kRowHeight = 14; // one row of day labels
constexpr int kDayAxisRows = 3; // weekday, day of the month, month
constexpr double kLabelPixels = 11;
constexpr double kTitlePixels = 14;
constexpr double kLineWidth = 2;
// Below this column width the lines are hairlines, one device pixel wide:
// clearer where the days crowd, and Qt strokes a year of them in a fraction
// of the time wide lines take (about 1 ms instead of 20 or more).
constexpr double kWideLinesFrom = 6;
constexpr double kDayDotRadius = 2.2;
constexpr double kDayDotsFrom = 10; // column width from which each day gets a dot
constexpr double kWeekendsFrom = 4; // column width from which weekends are shaded
constexpr double kBestRadius = 5;
// The legend's pieces: a rating's line long enough to show its dashes, the
// gap before its name, the space after it.
constexpr double kLegendSwatch = 28, kLegendGap = 6, kLegendSpacing = 14;
constexpr double kHighlightRadius = 3.5;
constexpr int kValueStep = 25;

// Neutral greys only, so that every coloured pixel belongs to a rating.
const QColor kBackground(24, 24, 24);
const QColor kPlotBackground(14, 14, 14);
const QColor kWeekend(30, 30, 30);
const QColor kTodayBand(62, 62, 62);
const QColor kGrid(52, 52, 52);
const QColor kMonthLine(84, 84, 84);
const QColor kText(200, 200, 200);
const QColor kStrongText(240, 240, 240);
const QColor kReadoutBackground(40, 40, 40, 235);
const QColor kReadoutBorder(120, 120, 120);

// The hues of the rating bars' base colours, (150, 150, 0), (150, 0, 0) and
// (0, 150, 0), made light enough to read on the dark plot.
constexpr int kLuckHue = 60;
constexpr int kLoveHue = 0;
constexpr int kMoneyHue = 120;
constexpr int kLineSaturation = 190;
constexpr int kLineValue = 245;

QString FirstLetters(int dayOfWeek, int count)
{
    QString name = ReadingLocale().dayName(dayOfWeek, QLocale::ShortFormat);
    name.remove(QLatin1Char('.'));
    return name.left(count);
}

// "Mo", "Di", "пн": the fewest first letters (two at least) of the locale's
// short weekday names that tell the seven days apart, as Portuguese needs
// three ("seg", "ter", "qua", "qui"); where every day starts with the same
// two letters (Arabic's article, "ال"), the locale's own one-letter form
// ("ن", "ث").
QString DayInitials(int dayOfWeek)
{
    const auto distinct = [](int count) {
        QStringList seen;
        for (int day = 1; day <= 7; ++day) {
            const QString letters = FirstLetters(day, count);
            if (seen.contains(letters))
                return false;
            seen << letters;
        }
        return true;
    };
    bool allAlike = true;
    for (int other = 2; other <= 7 && allAlike; ++other)
        allAlike = FirstLetters(other, 2) == FirstLetters(1, 2);
    if (allAlike)
        return ReadingLocale().dayName(dayOfWeek, QLocale::NarrowFormat);
    for (int count = 2; count < 8; ++count) {
        if (distinct(count))
            return FirstLetters(dayOfWeek, count);
    }
    return FirstLetters(dayOfWeek, 8);
}

QString Name(int sign)
{
    return TranslatedSignName(sign);
}

QString Name(ERating which)
{
    return TranslatedRatingName(which);
}

// "Luck 40": a rating's name and its value on a day, in the reader's digits.
QString RatingValue(const SForecastDay& day, ERating which)
{
    return FilledSentence(CForecastChart::tr("%1 %2"), {Name(which), ReadingNumber(RatingOf(day.ratings, which))});
}

} // namespace

struct CForecastChart::SLayout
{
    QRectF bounds;
    QRectF plot;
    double scale = 1.0;
    double slot = 0.0; // width of one day's column
    QFont label;
    QFont title;
    // The title's lines; the legend beside the first, or on a row of its
    // own under the title when the two do not fit side by side.
    QStringList titleLines;
    bool legendBelow = false;
    double legendWidth = 0.0;
};

CForecastChart::CForecastChart(SForecast forecast, const CCalendarDate& today)
    : m_forecast(std::move(forecast))
{
    for (int i = 0; i < DayCount(); ++i) {
        if (m_forecast.days[i].day.GetDayNumber() == today.GetDayNumber())
            m_today = i;
    }
}

QColor CForecastChart::RatingColour(ERating which)
{
    const int hue = which == ERating::Luck ? kLuckHue : which == ERating::Love ? kLoveHue : kMoneyHue;
    return QColor::fromHsv(hue, kLineSaturation, kLineValue);
}

QPen CForecastChart::RatingPen(ERating which, double width)
{
    const Qt::PenStyle style = which == ERating::Luck   ? Qt::SolidLine
                               : which == ERating::Love ? Qt::DashLine
                                                        : Qt::DotLine;
    // Flat caps: round ones would close the gaps of a wide dotted line.
    return QPen(RatingColour(which), width, style, style == Qt::SolidLine ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin);
}

CForecastChart::SLayout CForecastChart::MakeLayout(const QRectF& bounds) const
{
    SLayout layout;
    layout.bounds = bounds;
    layout.scale = std::clamp(std::min(bounds.width() / kReferenceWidth, bounds.height() / kReferenceHeight), kMinScale,
                              kMaxScale);
    const double s = layout.scale;
    layout.label = PictureFont(kLabelPixels * s);
    layout.title = PictureFont(kTitlePixels * s, true);
    // A title that does not fit beside the legend never loses its date: the
    // legend moves under it, and a title wider than the chart wraps.
    layout.legendWidth = LegendWidth(layout);
    int titleRows = 1;
    if (!m_forecast.days.empty()) {
        const double width = std::max(1.0, bounds.width() - 2 * kPad * s);
        const QFontMetricsF metrics(layout.title);
        layout.legendBelow = metrics.horizontalAdvance(Title()) > width - layout.legendWidth - kPad * s;
        if (layout.legendBelow) {
            QTextLayout text(Title(), layout.title);
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            text.setTextOption(option);
            text.beginLayout();
            for (QTextLine line = text.createLine(); line.isValid(); line = text.createLine()) {
                line.setLineWidth(width);
                layout.titleLines.append(Title().mid(line.textStart(), line.textLength()).trimmed());
            }
            text.endLayout();
        } else {
            layout.titleLines.append(Title());
        }
        titleRows = static_cast<int>(layout.titleLines.size()) + (layout.legendBelow ? 1 : 0);
    }
    layout.plot = QRectF(
        QPointF(bounds.left() + (kPad + kValueAxisWidth) * s,
                bounds.top() + (kPad + titleRows * kTitleHeight + kTodayStrip) * s),
        QPointF(bounds.right() - 2 * kPad * s, bounds.bottom() - (kPad + kTick + kDayAxisRows * kRowHeight) * s));
    layout.slot = DayCount() > 0 ? layout.plot.width() / DayCount() : 0.0;
    return layout;
}

QString CForecastChart::Title() const
{
    return FilledSentence(tr("%1, born %2"), {Name(m_forecast.sign), LongDate(DateOf(m_forecast.birth))});
}

QStringList CForecastChart::TitleLines(const QRectF& bounds) const
{
    return MakeLayout(bounds).titleLines;
}

double CForecastChart::LegendWidth(const SLayout& layout) const
{
    const double s = layout.scale;
    const QFontMetricsF metrics(layout.label);
    double width = 2 * kBestRadius * s + kLegendGap * s + metrics.horizontalAdvance(tr("best day"));
    for (ERating which : kRatings)
        width += (kLegendSwatch + kLegendGap + kLegendSpacing) * s + metrics.horizontalAdvance(Name(which));
    return width;
}

QRectF CForecastChart::PlotArea(const QRectF& bounds) const
{
    return MakeLayout(bounds).plot;
}

double CForecastChart::DayX(const QRectF& plot, int index) const
{
    return plot.left() + (index + 0.5) * plot.width() / std::max(1, DayCount());
}

double CForecastChart::ValueY(const QRectF& plot, double value)
{
    return plot.bottom() - value / 100.0 * plot.height();
}

int CForecastChart::DayAt(const QRectF& bounds, double x) const
{
    const QRectF plot = PlotArea(bounds);
    if (DayCount() == 0 || plot.width() <= 0)
        return -1;
    const int index = static_cast<int>((x - plot.left()) / plot.width() * DayCount());
    return std::clamp(index, 0, DayCount() - 1);
}

QString CForecastChart::DayText(int index) const
{
    const SForecastDay& day = m_forecast.days.at(index);
    QString text = LongDateWithWeekday(DateOf(day.day));
    if (index == m_today)
        text = FilledSentence(tr("%1 (today)"), {text});
    QStringList values;
    for (ERating which : kRatings) {
        QString value = RatingValue(day, which);
        if (BestDay(m_forecast, which) == index)
            value = FilledSentence(tr("%1 (best)"), {value});
        values << value;
    }
    return FilledSentence(tr("%1: %2"), {text, values.join(tr(", "))});
}

QImage CForecastChart::Render(const QSize& size, qreal pixelRatio) const
{
    return RenderPicture(*this, size, pixelRatio, kBackground);
}

void CForecastChart::Draw(QPainter& painter, const QRectF& bounds) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const SLayout layout = MakeLayout(bounds);
    painter.fillRect(bounds, kBackground);
    DrawLegend(painter, layout);
    DrawTitle(painter, layout);
    if (layout.plot.width() >= 1 && layout.plot.height() >= 1 && DayCount() > 0) {
        painter.fillRect(layout.plot, kPlotBackground);
        DrawColumns(painter, layout);
        DrawValueAxis(painter, layout);
        DrawDayAxis(painter, layout);
        DrawMonthNames(painter, layout);
        DrawLines(painter, layout);
        DrawBestDays(painter, layout);
    }
    painter.restore();
}

void CForecastChart::DrawReadout(QPainter& painter, const QRectF& bounds, int index) const
{
    const SLayout layout = MakeLayout(bounds);
    if (index < 0 || index >= DayCount() || layout.plot.width() < 1 || layout.plot.height() < 1)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawReadoutAt(painter, layout, index);
    painter.restore();
}

// "GEMINI, born 15 June 1980" on the left of the legend, or in rows of its
// own above it.
void CForecastChart::DrawTitle(QPainter& painter, const SLayout& layout) const
{
    const double s = layout.scale;
    painter.setFont(layout.title);
    painter.setPen(kStrongText);
    for (int i = 0; i < layout.titleLines.size(); ++i) {
        const QRectF row(layout.bounds.left() + kPad * s, layout.bounds.top() + (kPad + i * kTitleHeight) * s,
                         layout.bounds.width() - 2 * kPad * s, kTitleHeight * s);
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, layout.titleLines[i]);
    }
}

// Right-aligned: a short line in each rating's colour and its name, then the
// ring that marks a best day.
void CForecastChart::DrawLegend(QPainter& painter, const SLayout& layout) const
{
    const double s = layout.scale;
    const QFontMetricsF metrics(layout.label);
    const double swatch = kLegendSwatch * s, gap = kLegendGap * s, spacing = kLegendSpacing * s;
    const QString best = tr("best day");
    const double row = layout.legendBelow ? layout.titleLines.size() : 0;
    const double y = layout.bounds.top() + (kPad + (row + 0.5) * kTitleHeight) * s;
    double x = layout.bounds.right() - kPad * s - layout.legendWidth;
    painter.setFont(layout.label);
    for (ERating which : kRatings) {
        painter.setPen(RatingPen(which, kLineWidth * s));
        painter.drawLine(QPointF(x, y), QPointF(x + swatch, y));
        x += swatch + gap;
        painter.setPen(kText);
        const double advance = metrics.horizontalAdvance(Name(which));
        painter.drawText(QRectF(x, y - kRowHeight * s / 2, advance + 1, kRowHeight * s),
                         Qt::AlignLeft | Qt::AlignVCenter, Name(which));
        x += advance + spacing;
    }
    painter.setPen(QPen(kStrongText, 1.5 * s));
    painter.setBrush(kText);
    painter.drawEllipse(QPointF(x + kBestRadius * s, y), kBestRadius * s, kBestRadius * s);
    painter.setBrush(Qt::NoBrush);
    x += 2 * kBestRadius * s + gap;
    painter.setPen(kText);
    painter.drawText(QRectF(x, y - kRowHeight * s / 2, metrics.horizontalAdvance(best) + 1, kRowHeight * s),
                     Qt::AlignLeft | Qt::AlignVCenter, best);
}

// Weekends shaded where a column is wide enough to see, today's column lit
// and labelled above the plot.
void CForecastChart::DrawColumns(QPainter& painter, const SLayout& layout) const
{
    const QRectF& plot = layout.plot;
    const double width = std::max(layout.slot, 2 * layout.scale);
    const auto column = [&](int i) { return QRectF(DayX(plot, i) - width / 2, plot.top(), width, plot.height()); };
    // Blended edges would show a seam between Saturday and Sunday. The
    // weekend is the locale's: the days that are not its working days.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QList<Qt::DayOfWeek> workdays = ReadingLocale().weekdays();
    for (int i = 0; i < DayCount() && layout.slot >= kWeekendsFrom * layout.scale; ++i) {
        if (!workdays.contains(Qt::DayOfWeek(DateOf(m_forecast.days[i].day).dayOfWeek())))
            painter.fillRect(column(i), kWeekend);
    }
    if (m_today >= 0)
        painter.fillRect(column(m_today), kTodayBand);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_today < 0)
        return;
    const double s = layout.scale;
    const QString today = tr("Today");
    const double textWidth = QFontMetricsF(layout.label).horizontalAdvance(today) + 2;
    const double left = std::clamp(DayX(plot, m_today) - textWidth / 2, plot.left(), plot.right() - textWidth);
    painter.setFont(layout.label);
    painter.setPen(kStrongText);
    painter.drawText(QRectF(left, plot.top() - kTodayStrip * s, textWidth, kTodayStrip * s), Qt::AlignCenter, today);
}

// 0 to 100 in steps of 25: grid lines across the plot, numbers beside it.
void CForecastChart::DrawValueAxis(QPainter& painter, const SLayout& layout) const
{
    const double s = layout.scale;
    const QRectF& plot = layout.plot;
    painter.setFont(layout.label);
    for (int value = 0; value <= 100; value += kValueStep) {
        const double y = ValueY(plot, value);
        painter.setPen(QPen(value == 0 ? kMonthLine : kGrid, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(kText);
        painter.drawText(QRectF(layout.bounds.left(), y - kRowHeight * s / 2,
                                plot.left() - 5 * s - layout.bounds.left(), kRowHeight * s),
                         Qt::AlignRight | Qt::AlignVCenter, ReadingNumber(value));
    }
}

// Weekday and day of the month under each day when the columns are wide
// enough, under each Monday when a week is, else none. Today's in bold.
void CForecastChart::DrawDayAxis(QPainter& painter, const SLayout& layout) const
{
    const double s = layout.scale;
    const QRectF& plot = layout.plot;
    const QFontMetricsF metrics(layout.label);
    // The day numbers under each day when they fit; the weekday letters too
    // when theirs fit (three of them, in Portuguese, need a little more room,
    // and then stand under each week's first day only); else both under each
    // week's first day, or none.
    double widestInitials = 0;
    for (int weekday = Qt::Monday; weekday <= Qt::Sunday; ++weekday)
        widestInitials = std::max(widestInitials, metrics.horizontalAdvance(DayInitials(weekday)));
    const double numberWidth = metrics.horizontalAdvance(ReadingNumber(30)) + 4 * s;
    const double initialsWidth = widestInitials + 2 * s;
    const double labelWidth = std::max(numberWidth, initialsWidth);
    const bool everyDay = layout.slot >= numberWidth;
    const bool initialsEveryDay = everyDay && layout.slot >= initialsWidth;
    const int firstDay = ReadingLocale().firstDayOfWeek(); // a week's label stands on its first day
    if (!everyDay && 7 * layout.slot < labelWidth)
        return;
    QFont bold = layout.label;
    bold.setBold(true);
    for (int i = 0; i < DayCount(); ++i) {
        const QDate date = DateOf(m_forecast.days[i].day);
        const bool weekStart = date.dayOfWeek() == firstDay;
        if (!everyDay && !weekStart)
            continue;
        const double x = DayX(plot, i);
        painter.setPen(QPen(kMonthLine, 1));
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + kTick * s));
        painter.setFont(i == m_today ? bold : layout.label);
        painter.setPen(i == m_today ? kStrongText : kText);
        const double width = std::max(labelWidth, layout.slot);
        const double top = plot.bottom() + kTick * s;
        if (initialsEveryDay || weekStart)
            painter.drawText(QRectF(x - width / 2, top, width, kRowHeight * s), Qt::AlignCenter,
                             DayInitials(date.dayOfWeek()));
        painter.drawText(QRectF(x - width / 2, top + kRowHeight * s, width, kRowHeight * s), Qt::AlignCenter,
                         ReadingNumber(date.day()));
    }
}

// The month's name from its first day shown, as long as it fits before the
// next month; a line where each new month begins.
void CForecastChart::DrawMonthNames(QPainter& painter, const SLayout& layout) const
{
    const double s = layout.scale;
    const QRectF& plot = layout.plot;
    const QFontMetricsF metrics(layout.label);
    const double top = plot.bottom() + (kTick + 2 * kRowHeight) * s;
    painter.setFont(layout.label);
    for (int i = 0; i < DayCount(); ++i) {
        const QDate date = DateOf(m_forecast.days[i].day);
        if (i > 0 && date.day() != 1)
            continue;
        const double left = plot.left() + i * layout.slot;
        if (i > 0) {
            painter.setPen(QPen(kMonthLine, 1));
            painter.drawLine(QPointF(left, plot.top()), QPointF(left, top + kRowHeight * s));
        }
        const int next = std::min(DayCount(), i + date.daysInMonth() - date.day() + 1);
        const double room = (next - i) * layout.slot - 4 * s;
        // The month standing alone ("январь", not the "января" of a date).
        const QLocale locale = ReadingLocale();
        const QString year = locale.toString(date, QStringLiteral("yyyy"));
        const QString longName = locale.standaloneMonthName(date.month(), QLocale::LongFormat);
        const QString shortName = locale.standaloneMonthName(date.month(), QLocale::ShortFormat);
        const auto withYear = [&](const QString& month) {
            return FilledSentence(
                QCoreApplication::translate("ForecastChart", "%1 %2",
                                            "a month's name (%1) and its year (%2) over the chart's days"),
                {month, year});
        };
        for (const QString& name : {withYear(longName), withYear(shortName), shortName}) {
            if (metrics.horizontalAdvance(name) <= room) {
                painter.setPen(kText);
                painter.drawText(QRectF(left + 3 * s, top, room, kRowHeight * s), Qt::AlignLeft | Qt::AlignVCenter,
                                 name);
                break;
            }
        }
    }
}

// Wide lines go one segment at a time: Qt strokes a long wide path several
// times slower than its pieces, whose round caps join them all the same.
void CForecastChart::DrawLines(QPainter& painter, const SLayout& layout) const
{
    const double s = layout.scale;
    const bool dots = layout.slot >= kDayDotsFrom * s || DayCount() == 1;
    const bool wide = layout.slot >= kWideLinesFrom * s;
    QPolygonF points(DayCount());
    for (ERating which : kRatings) {
        for (int i = 0; i < DayCount(); ++i)
            points[i] = QPointF(DayX(layout.plot, i), ValueY(layout.plot, RatingOf(m_forecast.days[i].ratings, which)));
        const QColor colour = RatingColour(which);
        QPen pen = RatingPen(which, wide ? kLineWidth * s : 0);
        painter.setPen(pen);
        if (wide) {
            // The pattern runs on from one segment into the next. A solid
            // pen stays solid: given an offset, Qt takes it for a dash
            // pattern, an empty one, and draws nothing.
            const bool dashed = pen.style() != Qt::SolidLine;
            double run = 0;
            for (int i = 1; i < DayCount(); ++i) {
                if (dashed) {
                    pen.setDashOffset(run / pen.widthF());
                    painter.setPen(pen);
                }
                painter.drawLine(points[i - 1], points[i]);
                run += QLineF(points[i - 1], points[i]).length();
            }
        } else {
            painter.drawPolyline(points);
        }
        if (!dots)
            continue;
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        for (const QPointF& point : points)
            painter.drawEllipse(point, kDayDotRadius * s, kDayDotRadius * s);
        painter.setBrush(Qt::NoBrush);
    }
}

// Each rating's highest day: a disc of its colour ringed in white.
void CForecastChart::DrawBestDays(QPainter& painter, const SLayout& layout) const
{
    const double s = layout.scale;
    for (ERating which : kRatings) {
        const int best = BestDay(m_forecast, which);
        const QPointF centre(DayX(layout.plot, best),
                             ValueY(layout.plot, RatingOf(m_forecast.days[best].ratings, which)));
        painter.setPen(QPen(kStrongText, 1.5 * s));
        painter.setBrush(RatingColour(which));
        painter.drawEllipse(centre, kBestRadius * s, kBestRadius * s);
    }
    painter.setBrush(Qt::NoBrush);
}

// The box goes beside the day's line on whichever side has room.
void CForecastChart::DrawReadoutAt(QPainter& painter, const SLayout& layout, int index) const
{
    const double s = layout.scale;
    const QRectF& plot = layout.plot;
    const SForecastDay& day = m_forecast.days[index];
    const double x = DayX(plot, index);
    painter.setPen(QPen(QColor(255, 255, 255, 170), 1.5 * s));
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    for (ERating which : kRatings) {
        painter.setPen(QPen(kStrongText, 1.5 * s));
        painter.setBrush(RatingColour(which));
        painter.drawEllipse(QPointF(x, ValueY(plot, RatingOf(day.ratings, which))), kHighlightRadius * s,
                            kHighlightRadius * s);
    }
    QFont bold = layout.label;
    bold.setBold(true);
    const QFontMetricsF metrics(layout.label);
    const QString date = ShortDateWithWeekday(DateOf(day.day));
    QStringList parts;
    for (ERating which : kRatings)
        parts << RatingValue(day, which);
    const double spacing = 10 * s;
    double valuesWidth = spacing * (parts.size() - 1);
    for (const QString& part : parts)
        valuesWidth += metrics.horizontalAdvance(part);
    const double width = std::max(QFontMetricsF(bold).horizontalAdvance(date), valuesWidth) + 16 * s;
    const double height = 2 * kRowHeight * s + 10 * s;
    double left = x + 10 * s;
    if (left + width > plot.right())
        left = std::max(plot.left(), x - 10 * s - width);
    const QRectF box(left, plot.top() + 6 * s, width, height);
    painter.setPen(QPen(kReadoutBorder, 1));
    painter.setBrush(kReadoutBackground);
    painter.drawRoundedRect(box, 4 * s, 4 * s);
    painter.setBrush(Qt::NoBrush);
    // The box's words read in their own direction: an Arabic date stands at
    // the box's right edge and the values run from the right, Luck first,
    // all inside the box.
    const bool rightToLeft = parts.front().isRightToLeft();
    const Qt::Alignment leading = Qt::AlignAbsolute | Qt::AlignVCenter | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    const QRectF inner = box.adjusted(8 * s, 5 * s, -8 * s, -5 * s);
    painter.setFont(bold);
    painter.setPen(kStrongText);
    painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), kRowHeight * s), leading, date);
    painter.setFont(layout.label);
    double textX = rightToLeft ? inner.right() : inner.left();
    for (int i = 0; i < parts.size(); ++i) {
        const double partWidth = metrics.horizontalAdvance(parts[i]);
        painter.setPen(RatingColour(kRatings[i]));
        painter.drawText(
            QRectF(rightToLeft ? textX - partWidth : textX, inner.top() + kRowHeight * s, partWidth, kRowHeight * s),
            leading, parts[i]);
        textX += rightToLeft ? -(partWidth + spacing) : partWidth + spacing;
    }
}
