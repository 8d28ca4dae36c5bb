// The birth-date fields: what is refused and how, and what a turn or a
// Submit writes back into them.

#include "CalendarQDate.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "GlView.h"
#include "MainWindowFixture.h"
#include "RatingBar.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>

#include <functional>

namespace {

using WindowFields = CMainWindowFixture;

struct SDate
{
    int day, month, year;
};
// During a replay (at every start, after each Submit) the fields take what
// is typed or set by a screen reader, while the sky turns and walks on; then
// Submit or Enter stops the replay and rates what the fields hold, replayed
// afresh. The keyboard stays in its field.
TEST_F(WindowFields, ADateEnteredDuringAReplayIsRated)
{
    // clang-format off
    const struct
    {
        const char* name;
        std::function<void(QLineEdit*)> enter;
        std::function<void(QLineEdit*)> press;
    } cases[] = {
        {"typed, then Submit pressed as a reader presses it",
         [](QLineEdit* year) { QTest::keyClicks(year, "1975"); },
         [this](QLineEdit*) { Item<QPushButton>(IDC_SUBMIT)->click(); }},
        {"typed, then Enter",
         [](QLineEdit* year) { QTest::keyClicks(year, "1975"); },
         [](QLineEdit* year) { QTest::keyClick(year, Qt::Key_Return); }},
        {"set by a screen reader, then Enter",
         [](QLineEdit* year) {
             QAccessibleEditableTextInterface* text =
                 QAccessible::queryAccessibleInterface(year)->editableTextInterface();
             ASSERT_NE(text, nullptr);
             text->replaceText(0, year->text().size(), QStringLiteral("1975"));
         },
         [](QLineEdit* year) { QTest::keyClick(year, Qt::Key_Return); }},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(QDate(2003, 6, 15), 15, 6, 1980);
        Activate();
        auto* year = Item<QLineEdit>(IDC_BIRTH_YEAR);
        year->setFocus(Qt::TabFocusReason);
        year->selectAll();
        for (int i = 0; i < 5; ++i) {
            m_window->TraceStep();
            m_window->TurnStep();
        }
        c.enter(year);
        for (int i = 0; i < 5; ++i) {
            m_window->TraceStep();
            m_window->TurnStep();
        }
        ASSERT_TRUE(m_window->InputsLocked()); // the start's replay runs
        EXPECT_EQ(year->text(), "1975");
        // The window's own timers may tick too while the events are handled.
        const int reached = m_window->TraceDate().GetDayNumber();
        EXPECT_GE(reached, CCalendarDate(25, 2, 2003).GetDayNumber()); // ten ticks at least
        c.press(year);
        EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(u'\n').toStdString();
        EXPECT_EQ(DateOf(m_window->Reading().birth), QDate(1975, 6, 15));
        EXPECT_EQ(m_window->State(), CHoroscopeDlg::STATE_BUSY);
        m_window->TraceStep();
        EXPECT_LT(m_window->TraceDate().GetDayNumber(), reached); // replayed afresh
        EXPECT_EQ(QApplication::focusWidget(), year);
        FinishWalk();
    }
}

// Stored 0, 1, 2000 (an older or hand-edited file): the fields would refuse
// it, and a message before the window showed stopped the start. The window
// starts with the default date instead, rated and walked as any start, and
// says nothing; the application keeps the default for the next start.
TEST_F(WindowFields, OutOfRangeStoredDayGivesWayToTheDefault)
{
    Open(QDate(2003, 6, 15), 0, 1, 2000);
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(u'\n').toStdString();
    EXPECT_EQ(Item<QLineEdit>(IDC_BIRTH_DAY)->text(), "1");
    EXPECT_EQ(Item<QLineEdit>(IDC_BIRTH_MONTH)->text(), "1");
    EXPECT_EQ(Item<QLineEdit>(IDC_BIRTH_YEAR)->text(), "2000");
    EXPECT_EQ(m_window->State(), CHoroscopeDlg::STATE_BUSY); // the start's walk
    EXPECT_EQ(Item<QComboBox>(IDC_SIGN)->currentIndex(), 11); // 1 January 2000, Capricorn
    FinishWalk();
    m_window->close();
    EXPECT_EQ(m_app.m_startDay, 1);
    EXPECT_EQ(m_app.m_startMonth, 1);
    EXPECT_EQ(m_app.m_startYear, 2000);
}

// A stored day its month lacks (31 February) would be rated as a day of
// March: the window starts with the default date, as for a day out of range.
TEST_F(WindowFields, ImpossibleStoredDayGivesWayToTheDefault)
{
    for (const SDate stored : {SDate{31, 2, 1980}, SDate{29, 2, 1981}, SDate{31, 4, 2003}}) {
        SCOPED_TRACE(stored.day * 10000 + stored.month * 100 + stored.year % 100);
        Open(QDate(2003, 6, 15), stored.day, stored.month, stored.year);
        EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(u'\n').toStdString();
        EXPECT_EQ(Item<QLineEdit>(IDC_BIRTH_DAY)->text(), "1");
        EXPECT_EQ(Item<QLineEdit>(IDC_BIRTH_MONTH)->text(), "1");
        EXPECT_EQ(Item<QLineEdit>(IDC_BIRTH_YEAR)->text(), "2000");
        EXPECT_EQ(Item<QComboBox>(IDC_SIGN)->currentIndex(), 11); // 1 January 2000, Capricorn
        m_window.reset();
        EXPECT_EQ(m_app.m_startDay, 1);
        EXPECT_EQ(m_app.m_startMonth, 1);
    }
}

// A day its month lacks, by every way the form's date is taken: the day's
// message naming the month's length, the focus on the day with its text
// selected, and nothing rated, walked, charted or chosen.
TEST_F(WindowFields, ImpossibleDayIsRefusedEverywhere)
{
    // clang-format off
    const struct
    {
        const char* name;
        const char* month;
        const char* day;
        const char* year;
        const char* message;
    } dates[] = {
        {"31 February", "2", "31", "1980", "Birth day: February 1980 has 29 days."},
        {"29 February of a common year", "2", "29", "1981", "Birth day: February 1981 has 28 days."},
        {"31 April", "4", "31", "2003", "Birth day: April 2003 has 30 days."},
    };
    const struct
    {
        const char* name;
        int control; // clicked, or 0 for Enter in the year
    } ways[] = {
        {"Submit", IDC_SUBMIT}, {"Enter", 0}, {"This Week", IDC_THIS_WEEK}, {"Forecast", IDC_FORECAST},
        {"Sky at Birth", IDC_SKY_AT_BIRTH},
    };
    // clang-format on
    const int bars[] = {IDC_LUCK_BAR, IDC_LOVE_BAR, IDC_MONEY_BAR};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        Open(QDate(2003, 6, 15), 15, 6, 1980);
        FinishWalk();
        Activate();
        int targets[3];
        for (int i = 0; i < 3; ++i)
            targets[i] = Item<CRatingBar>(bars[i])->Target();
        for (const auto& date : dates) {
            SCOPED_TRACE(date.name);
            EnterBirthDate(date.month, date.day, date.year);
            m_messages.clear();
            if (way.control == 0)
                QTest::keyClick(Item<QLineEdit>(IDC_BIRTH_YEAR), Qt::Key_Return);
            else
                QTest::mouseClick(Item<QAbstractButton>(way.control), Qt::LeftButton, {}, QPoint(6, 6));
            EXPECT_EQ(m_messages, QStringList{QString::fromLatin1(date.message)});
            EXPECT_EQ(QApplication::focusWidget(), Item<QLineEdit>(IDC_BIRTH_DAY));
            EXPECT_EQ(Item<QLineEdit>(IDC_BIRTH_DAY)->selectedText(), date.day);
            EXPECT_EQ(m_window->State(), CHoroscopeDlg::STATE_IDLE);
            EXPECT_FALSE(m_window->IsTimerRunning(CHoroscopeDlg::TIMER_TRACE));
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(Item<CRatingBar>(bars[i])->Target(), targets[i]) << i;
            EXPECT_EQ(Item<QComboBox>(IDC_SIGN)->currentIndex(), 4); // still Gemini
            EXPECT_EQ(TraceLabels(), "15.6.2003");
            EXPECT_EQ(m_window->CurrentPeriod(), CHoroscopeDlg::Period::Today);
            EXPECT_EQ(m_window->ForecastView(), nullptr);
        }
        m_window->close();
        EXPECT_EQ(m_app.m_startDay, 15); // the last date that passed
        EXPECT_EQ(m_app.m_startMonth, 6);
    }
}

