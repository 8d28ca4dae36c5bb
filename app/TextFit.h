#pragma once

#include <QList>
#include <QSizeF>

class QWidget;

// Room the words of a control need, so that a longer language or a larger
// font does not cut them: labels, radio buttons, push buttons and group-box
// titles; 0 for other controls (pictures, fields, sliders).
int NeededTextWidth(const QWidget* control);
int NeededTextHeight(const QWidget* control);

// How much wider and taller a fixed form must grow for every control's words
// to fit: 1 in each direction where all fit already.
QSizeF TextFitScale(const QList<QWidget*>& controls);
