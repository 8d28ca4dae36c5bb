#include "ControlIds.h"
#include "HoroscopeApp.h"
#include "HoroscopeDlg.h"
#include "RatingBar.h"
#include "UserMessage.h"

#include <QAccessible>
#include <QAction>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Born 5 April 1903 (Aries) on 14 December 2002: the ratings and their terms
// as tests/sky/worked_ratings.py works them out from the rating rules, and
// the mean of the week from that day.
class ReadingTest : public ::testing::Test
{
protected:
    void SetUp() override { SetUserMessageSink([](const QString&) {}); }

    CHoroscopeDlg& Open(QDate today)
    {
        m_app.m_startDay = 5;
        m_app.m_startMonth = 4;
        m_app.m_startYear = 1903;
        m_window = std::make_unique<CHoroscopeDlg>(m_app, [today] { return today; });
        m_window->show();
        return *m_window;
    }

    CRatingBar* Bar(int id) const { return static_cast<CRatingBar*>(m_window->GetDlgItem(id)); }

    void ClickPeriod(int id) const
    {
        QTest::mouseClick(static_cast<QRadioButton*>(m_window->GetDlgItem(id)), Qt::LeftButton, {}, QPoint(6, 6));
    }

    QAction* ReadingAction() const
    {
        for (QAction* action : m_window->actions()) {
            if (action->text() == QStringLiteral("&Reading..."))
                return action;
        }
        return nullptr;
    }

    CHoroscopeApp m_app;
    std::unique_ptr<CHoroscopeDlg> m_window;
};

TEST_F(ReadingTest, EachBarGivesItsBreakdown)
{
    Open(QDate(2002, 12, 14));
    const struct
    {
        int id;
        int rating;
        const char* description;
    } bars[] = {
        {IDC_LUCK_BAR, 31,
         "Luck: 31 of 100\nOn 14 December 2002: 50 base + 19 today - 37 birth - 11 Mercury + 24 Sun - 14 Jupiter = 31"},
        {IDC_LOVE_BAR, 12, "Love: 12 of 100\nOn 14 December 2002: 50 base + 0 today - 21 birth - 11 Mercury - 6 Venus = 12"},
        {IDC_MONEY_BAR, 35,
         "Money: 35 of 100\nOn 14 December 2002: 50 base + 3 today - 4 birth - 11 Mercury - 3 Mars = 35"},
    };
    for (const auto& b : bars) {
        SCOPED_TRACE(b.description);
        CRatingBar* bar = Bar(b.id);
        EXPECT_EQ(bar->Rating(), b.rating);
        EXPECT_EQ(bar->toolTip(), b.description);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(bar);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->text(QAccessible::Description), b.description);
    }
}

// The bars show the week's means (36.57, 30.29, 56.0); the breakdown is the
// first day's and says so.
TEST_F(ReadingTest, AWeekShowsItsMeansAndTheFirstDaysTerms)
{
    Open(QDate(2002, 12, 14));
    ClickPeriod(IDC_THIS_WEEK);
    EXPECT_EQ(Bar(IDC_LUCK_BAR)->Rating(), 37);
    EXPECT_EQ(Bar(IDC_LOVE_BAR)->Rating(), 30);
    EXPECT_EQ(Bar(IDC_MONEY_BAR)->Rating(), 56);
    EXPECT_EQ(Bar(IDC_LUCK_BAR)->toolTip(),
              "Luck: 37 of 100\nThe mean of the 7 days from 14 December 2002 to 20 December 2002.\n"
              "On 14 December 2002: 50 base + 19 today - 37 birth - 11 Mercury + 24 Sun - 14 Jupiter = 31");
}

// Ctrl+R (also in the right-click menu) opens the Reading view, which
// follows the bars while it stays open.
TEST_F(ReadingTest, ReadingViewFromTheMenuAndItsKey)
{
    Open(QDate(2002, 12, 14));
    QAction* reading = ReadingAction();
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(m_window.get(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_NE(m_window->ReadingView(), nullptr);
    EXPECT_TRUE(m_window->ReadingView()->isVisible());
    const QString text = m_window->ReadingView()->Text();
    for (const char* part :
         {"Born 5 April 1903 (Aries), rated for the sky of 14 December 2002: Luck 31, Love 12, Money 35.",
          "Luck: 50 base + 19 today - 37 birth - 11 Mercury + 24 Sun - 14 Jupiter = 31",
          "Love: 50 base + 0 today - 21 birth - 11 Mercury - 6 Venus = 12",
          "Money: 50 base + 3 today - 4 birth - 11 Mercury - 3 Mars = 35",
          "Sun stands 30.6 degrees from the centre of Aries; the semi-sextile (30 degrees) decides its factor",
          "Mars stands", "the opposition (180 degrees)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();

    ClickPeriod(IDC_TOMORROW);
    EXPECT_TRUE(m_window->ReadingView()->Text().contains("rated for the sky of 15 December 2002"))
        << m_window->ReadingView()->Text().toStdString();
}

// The window's clock stops at the sky's last day, and so does a period.
TEST_F(ReadingTest, APeriodEndsWithTheSky)
{
    Open(QDate(2099, 12, 28));
    ClickPeriod(IDC_THIS_WEEK);
    EXPECT_EQ(m_window->Reading().days.count, 4);
    EXPECT_TRUE(Bar(IDC_LUCK_BAR)->toolTip().contains("the 4 days from 28 December 2099 to 31 December 2099"))
        << Bar(IDC_LUCK_BAR)->toolTip().toStdString();
    Open(QDate(2150, 6, 1));
    ClickPeriod(IDC_TOMORROW);
    EXPECT_EQ(m_window->Reading().days.count, 1);
    EXPECT_TRUE(Bar(IDC_LUCK_BAR)->toolTip().contains("On 31 December 2099"))
        << Bar(IDC_LUCK_BAR)->toolTip().toStdString();
}

} // namespace
