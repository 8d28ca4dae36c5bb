// Submit, Trace and the period buttons: the sign chosen, the ratings shown and
// the walk of the sky, tick by tick.

#include "ControlIds.h"
#include "DataExchange.h"
#include "GlView.h"
#include "GoToDateDlg.h"
#include "MainWindowFixture.h"
#include "RatingBar.h"
#include "RatingTerms.h"
#include "ShowCounter.h"

#include <QAccessible>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>

#include <array>
#include <cmath>
#include <functional>

namespace {

using WindowWalk = CMainWindowFixture;

TEST_F(WindowWalk, SubmitSelectsTheSignAndTurnsTowardIt)
{
    const struct
    {
        const char* day;
        int sign;
        const char* label;
    } cases[] = {{"19", 11, "CAPRICORN "}, {"20", 0, "AQUARIUS "}};
    Open(QDate(2003, 6, 15));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FinishWalk();
        EnterBirthDate("1", c.day, "1990");
        ClickSubmit();
        EXPECT_EQ(Item<QComboBox>(IDC_SIGN)->currentIndex(), c.sign);
        EXPECT_EQ(Item<QComboBox>(IDC_SIGN)->currentText(), c.label);
        const double centre = Scene().GetConstellations().GetAt(c.sign)->GetAt(1);
        EXPECT_EQ(Scene().GetTurnTarget(), static_cast<int>(centre));
        EXPECT_TRUE(m_window->IsTimerRunning(CHoroscopeDlg::TIMER_TURN));
        EXPECT_TRUE(m_messages.isEmpty());
    }
}

// The walk shows the day after its start first and today last, then stops on
// the next tick and gives the inputs back.
TEST_F(WindowWalk, SubmitWalksTheLastFourMonths)
{
    // clang-format off
    const struct
    {
        QDate today;
        const char* first;
    } cases[] = {
        {QDate(2003, 6, 15), "16.2.2003"},
        {QDate(2003, 6, 30), "1.3.2003"}, // from 28 February
        {QDate(2003, 7, 31), "1.4.2003"}, // from 31 March
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Open(c.today, 15, 6, 1980);
        EXPECT_TRUE(m_window->InputsLocked());
        m_window->TraceStep();
        EXPECT_EQ(TraceLabels(), c.first);
        QString last;
        while (m_window->State() == CHoroscopeDlg::STATE_BUSY) {
            last = TraceLabels();
            m_window->TraceStep();
        }
        EXPECT_EQ(last, QStringLiteral("%1.%2.%3").arg(c.today.day()).arg(c.today.month()).arg(c.today.year()));
        EXPECT_FALSE(m_window->InputsLocked());
        EXPECT_TRUE(Item<QPushButton>(IDC_SUBMIT)->isEnabled());
        EXPECT_FALSE(Item<QLineEdit>(IDC_BIRTH_DAY)->isReadOnly());
        EXPECT_FALSE(m_window->IsTimerRunning(CHoroscopeDlg::TIMER_TRACE));
        // The sky ends at today.
        CSkyScene reference;
        reference.Populate();
        reference.MoveBodies(CCalendarDate(c.today.day(), c.today.month(), c.today.year()).GetDayNumber());
        EXPECT_EQ(Scene().GetBodies().GetAt(4)->GetAt(0), reference.GetBodies().GetAt(4)->GetAt(0));
    }
}

TEST_F(WindowWalk, TraceWrapsFrom2099To1900)
{
    Open(QDate(2099, 12, 30));
    FinishWalk();
    QTest::mouseClick(Item<QPushButton>(IDC_TRACE), Qt::LeftButton);
    EXPECT_EQ(m_window->State(), CHoroscopeDlg::STATE_BUSY);
    EXPECT_TRUE(Item<QPushButton>(IDC_SUBMIT)->isEnabled()); // inputs stay during Trace
    m_window->TraceStep();
    EXPECT_EQ(TraceLabels(), "31.12.2099");
    m_window->TraceStep(); // held one tick
    EXPECT_EQ(TraceLabels(), "31.12.2099");
    m_window->TraceStep();
    EXPECT_EQ(TraceLabels(), "2.1.1900");
    EXPECT_EQ(m_window->State(), CHoroscopeDlg::STATE_BUSY);
}

