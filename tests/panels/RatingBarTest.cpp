#include "RatingBar.h"

#include "PanelImage.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The bar size the main window uses; its span W = (188 - 3) - 3 = 182 pixels.
const QSize kBarSize(188, 20);
constexpr int kMidRow = 10;

// A bar has at most 100 + 100 + 100 positions to sweep through; any loop that
// runs longer than this is stuck.
constexpr int kMaxSteps = 400;

// The main window's bases and phases.
struct Tint
{
    int red, green, blue;
    double phase;
};
constexpr Tint kLuck{150, 150, 0, 0.15};
constexpr Tint kLove{150, 0, 0, 0.2};
constexpr Tint kMoney{0, 150, 0, 0.25};

// A bar showing `fill` hundredths at once: SetValue(fill) stores the target,
// the next SetValue restarts the sweep at that position.
void ShowFill(CRatingBar& bar, int fill, Tint tint = kLuck, int nextValue = 0)
{
    bar.SetBaseColor(tint.red, tint.green, tint.blue);
    bar.SetValue(fill, tint.phase);
    bar.SetValue(nextValue, tint.phase);
}

// Fill counts seen from now until the bar is idle, the current one first.
std::vector<int> SweepFills(CRatingBar& bar)
{
    std::vector<int> fills{bar.FillCount()};
    for (int n = 0; n < kMaxSteps && bar.StepAnimation(); ++n)
        fills.push_back(bar.FillCount());
    return fills;
}

// The fills where a sweep turns round, with its first and last: a sweep from
// 20 up to full, down to empty and up to 60 gives {20, 100, 0, 60}.
std::vector<int> TurningPoints(const std::vector<int>& fills)
{
    std::vector<int> points{fills.front()};
    int direction = 0;
    for (size_t k = 1; k < fills.size(); ++k) {
        const int d = fills[k] > fills[k - 1] ? 1 : (fills[k] < fills[k - 1] ? -1 : 0);
        if (d != 0 && direction != 0 && d != direction)
            points.push_back(fills[k - 1]);
        if (d != 0)
            direction = d;
    }
    if (fills.size() > 1)
        points.push_back(fills.back());
    return points;
}

TEST(RatingBar, FreshBarPaintsOnlyBlackAndItsFrame)
{
    CRatingBar bar;
    bar.SetBaseColor(kLuck.red, kLuck.green, kLuck.blue);
    const QImage image = GrabAt(bar, kBarSize);
    ASSERT_EQ(image.size(), kBarSize);
    EXPECT_EQ(CountRingPixelsNotOfColour(image, 0, Qt::white), 0);
    EXPECT_EQ(CountNonBlackInside(image, 0), 0);
    EXPECT_TRUE(bar.IsIdle());
    EXPECT_EQ(bar.FillCount(), 0);
}

TEST(RatingBar, FullBarBlockEdges)
{
    CRatingBar bar;
    ShowFill(bar, 100);
    const std::vector<PixelRun> runs = NonBlackRuns(GrabAt(bar, kBarSize), kMidRow);
    ASSERT_EQ(runs.size(), 50u);
    const std::vector<PixelRun> firstFive{{4, 6}, {7, 10}, {11, 13}, {14, 17}, {18, 21}};
    EXPECT_EQ(std::vector<PixelRun>(runs.begin(), runs.begin() + 5), firstFive);
    EXPECT_EQ(runs.back(), PixelRun(182, 185));
}

TEST(RatingBar, FillsFromTheRightInARightToLeftLanguage)
{
    CRatingBar bar;
    ShowFill(bar, 40);
    const std::vector<PixelRun> leftToRight = NonBlackRuns(GrabAt(bar, kBarSize), kMidRow);
    bar.setLayoutDirection(Qt::RightToLeft);
    const std::vector<PixelRun> rightToLeft = NonBlackRuns(GrabAt(bar, kBarSize), kMidRow);
    ASSERT_EQ(rightToLeft.size(), leftToRight.size());
    ASSERT_FALSE(leftToRight.empty());
    // Each block at the same distance from the right edge as from the left.
    for (size_t k = 0; k < leftToRight.size(); ++k) {
        const PixelRun& ltr = leftToRight[k];
        EXPECT_EQ(rightToLeft[rightToLeft.size() - 1 - k],
                  PixelRun(kBarSize.width() - ltr.second, kBarSize.width() - ltr.first));
    }
}

TEST(RatingBar, BlockCountForFill)
{
    struct Case
    {
        const char* name;
        int fill;
        size_t blocks;
    };
    // clang-format off
    const Case cases[] = {
        {"empty", 0, 0},  {"one hundredth", 1, 0}, {"two", 2, 1},   {"three", 3, 1},
        {"seven", 7, 3},  {"ninety-nine", 99, 49}, {"full", 100, 50},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRatingBar bar;
        ShowFill(bar, c.fill);
        ASSERT_EQ(bar.FillCount(), c.fill);
        EXPECT_EQ(NonBlackRuns(GrabAt(bar, kBarSize), kMidRow).size(), c.blocks);
    }
}

