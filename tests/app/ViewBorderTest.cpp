#include "GlView.h"
#include "HoroscopeApp.h"
#include "HoroscopeDlg.h"

#include <QColor>
#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

struct BorderPixel
{
    const char* name;
    int x, y; // in the view; -1 counts from the right or the bottom
    QPalette::ColorRole role; // NoRole: black
};

// The view stands where the form has a black, bordered, sunken frame: a
// 1-pixel sunken edge (the palette's dark above and left, its light below
// and right), then a 1-pixel line in the black of a window frame, then the
// sky.
TEST(ViewBorder, SunkenEdgeAndABlackLineAroundTheSky)
{
    CHoroscopeApp app;
    CHoroscopeDlg window(app, [] { return QDate(2002, 12, 14); });
    window.show();
    CGlView* view = window.View();
    EXPECT_EQ(view->contentsRect(), view->rect().adjusted(2, 2, -2, -2));

    const QImage image = view->grab().toImage();
    ASSERT_EQ(image.size(), view->size()); // offscreen: one pixel a pixel
    const int middleX = image.width() / 2;
    const int middleY = image.height() / 2;
    // clang-format off
    const BorderPixel pixels[] = {
        {"edge, left", 0, middleY, QPalette::Dark},       {"edge, top", middleX, 0, QPalette::Dark},
        {"edge, right", -1, middleY, QPalette::Light},    {"edge, bottom", middleX, -1, QPalette::Light},
        {"line, left", 1, middleY, QPalette::NoRole},     {"line, top", middleX, 1, QPalette::NoRole},
        {"line, right", -2, middleY, QPalette::NoRole},   {"line, bottom", middleX, -2, QPalette::NoRole},
    };
    // clang-format on
    for (const BorderPixel& p : pixels) {
        SCOPED_TRACE(p.name);
        const int x = p.x < 0 ? image.width() + p.x : p.x;
        const int y = p.y < 0 ? image.height() + p.y : p.y;
        const QColor expected = p.role == QPalette::NoRole ? QColor(Qt::black) : view->palette().color(p.role);
        EXPECT_EQ(image.pixelColor(x, y).rgb(), expected.rgb());
    }
}

} // namespace