TEST_F(WindowWalk, SecondTraceDoesNothingAndSubmitRestarts)
{
    Open(QDate(2003, 6, 15));
    FinishWalk();
    QTest::mouseClick(Item<QPushButton>(IDC_TRACE), Qt::LeftButton);
    for (int i = 0; i < 5; ++i)
        m_window->TraceStep();
    EXPECT_EQ(TraceLabels(), "20.6.2003");
    QTest::mouseClick(Item<QPushButton>(IDC_TRACE), Qt::LeftButton);
    m_window->TraceStep();
    EXPECT_EQ(TraceLabels(), "21.6.2003"); // the walk went on where it was
    ClickSubmit();
    EXPECT_EQ(m_window->State(), CHoroscopeDlg::STATE_BUSY);
    EXPECT_TRUE(m_window->InputsLocked());
    m_window->TraceStep();
    EXPECT_EQ(TraceLabels(), "16.2.2003");
}

// The last day the sky covers is also the end mark of an endless walk; a
// Submit walk that ends on it still stops and gives the inputs back.
TEST_F(WindowWalk, SubmitOnTheLastDayStops)
{
    Open(QDate(2099, 12, 31));
    FinishWalk();
    EXPECT_EQ(TraceLabels(), "31.12.2099");
    EXPECT_TRUE(Item<QPushButton>(IDC_SUBMIT)->isEnabled());
}