// Colours are those of the phase SetValue stored, before any step.
TEST(RatingBar, BlockColours)
{
    struct Case
    {
        const char* name;
        Tint tint;
        int x; // a pixel inside the block
        QColor expected;
    };
    // clang-format off
    const Case cases[] = {
        {"Luck block 2 [4,6)", kLuck, 4, QColor(255, 255, 60)},
        {"Luck block 50 [91,94)", kLuck, 92, QColor(152, 203, 212)},
        {"Love block 2 [4,6)", kLove, 5, QColor(255, 223, 55)},
        {"Money block 2 [4,6)", kMoney, 4, QColor(253, 255, 50)},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRatingBar bar;
        ShowFill(bar, 100, c.tint);
        const QImage image = GrabAt(bar, kBarSize);
        EXPECT_EQ(image.pixelColor(c.x, kMidRow), c.expected);
        EXPECT_EQ(image.pixelColor(c.x, 4), c.expected) << "top row of the block";
        EXPECT_EQ(image.pixelColor(c.x, kBarSize.height() - 4), c.expected) << "bottom row";
    }
}

// Blocks fill x from 4 to 3 + W and y from 4 to h - 3 (both exclusive), so
// two black pixels at least separate them from the frame on every side.
TEST(RatingBar, FrameIsOnePixelAndBlocksKeepClearOfIt)
{
    struct Case
    {
        const char* name;
        QSize size;
        int fill;
        QRect blocks; // inclusive pixel corners of all blocks together
    };
    // clang-format off
    const Case cases[] = {
        {"main window size, full", kBarSize, 100, QRect(QPoint(4, 4), QPoint(184, 16))},
        {"main window size, half", kBarSize, 50, QRect(QPoint(4, 4), QPoint(93, 16))},
        // W = 54: a block is 1.08 pixels, so the first twelve vanish in their gaps.
        {"small, full", QSize(60, 12), 100, QRect(QPoint(16, 4), QPoint(56, 8))},
        {"tall and wide, full", QSize(300, 31), 100, QRect(QPoint(4, 4), QPoint(296, 27))},
        {"too small for blocks", QSize(8, 8), 100, QRect()},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRatingBar bar;
        ShowFill(bar, c.fill);
        const QImage image = GrabAt(bar, c.size);
        EXPECT_EQ(CountRingPixelsNotOfColour(image, 0, Qt::white), 0);
        for (int inset = 1; inset <= 2; ++inset)
            EXPECT_EQ(CountRingPixelsNotOfColour(image, inset, Qt::black), 0) << "ring " << inset;
        EXPECT_EQ(InkBounds(image), c.blocks);
    }
}

TEST(RatingBar, SetValueLimitsTheRating)
{
    struct Case
    {
        const char* name;
        int value;
        int shown;
    };
    // clang-format off
    const Case cases[] = {
        {"above 100", 150, 100}, {"below 0", -5, 0}, {"100", 100, 100},
        {"0", 0, 0},             {"inside", 42, 42},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRatingBar bar;
        bar.SetValue(0, kLuck.phase);
        bar.SetValue(c.value, kLuck.phase);
        SweepFills(bar);
        ASSERT_TRUE(bar.IsIdle());
        EXPECT_EQ(bar.FillCount(), c.shown);
        EXPECT_EQ(bar.Target(), c.shown + 200);
    }
}