// Letters in the month: the integer message, the focus on the month with
// its text selected (typing replaces it), the day and the month in force kept, and the year not read at all; closing
// keeps the last date that passed without asking again.
TEST_F(WindowFields, LettersInTheMonthKeepThePreviousDate)
{
    Open(QDate(2003, 6, 15), 5, 7, 1990);
    FinishWalk();
    EnterBirthDate("ab", "15", "1985");
    ClickSubmit();
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_EQ(m_messages[0], CDataExchange::IntegerMessage(QStringLiteral("Birth month")));
    EXPECT_EQ(m_window->focusWidget(), Item<QLineEdit>(IDC_BIRTH_MONTH));
    EXPECT_EQ(Item<QLineEdit>(IDC_BIRTH_MONTH)->selectedText(), "ab");
    EXPECT_EQ(Item<QComboBox>(IDC_SIGN)->currentIndex(), 5); // still 5 July's Cancer
    m_messages.clear();
    m_window->close();
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(u'\n').toStdString();
    EXPECT_EQ(m_app.m_startDay, 5);
    EXPECT_EQ(m_app.m_startMonth, 7);
    EXPECT_EQ(m_app.m_startYear, 1990);
}

// A refused field ends Submit before anything moves: its message, naming it,
// in the form's order month, day, year, no rating, no walk, the inputs on, the focus on it.
TEST_F(WindowFields, RefusedDateIsNotRated)
{
    // clang-format off
    const struct
    {
        const char* name;
        const char* month;
        const char* day;
        const char* year;
        int field;
        QString message;
        const char* selected; // the refused text, whatever the reason
    } cases[] = {
        {"month 13", "13", "24", "1975", IDC_BIRTH_MONTH, CDataExchange::RangeMessage(1, 12, QStringLiteral("Birth month")), "13"},
        {"day 0", "12", "0", "1975", IDC_BIRTH_DAY, CDataExchange::RangeMessage(1, 31, QStringLiteral("Birth day")), "0"},
        {"year 1900", "12", "24", "1900", IDC_BIRTH_YEAR, CDataExchange::RangeMessage(1901, 2099, QStringLiteral("Birth year")), "1900"},
        {"letters in the month", "x1", "24", "1975", IDC_BIRTH_MONTH, CDataExchange::IntegerMessage(QStringLiteral("Birth month")), "x1"},
        {"month 13 and day 32: the month, read first", "13", "32", "1975", IDC_BIRTH_MONTH,
         CDataExchange::RangeMessage(1, 12, QStringLiteral("Birth month")), "13"},
        {"month before year", "0", "24", "abc", IDC_BIRTH_MONTH, CDataExchange::RangeMessage(1, 12, QStringLiteral("Birth month")), "0"},
    };
    // clang-format on
    Open(QDate(2003, 6, 15), 15, 6, 1980);
    FinishWalk();
    Activate();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_messages.clear();
        const int bars[] = {IDC_LUCK_BAR, IDC_LOVE_BAR, IDC_MONEY_BAR};
        int targets[3];
        for (int i = 0; i < 3; ++i)
            targets[i] = Item<CRatingBar>(bars[i])->Target();
        EnterBirthDate(c.month, c.day, c.year);
        ClickSubmit();
        EXPECT_EQ(m_messages, QStringList{c.message});
        EXPECT_EQ(m_window->State(), CHoroscopeDlg::STATE_IDLE);
        EXPECT_FALSE(m_window->IsTimerRunning(CHoroscopeDlg::TIMER_TRACE));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Item<CRatingBar>(bars[i])->Target(), targets[i]) << i;
        EXPECT_EQ(Item<QComboBox>(IDC_SIGN)->currentIndex(), 4); // still Gemini
        EXPECT_EQ(TraceLabels(), "15.6.2003");
        for (int id : {IDC_BIRTH_MONTH, IDC_BIRTH_DAY, IDC_BIRTH_YEAR, IDC_SUBMIT, IDC_TRACE})
            EXPECT_TRUE(Item<QWidget>(id)->isEnabled()) << id;
        EXPECT_EQ(QApplication::focusWidget(), Item<QLineEdit>(c.field));
        EXPECT_EQ(Item<QLineEdit>(c.field)->selectedText(), c.selected);
    }
}