TEST_F(WindowWalk, PeriodButtonsRateTheirSky)
{
    Open(QDate(2003, 6, 15), 15, 6, 1980);
    FinishWalk();
    const auto ratingsFor = [](int day, int month, int year) {
        CSkyScene scene;
        scene.Populate();
        const CCalendarDate date(day, month, year);
        scene.MoveBodies(static_cast<double>(date.GetDayNumber()));
        const SRatingTerms terms = ComputeRatingTerms(scene, 4, CCalendarDate(15, 6, 1980), date);
        return std::array<int, 3>{terms.Rating(ERating::Luck), terms.Rating(ERating::Love),
                                  terms.Rating(ERating::Money)};
    };
    const auto shown = [&] {
        return std::array<int, 3>{Item<CRatingBar>(IDC_LUCK_BAR)->Target() - 200,
                                  Item<CRatingBar>(IDC_LOVE_BAR)->Target() - 200,
                                  Item<CRatingBar>(IDC_MONEY_BAR)->Target() - 200};
    };
    EXPECT_EQ(shown(), ratingsFor(15, 6, 2003));
    QTest::mouseClick(Item<QRadioButton>(IDC_TOMORROW), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_TRUE(Item<QRadioButton>(IDC_TOMORROW)->isChecked());
    for (int id : {IDC_TODAY, IDC_THIS_WEEK, IDC_THIS_MONTH})
        EXPECT_FALSE(Item<QRadioButton>(id)->isChecked()) << id;
    EXPECT_EQ(shown(), ratingsFor(16, 6, 2003));
    EXPECT_EQ(m_window->State(), CHoroscopeDlg::STATE_IDLE); // rated again, and no walk

    QTest::mouseClick(Item<QRadioButton>(IDC_THIS_WEEK), Qt::LeftButton, {}, QPoint(6, 6));
    std::array<double, 3> sum{};
    for (int d = 15; d < 22; ++d) {
        const auto r = ratingsFor(d, 6, 2003);
        for (int k = 0; k < 3; ++k)
            sum[k] += r[k];
    }
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(shown()[k], static_cast<int>(std::lround(sum[k] / 7))) << k;

    // A second click on the chosen button keeps it chosen; Today clears the rest.
    QTest::mouseClick(Item<QRadioButton>(IDC_THIS_WEEK), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_TRUE(Item<QRadioButton>(IDC_THIS_WEEK)->isChecked());
    QTest::mouseClick(Item<QRadioButton>(IDC_TODAY), Qt::LeftButton, {}, QPoint(6, 6));
    for (int id : {IDC_TOMORROW, IDC_THIS_WEEK, IDC_THIS_MONTH})
        EXPECT_FALSE(Item<QRadioButton>(id)->isChecked()) << id;
    EXPECT_EQ(shown(), ratingsFor(15, 6, 2003));
}

// Choosing a period rates the birth date for it and changes the bars, nothing
// more: a Trace walks on, the view stays; the checked one again does nothing;
// a refused choice leaves the former period checked over its ratings; a
// reader's action chooses as a click does.
TEST_F(WindowWalk, PeriodChoiceRatesAndNothingMore)
{
    Open(QDate(2003, 6, 15), 15, 6, 1980);
    FinishWalk();
    FinishTurn();
    const auto targets = [this] {
        return std::array<int, 3>{Item<CRatingBar>(IDC_LUCK_BAR)->Target(), Item<CRatingBar>(IDC_LOVE_BAR)->Target(),
                                  Item<CRatingBar>(IDC_MONEY_BAR)->Target()};
    };
    const auto todays = targets();
    QTest::mouseClick(Item<QPushButton>(IDC_TRACE), Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        m_window->TraceStep();
    EXPECT_EQ(TraceLabels(), "18.6.2003");
    const double turn = Scene().GetTurn();
    const int trail = Scene().GetBodies().GetAt(4)->GetTrail().GetCount();

    // Through the accessibility action, as voice control and switch access choose.
    QAccessibleInterface* tomorrow = QAccessible::queryAccessibleInterface(Item<QRadioButton>(IDC_TOMORROW));
    ASSERT_NE(tomorrow, nullptr);
    ASSERT_NE(tomorrow->actionInterface(), nullptr);
    tomorrow->actionInterface()->doAction(tomorrow->actionInterface()->actionNames().first());
    QCoreApplication::processEvents();
    EXPECT_EQ(m_window->CurrentPeriod(), CHoroscopeDlg::Period::Tomorrow);
    EXPECT_NE(targets(), todays);
    const auto tomorrows = targets();
    EXPECT_TRUE(m_window->IsTimerRunning(CHoroscopeDlg::TIMER_TRACE));
    EXPECT_FALSE(m_window->IsTimerRunning(CHoroscopeDlg::TIMER_TURN));
    EXPECT_FALSE(m_window->InputsLocked());
    m_window->TraceStep();
    EXPECT_EQ(TraceLabels(), "19.6.2003"); // the Trace walked on
    EXPECT_EQ(Scene().GetTurn(), turn);
    EXPECT_EQ(Scene().GetBodies().GetAt(4)->GetTrail().GetCount(), trail + 1);

    // The checked one again: nothing, not even the bars' sweep.
    for (int i = 0; i < 100; ++i)
        m_window->TraceStep();
    QTest::mouseClick(Item<QRadioButton>(IDC_TOMORROW), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_TRUE(Item<CRatingBar>(IDC_LUCK_BAR)->IsIdle());

    // Refused: the message, and Tomorrow stays checked over its ratings.
    Item<QLineEdit>(IDC_BIRTH_MONTH)->setText("13");
    QTest::mouseClick(Item<QRadioButton>(IDC_THIS_WEEK), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(Item<QRadioButton>(IDC_TOMORROW)->isChecked());
    EXPECT_FALSE(Item<QRadioButton>(IDC_THIS_WEEK)->isChecked());
    EXPECT_EQ(m_window->CurrentPeriod(), CHoroscopeDlg::Period::Tomorrow);
    EXPECT_EQ(targets(), tomorrows);
}

// Outside a walk, the bars sweep to a new period's ratings by themselves.
TEST_F(WindowWalk, PeriodChoiceSweepsTheBarsWithoutAWalk)
{
    Open(QDate(2003, 6, 15), 15, 6, 1980);
    FinishWalk();
    QTest::mouseClick(Item<QRadioButton>(IDC_THIS_MONTH), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_FALSE(Item<CRatingBar>(IDC_LUCK_BAR)->IsIdle());
    ASSERT_TRUE(m_window->IsTimerRunning(CHoroscopeDlg::TIMER_BARS));
    for (int i = 0; i < 500 && m_window->IsTimerRunning(CHoroscopeDlg::TIMER_BARS); ++i)
        m_window->SweepStep();
    EXPECT_FALSE(m_window->IsTimerRunning(CHoroscopeDlg::TIMER_BARS));
    for (int id : {IDC_LUCK_BAR, IDC_LOVE_BAR, IDC_MONEY_BAR})
        EXPECT_TRUE(Item<CRatingBar>(id)->IsIdle()) << id;
    EXPECT_EQ(m_window->State(), CHoroscopeDlg::STATE_IDLE);
}

// However a walk ends while the bars still sweep, the sweep goes on to the
// final ratings, which a reader is told once. Time runs as the window's
// timers would run it: the walk's ticks while it runs, then the bars' own.
TEST_F(WindowWalk, EveryEndOfAWalkLetsTheSweepFinish)
{
    CShowCounter counter;
    // clang-format off
    const struct
    {
        const char* name;
        QDate today;
        std::function<void()> act; // ends a walk as the bars sweep
    } cases[] = {
        {"a period chosen as the replay ends", QDate(2003, 6, 15), [this, &counter] {
             while (TraceLabels() != "15.6.2003")
                 m_window->TraceStep();
             ASSERT_EQ(counter.shows, 1); // the start's sweep, told
             counter.shows = 0;
             QTest::mouseClick(Item<QRadioButton>(IDC_THIS_MONTH), Qt::LeftButton, {}, QPoint(6, 6));
         }},
        {"a clock before 1900: a one-day replay", QDate(1850, 6, 1), [] {}},
        {"a period chosen, then Go to Date 1 January 1900", QDate(2003, 6, 15), [this, &counter] {
             FinishWalk();
             counter.shows = 0; // the start's sweep was told
             QTest::mouseClick(Item<QRadioButton>(IDC_THIS_WEEK), Qt::LeftButton, {}, QPoint(6, 6));
             m_window->SweepStep();
             m_window->OnGoToDate();
             m_window->GoToDateView()->DateEdit()->setDate(QDate(1900, 1, 1));
             m_window->GoToDateView()->accept();
         }},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.today, 15, 6, 1980);
        counter.shows = 0;
        m_window->RatingsNotice()->installEventFilter(&counter);
        c.act();
        for (int i = 0; i < 1000; ++i) {
            if (m_window->IsTimerRunning(CHoroscopeDlg::TIMER_TRACE))
                m_window->TraceStep();
            else if (m_window->IsTimerRunning(CHoroscopeDlg::TIMER_BARS))
                m_window->SweepStep();
            else
                break;
        }
        EXPECT_EQ(m_window->State(), CHoroscopeDlg::STATE_IDLE);
        for (int id : {IDC_LUCK_BAR, IDC_LOVE_BAR, IDC_MONEY_BAR})
            EXPECT_TRUE(Item<CRatingBar>(id)->IsIdle()) << id;
        EXPECT_EQ(counter.shows, 1);
    }
}

// A closing window leaves no bar part-filled.
TEST_F(WindowWalk, ClosingSettlesTheBars)
{
    Open(QDate(2003, 6, 15), 15, 6, 1980);
    m_window->TraceStep();
    m_window->close();
    for (int id : {IDC_LUCK_BAR, IDC_LOVE_BAR, IDC_MONEY_BAR})
        EXPECT_TRUE(Item<CRatingBar>(id)->IsIdle()) << id;
}

// A clock outside the years the sky covers: the sky and the ratings are for
// the nearest covered day, and the user is told so once.
TEST_F(WindowWalk, ClockOutsideTheSkyIsTakenAtTheNearestEnd)
{
    // clang-format off
    const struct
    {
        const char* name;
        QDate clock;
        const char* last;
    } cases[] = {
        {"2150", QDate(2150, 6, 1), "31.12.2099"},
        {"1850", QDate(1850, 6, 1), "1.1.1900"},
        {"no date", QDate(), "31.12.2099"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_messages.clear();
        Open(c.clock, 15, 6, 1980);
        ASSERT_EQ(m_messages.size(), 1);
        EXPECT_TRUE(m_messages[0].contains("1900 to 2099")) << m_messages[0].toStdString();
        QString last;
        while (m_window->State() == CHoroscopeDlg::STATE_BUSY) {
            m_window->TraceStep();
            if (m_window->State() == CHoroscopeDlg::STATE_BUSY)
                last = TraceLabels();
        }
        EXPECT_EQ(last, c.last);
        for (int id : {IDC_LUCK_BAR, IDC_LOVE_BAR, IDC_MONEY_BAR}) {
            const int target = Item<CRatingBar>(id)->Target();
            EXPECT_GE(target, 200);
            EXPECT_LE(target, 300);
        }
    }
}

TEST_F(WindowWalk, WithoutGlTheViewSaysSoAndSubmitStillRates)
{
    Open(QDate(2002, 12, 14), 15, 6, 1980);
    EXPECT_FALSE(m_window->View()->IsGlLive());
    EXPECT_FALSE(m_window->View()->GetMessage().isEmpty());
    // As the README's example of the command line gives them: Luck 19, Love 0, Money 0.
    EXPECT_EQ(Item<CRatingBar>(IDC_LUCK_BAR)->Rating(), 19);
    EXPECT_EQ(Item<CRatingBar>(IDC_LOVE_BAR)->Rating(), 0);
    EXPECT_EQ(Item<CRatingBar>(IDC_MONEY_BAR)->Rating(), 0);
}

} // namespace
