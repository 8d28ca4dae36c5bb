/*
 * Renders a widget into an image and measures its pixels. GrabAt gives opaque RGB32, which the
 * exact comparisons with qRgb and QColor::rgb values need. InkBounds and NonBlackRuns skip the
 * image's outermost pixels, so a one-pixel frame is not taken for ink.
 */
#include "PanelImage.h"

#include <QPixmap>
#include <QWidget>

QImage GrabAt(QWidget& widget, QSize size)
{
    widget.resize(size);
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool IsBlack(const QImage& image, int x, int y)
{
    return image.pixel(x, y) == qRgb(0, 0, 0);
}

int CountRingPixelsNotOfColour(const QImage& image, int inset, QColor colour)
{
    const int left = inset;
    const int top = inset;
    const int right = image.width() - 1 - inset;
    const int bottom = image.height() - 1 - inset;
    int count = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // One test per pixel counts corners once: 400 by 24 at inset 0 has 844 ring pixels.
            const bool onRing = x == left || x == right || y == top || y == bottom;
            if (onRing && image.pixel(x, y) != colour.rgb())
                ++count;
        }
    }
    return count;
}

int CountNonBlackInside(const QImage& image, int inset)
{
    int count = 0;
    // Starts one pixel further in, leaving out the ring at this inset.
    for (int y = inset + 1; y < image.height() - inset - 1; ++y)
        for (int x = inset + 1; x < image.width() - inset - 1; ++x)
            count += IsBlack(image, x, y) ? 0 : 1;
    return count;
}

QRect InkBounds(const QImage& image)
{
    // Starts null, and stays empty when there is no ink.
    QRect bounds;
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            if (!IsBlack(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

std::vector<PixelRun> NonBlackRuns(const QImage& image, int y)
{
    std::vector<PixelRun> runs;
    int start = -1;
    for (int x = 1; x < image.width() - 1; ++x) {
        const bool lit = !IsBlack(image, x, y);
        if (lit && start < 0)
            start = x;
        if (!lit && start >= 0) {
            runs.emplace_back(start, x);
            start = -1;
        }
    }
    // Closes a run that reaches the right edge. Ends are exclusive: lit pixels 3 to 5 give (3, 6).
    if (start >= 0)
        runs.emplace_back(start, image.width() - 1);
    return runs;
}