TEST(RatingBar, SweepFillsEmptiesThenGrowsToTheNewValue)
{
    struct Case
    {
        const char* name;
        int value;
        std::vector<int> turns;
    };
    // clang-format off
    const Case cases[] = {
        {"to 37", 37, {0, 100, 0, 37}},
        {"to full", 100, {0, 100, 0, 100}},
        {"to empty", 0, {0, 100, 0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRatingBar bar;
        bar.SetValue(0, kLuck.phase);
        bar.SetValue(c.value, kLuck.phase);
        EXPECT_EQ(bar.Position(), 0);
        EXPECT_EQ(TurningPoints(SweepFills(bar)), c.turns);
        EXPECT_TRUE(bar.IsIdle());
    }
}

// The sweep restarts from the rating set last, not from what is on show.
TEST(RatingBar, SetValueDuringASweepRestartsFromTheLastRating)
{
    struct Case
    {
        const char* name;
        int stepsBeforeInterrupt;
        int stageFirst, stageLast; // sweep positions of the stage interrupted
    };
    // clang-format off
    const Case cases[] = {
        {"while filling", 3, 1, 100},
        {"while emptying", 35, 101, 200},
        {"while growing", 57, 201, 279},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRatingBar bar;
        bar.SetValue(0, kLuck.phase);
        bar.SetValue(80, kLuck.phase);
        for (int n = 0; n < c.stepsBeforeInterrupt; ++n)
            ASSERT_TRUE(bar.StepAnimation());
        ASSERT_GE(bar.Position(), c.stageFirst);
        ASSERT_LE(bar.Position(), c.stageLast);
        bar.SetValue(30, kLuck.phase);
        EXPECT_EQ(bar.FillCount(), 80);
        EXPECT_EQ(NonBlackRuns(GrabAt(bar, kBarSize), kMidRow).size(), 40u);
        EXPECT_EQ(TurningPoints(SweepFills(bar)), (std::vector<int>{80, 100, 0, 30}));
    }
}

// The step is |int(sin(p * 1.8 degrees) * target * 0.03)| + 1.
TEST(RatingBar, StepSizeFollowsTheSine)
{
    struct Case
    {
        const char* name;
        int position;
        int value; // target = value + 200
        int step;
    };
    // clang-format off
    const Case cases[] = {
        {"position 0", 0, 100, 1},
        {"position 50, target 300", 50, 100, 10},
        {"position 50, target 200", 50, 0, 7},
        {"position 100", 100, 100, 1},
        {"position 100, target 200", 100, 0, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRatingBar bar;
        ShowFill(bar, c.position, kLove, c.value);
        ASSERT_EQ(bar.Position(), c.position);
        ASSERT_TRUE(bar.StepAnimation());
        EXPECT_EQ(bar.Position() - c.position, c.step);
        EXPECT_DOUBLE_EQ(bar.Phase(), kLove.phase + 0.2);
    }
}

TEST(RatingBar, StepOnIdleBarChangesNothing)
{
    CRatingBar fresh;
    EXPECT_FALSE(fresh.StepAnimation());
    EXPECT_EQ(fresh.Phase(), 0.0);
    EXPECT_EQ(fresh.Position(), 200);

    CRatingBar swept;
    swept.SetValue(0, kMoney.phase);
    swept.SetValue(40, kMoney.phase);
    const size_t steps = SweepFills(swept).size() - 1;
    ASSERT_TRUE(swept.IsIdle());
    EXPECT_NEAR(swept.Phase(), kMoney.phase + 0.2 * steps, 1e-9);
    const double phase = swept.Phase();
    const int position = swept.Position();
    EXPECT_FALSE(swept.StepAnimation());
    EXPECT_EQ(swept.Phase(), phase);
    EXPECT_EQ(swept.Position(), position);
}

// Counts the paints a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST(RatingBar, RepaintsOnlyWhenAStepMovesIt)
{
    CRatingBar bar;
    bar.resize(kBarSize);
    bar.show();
    QCoreApplication::processEvents();
    PaintCounter counter;
    bar.installEventFilter(&counter);

    ASSERT_FALSE(bar.StepAnimation());
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0) << "idle step";

    bar.SetValue(60, kLuck.phase);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0) << "SetValue";

    ASSERT_TRUE(bar.StepAnimation());
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1) << "moving step";
}

// The tooltip and a screen reader's description: the rating in words, then
// how it came about; a new value drops the old reading.
TEST(RatingBar, ReadingFollowsTheRating)
{
    CRatingBar bar;
    bar.setAccessibleName(QStringLiteral("Love"));
    bar.SetValue(12, kLove.phase);
    EXPECT_EQ(bar.toolTip(), QStringLiteral("Love: 12 of 100"));
    bar.SetReading(QStringLiteral("50 base - 38 = 12"));
    EXPECT_EQ(bar.toolTip(), QStringLiteral("Love: 12 of 100\n50 base - 38 = 12"));
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&bar);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Description), bar.toolTip());
    bar.SetValue(150, kLove.phase);
    EXPECT_EQ(bar.toolTip(), QStringLiteral("Love: 100 of 100"));
}

// While it sweeps toward a new rating the bar reads as busy (a screen reader
// is told of the rating when the sweep ends); its value is the rating.
TEST(RatingBar, ReadsAsBusyWhileItSweeps)
{
    CRatingBar bar;
    bar.setAccessibleName(QStringLiteral("Luck"));
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&bar);
    ASSERT_NE(reader, nullptr);
    EXPECT_FALSE(reader->state().busy) << "new";
    bar.SetValue(64, kLuck.phase);
    bar.SetReading(QStringLiteral("50 base + 14 = 64"));
    int steps = 0;
    while (!bar.IsIdle() && steps < kMaxSteps) {
        EXPECT_TRUE(reader->state().busy) << "step " << steps;
        bar.StepAnimation();
        ++steps;
    }
    EXPECT_FALSE(reader->state().busy);
    EXPECT_EQ(reader->valueInterface()->currentValue().toInt(), 64);
    EXPECT_EQ(reader->text(QAccessible::Description), QStringLiteral("Luck: 64 of 100\n50 base + 14 = 64"));
}

} // namespace
