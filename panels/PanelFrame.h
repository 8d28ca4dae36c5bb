#pragma once

class QPainter;
class QRect;

// Fills the rectangle with black and draws a one-pixel white frame on its
// outermost pixels, all four edges. Both panels start their paint with it.
//
// The frame is filled as four one-pixel rectangles rather than stroked, so it
// stays on the outermost pixels whatever the pen alignment and covers whole
// logical pixels at any device pixel ratio.
void PaintFramedBackground(QPainter& painter, const QRect& rect);
