#include "DatePanel.h"

#include "PanelImage.h"

#include <QFontInfo>
#include <QLocale>
#include <QPalette>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const QSize kPanelSize(400, 24);
const QDate kSunday(2003, 1, 5);
const QDate kMonday(2002, 12, 2);

// The panel's text starts this far in from its left edge.
constexpr int kIndentPx = 5;
// Ink is not centred exactly on the line box: descenders and the cap height
// leave the drawn rows up to this many pixels off the panel's middle.
constexpr int kCentreTolerancePx = 3;
// A line cut at the frame may end in the gap between two letters.
constexpr int kLetterGapPx = 3;

// Restores the default locale when a test that changes it ends.
struct DefaultLocaleGuard
{
    QLocale saved;
    ~DefaultLocaleGuard() { QLocale::setDefault(saved); }
};

CDatePanel::Clock FixedClock(QDate date)
{
    return [date] { return date; };
}

TEST(DatePanel, DateTextIsEnglishWhateverTheLocale)
{
    struct Case
    {
        const char* name;
        QLocale locale;
        QDate date;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        {"C, Sunday", QLocale::c(), kSunday, "Todays date: Sunday January 05, 2003"},
        {"C, Monday", QLocale::c(), kMonday, "Todays date: Monday December 02, 2002"},
        {"German, Sunday", QLocale(QLocale::German), kSunday, "Todays date: Sunday January 05, 2003"},
        {"German, Monday", QLocale(QLocale::German), kMonday, "Todays date: Monday December 02, 2002"},
        {"French, Monday", QLocale(QLocale::French), kMonday, "Todays date: Monday December 02, 2002"},
    };
    // clang-format on
    DefaultLocaleGuard guard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLocale::setDefault(c.locale);
        EXPECT_EQ(CDatePanel::DateText(c.date).toStdString(), c.expected);
    }
}

TEST(DatePanel, TextFontIsASixteenPixelBoldItalicSerif)
{
    const QFontInfo info(CDatePanel::TextFont());
    EXPECT_EQ(info.pixelSize(), 16);
    EXPECT_TRUE(info.bold());
    EXPECT_TRUE(info.italic());
    // Fontconfig names a family installed twice with its foundry: "Nimbus Roman [urw]".
    const QString family = info.family().section(QLatin1String(" ["), 0, 0);
    const QStringList serifs{"Times New Roman", "Liberation Serif", "Nimbus Roman", "Tinos", "DejaVu Serif"};
    EXPECT_TRUE(serifs.contains(family)) << info.family().toStdString();
}

TEST(DatePanel, FrameIsOnePixelOnAllFourEdges)
{
    struct Case
    {
        const char* name;
        QSize size;
    };
    // clang-format off
    const Case cases[] = {
        {"main window size", kPanelSize},
        {"text longer than the panel", QSize(120, 24)},
        {"lower than the text", QSize(200, 10)},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDatePanel panel;
        panel.SetClock(FixedClock(kSunday));
        const QImage image = GrabAt(panel, c.size);
        ASSERT_EQ(image.size(), c.size);
        EXPECT_EQ(CountRingPixelsNotOfColour(image, 0, Qt::white), 0);
        // Nothing but black between the left frame and the indented text.
        for (int y = 1; y < c.size.height() - 1; ++y)
            for (int x = 1; x < kIndentPx; ++x)
                EXPECT_TRUE(IsBlack(image, x, y)) << "x " << x << " y " << y;
    }
}

TEST(DatePanel, TextIsDrawnIndentedAndCentred)
{
    CDatePanel panel;
    panel.SetClock(FixedClock(kSunday));
    const QImage image = GrabAt(panel, kPanelSize);
    const QRect ink = InkBounds(image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), kIndentPx);
    EXPECT_LT(ink.right(), kPanelSize.width() - 1) << "fits without touching the frame";
    const int above = ink.top();
    const int below = kPanelSize.height() - 1 - ink.bottom();
    EXPECT_LE(std::abs(above - below), 2 * kCentreTolerancePx);
}

TEST(DatePanel, ReadsTheClockAtEachPaint)
{
    CDatePanel panel;
    QDate today = kSunday;
    int reads = 0;
    panel.SetClock([&] {
        ++reads;
        return today;
    });
    const QImage sunday = GrabAt(panel, kPanelSize);
    EXPECT_EQ(reads, 1);
    today = kMonday;
    const QImage monday = GrabAt(panel, kPanelSize);
    EXPECT_EQ(reads, 2);
    EXPECT_NE(sunday, monday);
    EXPECT_EQ(GrabAt(panel, kPanelSize), monday) << "same day, same pixels";
}

TEST(DatePanel, LongTextIsCutNotWrapped)
{
    CDatePanel narrow;
    narrow.SetClock(FixedClock(kMonday));
    const QImage cut = GrabAt(narrow, QSize(120, 24));
    const QRect ink = InkBounds(cut);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.right(), 118 - kLetterGapPx) << "text runs up to the frame at x = 119";

    CDatePanel wide;
    wide.SetClock(FixedClock(kMonday));
    const QRect wideInk = InkBounds(GrabAt(wide, kPanelSize));
    EXPECT_EQ(ink.top(), wideInk.top()) << "still one line";
    EXPECT_EQ(ink.bottom(), wideInk.bottom()) << "still one line";
}

// A panel narrower than its indent, or than anything at all, draws nothing
// outside its own rectangle.
TEST(DatePanel, NarrowPanelPaintsOnlyInsideItsRect)
{
    struct Case
    {
        const char* name;
        QSize size;
    };
    // clang-format off
    const Case cases[] = {
        {"one pixel", QSize(1, 1)}, {"narrower than the indent", QSize(4, 24)},
        {"just the indent", QSize(7, 24)}, {"a few letters", QSize(40, 24)},
    };
    // clang-format on
    const QPoint offset(10, 6);
    const QColor backdrop(255, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget parent;
        parent.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, backdrop);
        parent.setPalette(palette);
        CDatePanel panel(&parent);
        panel.SetClock(FixedClock(kSunday));
        panel.setGeometry(QRect(offset, c.size));
        const QImage image = GrabAt(parent, QSize(80, 40));
        const QRect inside(offset, c.size);
        int outsideChanged = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!inside.contains(x, y) && image.pixelColor(x, y) != backdrop)
                    ++outsideChanged;
        EXPECT_EQ(outsideChanged, 0);
        EXPECT_EQ(image.pixelColor(offset), QColor(Qt::white)) << "the panel did paint";
    }
}

} // namespace
