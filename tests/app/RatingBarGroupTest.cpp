#include "RatingBarGroup.h"
#include "RatingBar.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// How often a reader was told: each time the notice starts showing.
class ShowCounter : public QObject
{
public:
    int shows = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return QObject::eventFilter(watched, event);
    }
};

// The three bars and the notice in a shown window of their own, as the main
// window hands them over.
class RatingBarGroupTest : public ::testing::Test
{
protected:
    RatingBarGroupTest()
    {
        m_window.show();
        m_notice->installEventFilter(&m_told);
    }

    bool AnyBarMoves() const { return !m_luck->IsIdle() || !m_love->IsIdle() || !m_money->IsIdle(); }

    QWidget m_window;
    CRatingBar* m_luck = new CRatingBar(&m_window);
    CRatingBar* m_love = new CRatingBar(&m_window);
    CRatingBar* m_money = new CRatingBar(&m_window);
    QWidget* m_notice = new QWidget(&m_window);
    CRatingBarGroup m_group{*m_luck, *m_love, *m_money, *m_notice};
    ShowCounter m_told;
};

// Each new reading sweeps the bars from where the last one left them; only
// when the last bar settles is a reader told, once, the three ratings by
// name, and the ticks that follow tell nothing more.
TEST_F(RatingBarGroupTest, TellsTheFinalThreeOnceWhenTheLastBarSettles)
{
    struct Case
    {
        int luck, love, money;
    };
    const Case cases[] = {{5, 60, 100}, {100, 0, 40}, {33, 33, 33}, {0, 0, 0}, {90, 10, 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.luck << ", " << c.love << ", " << c.money);
        SReading reading;
        reading.ratings.luck = c.luck;
        reading.ratings.love = c.love;
        reading.ratings.money = c.money;
        m_told.shows = 0;
        m_group.ShowRatings(reading);
        ASSERT_TRUE(AnyBarMoves());
        int ticks = 0;
        while (m_group.StepRatingBars()) {
            ASSERT_LT(++ticks, 1000);
            EXPECT_EQ(m_told.shows, AnyBarMoves() ? 0 : 1);
        }
        EXPECT_GT(ticks, 1); // a sweep, not a jump
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(m_group.StepRatingBars());
        EXPECT_EQ(m_told.shows, 1);
        EXPECT_TRUE(m_notice->isVisible());
        EXPECT_EQ(m_luck->Rating(), c.luck);
        EXPECT_EQ(m_love->Rating(), c.love);
        EXPECT_EQ(m_money->Rating(), c.money);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(m_notice);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->role(), QAccessible::Notification);
        EXPECT_EQ(reader->text(QAccessible::Name),
                  QStringLiteral("Luck %1, Love %2, Money %3.").arg(c.luck).arg(c.love).arg(c.money));
    }
}

} // namespace
