/*
 * Measures the room that controls' words take in their present font and turns the worst shortfall
 * into one growth factor for each direction. TextFitScale divides needed by present size control
 * by control; the two measuring functions tell the kinds of control apart by casts and give 0 for
 * kinds they do not measure.
 */
#include "TextFit.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>

#include <algorithm>

namespace {

// The text as drawn: an '&' marks the shortcut and takes no room.
int TextAdvance(const QWidget* control, QString text)
{
    // Only an '&' with no other after it goes: "&Save" measures as "Save", and "A && B" keeps one
    // of its two.
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return control->fontMetrics().horizontalAdvance(text);
}

} // namespace

int NeededTextWidth(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return 0;
        return TextAdvance(label, label->text()) + 2 * label->frameWidth() + 2 * label->margin() + 1;
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(control)) {
        const QStyle* style = radio->style();
        return radio->text().isEmpty() ? 0
                                       : style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio)
                                             + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio)
                                             + TextAdvance(radio, radio->text()) + 1;
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        const QStyle* style = button->style();
        // The margin is halved as an integer before it is doubled, so a margin of 5 adds 4.
        return TextAdvance(button, button->text())
               + 2
                     * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) / 2
                        + style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title().isEmpty() ? 0 : group->minimumSizeHint().width();
    return 0;
}

int NeededTextHeight(const QWidget* control)
{
    // A group box gives 0 here: its title counts for width only.
    const bool hasText = qobject_cast<const QRadioButton*>(control) || qobject_cast<const QPushButton*>(control)
                         || (qobject_cast<const QLabel*>(control) && NeededTextWidth(control) > 0);
    return hasText ? control->fontMetrics().height() : 0;
}

QSizeF TextFitScale(const QList<QWidget*>& controls)
{
    // Starting from 1 keeps the form from shrinking. Needs of 120 in a width of 100 and 90 in 60
    // give 1.5.
    double x = 1.0, y = 1.0;
    for (const QWidget* control : controls) {
        // A control without width yet is left out, as it would divide by zero.
        if (control->width() > 0)
            x = std::max(x, double(NeededTextWidth(control)) / control->width());
        if (control->height() > 0)
            y = std::max(y, double(NeededTextHeight(control)) / control->height());
    }
    return {x, y};
}
