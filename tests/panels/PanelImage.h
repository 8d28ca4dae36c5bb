#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

#include <utility>
#include <vector>

class QWidget;

// What a panel really painted: the widget at the given size, grabbed at one
// device pixel per logical pixel.
QImage GrabAt(QWidget& widget, QSize size);

bool IsBlack(const QImage& image, int x, int y);

// Pixels on the ring `inset` pixels in from the image's edges (0 = the
// outermost pixels) whose colour is not `colour`.
int CountRingPixelsNotOfColour(const QImage& image, int inset, QColor colour);

// Pixels inside the frame (more than `inset` pixels from every edge) that are
// not black.
int CountNonBlackInside(const QImage& image, int inset);

// The smallest rectangle holding every non-black pixel inside the frame.
QRect InkBounds(const QImage& image);

// Half-open [first, last) runs of non-black pixels along row y, inside the
// frame.
using PixelRun = std::pair<int, int>;
std::vector<PixelRun> NonBlackRuns(const QImage& image, int y);