// During Trace a refused Submit leaves the walk going and the sky where the
// walk has it.
TEST_F(WindowFields, RefusedSubmitLeavesTraceWalking)
{
    Open(QDate(2003, 6, 15), 15, 6, 1980);
    FinishWalk();
    QTest::mouseClick(Item<QPushButton>(IDC_TRACE), Qt::LeftButton);
    for (int i = 0; i < 5; ++i)
        m_window->TraceStep();
    EnterBirthDate("13", "24", "1975");
    ClickSubmit();
    EXPECT_EQ(m_messages, QStringList{CDataExchange::RangeMessage(1, 12, QStringLiteral("Birth month"))});
    EXPECT_EQ(m_window->State(), CHoroscopeDlg::STATE_BUSY);
    EXPECT_TRUE(m_window->IsTimerRunning(CHoroscopeDlg::TIMER_TRACE));
    const CCalendarDate traced = m_window->TraceDate();
    EXPECT_GT(traced.GetDayNumber(), CCalendarDate(15, 6, 2003).GetDayNumber());
    CSkyScene reference;
    reference.Populate();
    reference.MoveBodies(traced.GetDayNumber());
    EXPECT_EQ(Scene().GetBodies().GetAt(4)->GetAt(0), reference.GetBodies().GetAt(4)->GetAt(0));
}

