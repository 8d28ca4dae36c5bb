#include "RatingBarGroup.h"
#include "RatingBar.h"
#include "ShowCounter.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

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
    CShowCounter m_told;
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
    QLocale::setDefault(QLocale::c());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.luck << ", " << c.love << ", " << c.money);
        SReading reading;
        reading.ratings.luck = c.luck;
        reading.ratings.love = c.love;
        reading.ratings.money = c.money;
        reading.sign = 4; // Gemini
        reading.days = {CCalendarDate(15, 6, 2003), 1};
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
        EXPECT_EQ(
            reader->text(QAccessible::Name),
            QStringLiteral("Gemini, 15 June 2003: Luck %1, Love %2, Money %3.").arg(c.luck).arg(c.love).arg(c.money));
    }
}

// A period of several days is told by its first and last day.
TEST_F(RatingBarGroupTest, TellsThePeriodsFirstAndLastDay)
{
    QLocale::setDefault(QLocale::c());
    SReading reading;
    reading.ratings = {40, 50, 60};
    reading.sign = 10; // Sagittarius
    reading.days = {CCalendarDate(29, 12, 2003), 7};
    m_group.ShowRatings(reading);
    while (m_group.StepRatingBars()) {}
    EXPECT_EQ(QAccessible::queryAccessibleInterface(m_notice)->text(QAccessible::Name),
              "Sagittarius, 29 December 2003 to 4 January 2004: Luck 40, Love 50, Money 60.");
}

// One Arabic sentence of the notice, as the catalogue gives it.
class CArabicRatings : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "RatingExplanation") == 0 && qstrcmp(source, "%1, %2: Luck %3, Love %4, Money %5.") == 0)
            return QStringLiteral(u"%1، %2: الحظ %3، الحب %4، المال %5.");
        return {};
    }
    bool isEmpty() const override { return false; }
};

// The words a reader speaks, and a braille display shows, carry none of the
// invisible marks that keep values in their place on the screen.
TEST_F(RatingBarGroupTest, SpokenRatingsCarryNoDirectionMarks)
{
    QLocale::setDefault(QLocale::c());
    CArabicRatings arabic;
    QCoreApplication::installTranslator(&arabic);
    SReading reading;
    reading.ratings = {7, 8, 9};
    reading.sign = 2; // Aries
    reading.days = {CCalendarDate(15, 6, 2003), 1};
    m_group.ShowRatings(reading);
    while (m_group.StepRatingBars()) {}
    const QString spoken = QAccessible::queryAccessibleInterface(m_notice)->text(QAccessible::Name);
    QCoreApplication::removeTranslator(&arabic);
    EXPECT_EQ(spoken, QStringLiteral(u"Aries، 15 June 2003: الحظ 7، الحب 8، المال 9."));
}

} // namespace