// Whatever lands in a birth field gives the integer or the range message,
// never a crash, and still a sign and ratings within their ranges.
TEST_F(WindowFields, HostileBirthFieldText)
{
    // clang-format off
    const struct
    {
        const char* text;
        int message; // 0 none, 1 integer, 2 range
    } cases[] = {
        {"99999999999999999999999", 1}, {"-5", 2}, {" 7 ", 0}, {"+7", 0}, {"2147483647", 2},
        {"-2147483648", 2}, {"\xd9\xa1\xd9\xa2", 1}, {"12abc", 1}, {"15/06/1980", 1}, {"", 1},
        {"\t", 1}, {"0x1F", 1},
    };
    // clang-format on
    Open(QDate(2003, 6, 15), 5, 7, 1990);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FinishWalk();
        m_messages.clear();
        EnterBirthDate("7", "", "1990");
        Item<QLineEdit>(IDC_BIRTH_DAY)->setText(QString::fromUtf8(c.text)); // as pasted
        ClickSubmit();
        const QStringList expected[] = {{},
                                        {CDataExchange::IntegerMessage(QStringLiteral("Birth day"))},
                                        {CDataExchange::RangeMessage(1, 31, QStringLiteral("Birth day"))}};
        EXPECT_EQ(m_messages, expected[c.message]);
        if (c.message != 0) { // the refused text comes back whole and selected
            EXPECT_EQ(Item<QLineEdit>(IDC_BIRTH_DAY)->selectedText(), QString::fromUtf8(c.text));
        }
        const int sign = Item<QComboBox>(IDC_SIGN)->currentIndex();
        EXPECT_GE(sign, 0);
        EXPECT_LE(sign, 11);
        const int target = Item<CRatingBar>(IDC_LUCK_BAR)->Target();
        EXPECT_GE(target, 200);
        EXPECT_LE(target, 300);
    }
}

// A turn tick shows the date in force in the fields, but never over a field
// typed into since the fields were last read.
TEST_F(WindowFields, TypingSurvivesATurn)
{
    const struct
    {
        const char* name;
        bool chooseSign; // a sign chosen from the list after the start's turn
    } cases[] = {{"the turn after Submit", false}, {"the turn after a sign choice", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(QDate(2003, 6, 15), 15, 6, 1980); // turning toward Gemini
        FinishWalk();
        if (c.chooseSign) {
            FinishTurn();
            Item<QComboBox>(IDC_SIGN)->setFocus();
            QTest::keyClick(Item<QComboBox>(IDC_SIGN), Qt::Key_Up); // to Taurus
            EXPECT_EQ(Item<QComboBox>(IDC_SIGN)->currentIndex(), 3);
        }
        ASSERT_TRUE(m_window->IsTimerRunning(CHoroscopeDlg::TIMER_TURN));
        const int turn = Scene().GetTurn();
        Type(IDC_BIRTH_YEAR, "1975");
        FinishTurn();
        EXPECT_NE(Scene().GetTurn(), turn); // ticks came after the typing
        EXPECT_EQ(Item<QLineEdit>(IDC_BIRTH_YEAR)->text(), "1975");
        EXPECT_EQ(Item<QLineEdit>(IDC_BIRTH_MONTH)->text(), "6");
        EXPECT_EQ(Item<QLineEdit>(IDC_BIRTH_DAY)->text(), "15");
        EXPECT_TRUE(m_messages.isEmpty());
    }
}

// Once Submit has read a field, the turn shows the date in force there again.
TEST_F(WindowFields, ReadFieldsShowTheDateInForceAgain)
{
    Open(QDate(2003, 6, 15), 15, 6, 1980);
    FinishWalk();
    FinishTurn();
    EnterBirthDate(" 01", "007", "1990"); // Capricorn: a turn follows
    ClickSubmit();
    ASSERT_TRUE(m_window->IsTimerRunning(CHoroscopeDlg::TIMER_TURN));
    FinishTurn();
    EXPECT_EQ(Item<QLineEdit>(IDC_BIRTH_MONTH)->text(), "1");
    EXPECT_EQ(Item<QLineEdit>(IDC_BIRTH_DAY)->text(), "7");
    EXPECT_EQ(Item<QComboBox>(IDC_SIGN)->currentIndex(), 11);
}

} // namespace
