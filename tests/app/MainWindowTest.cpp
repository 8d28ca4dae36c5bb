#include "ControlIds.h"
#include "DataExchange.h"
#include "UserMessage.h"
#include "GlView.h"
#include "HoroscopeApp.h"
#include "HoroscopeDlg.h"
#include "RatingBar.h"
#include "SkyGlState.h"
#include "SkyScene.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

namespace {

// A main window on a clock the test sets, with its messages recorded.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUserMessageSink([this](const QString& message) { m_messages << message; });
    }
    void TearDown() override
    {
        m_window.reset();
        SetUserMessageSink([](const QString&) {});
    }

    CHoroscopeDlg& Open(QDate today, int day = 1, int month = 1, int year = 2000)
    {
        m_today = today;
        m_app.m_startDay = day;
        m_app.m_startMonth = month;
        m_app.m_startYear = year;
        m_window = std::make_unique<CHoroscopeDlg>(m_app, [this] { return m_today; });
        m_window->show();
        return *m_window;
    }

    template <class T>
    T* Item(int id) const
    {
        return static_cast<T*>(m_window->GetDlgItem(id));
    }

    // Ticks of the walk until it stops by itself.
    void FinishWalk()
    {
        for (int i = 0; i < 1000 && m_window->State() == CHoroscopeDlg::STATE_BUSY; ++i)
            m_window->TraceStep();
        ASSERT_EQ(m_window->State(), CHoroscopeDlg::STATE_IDLE);
    }

    void Type(int id, const QString& text)
    {
        auto* edit = Item<QLineEdit>(id);
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    void EnterBirthDate(const QString& month, const QString& day, const QString& year)
    {
        Type(IDC_BIRTH_MONTH, month);
        Type(IDC_BIRTH_DAY, day);
        Type(IDC_BIRTH_YEAR, year);
    }

    void ClickSubmit() { QTest::mouseClick(Item<QPushButton>(IDC_SUBMIT), Qt::LeftButton); }

    QString TraceLabels() const
    {
        return Item<QLabel>(IDC_DAY_LABEL)->text() + "." + Item<QLabel>(IDC_MONTH_LABEL)->text() + "."
               + Item<QLabel>(IDC_YEAR_LABEL)->text();
    }

    CSkyScene& Scene() const { return m_window->View()->m_scene; }

    CHoroscopeApp m_app;
    QDate m_today;
    QStringList m_messages;
    std::unique_ptr<CHoroscopeDlg> m_window;
};

TEST_F(MainWindowTest, SubmitSelectsTheSignAndTurnsTowardIt)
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
TEST_F(MainWindowTest, SubmitWalksTheLastFourMonths)
{
    const struct
    {
        QDate today;
        const char* first;
    } cases[] = {
        {QDate(2003, 6, 15), "16.2.2003"},
        {QDate(2003, 6, 30), "1.3.2003"}, // from 28 February
        {QDate(2003, 7, 31), "1.4.2003"}, // from 31 March
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Open(c.today, 15, 6, 1980);
        EXPECT_FALSE(Item<QPushButton>(IDC_SUBMIT)->isEnabled());
        m_window->TraceStep();
        EXPECT_EQ(TraceLabels(), c.first);
        QString last;
        while (m_window->State() == CHoroscopeDlg::STATE_BUSY) {
            last = TraceLabels();
            m_window->TraceStep();
        }
        EXPECT_EQ(last, QStringLiteral("%1.%2.%3").arg(c.today.day()).arg(c.today.month()).arg(c.today.year()));
        EXPECT_TRUE(Item<QPushButton>(IDC_SUBMIT)->isEnabled());
        EXPECT_TRUE(Item<QLineEdit>(IDC_BIRTH_DAY)->isEnabled());
        EXPECT_FALSE(m_window->IsTimerRunning(CHoroscopeDlg::TIMER_TRACE));
        // The sky ends at today.
        CSkyScene reference;
        reference.Populate();
        reference.SetDate(CCalendarDate(c.today.day(), c.today.month(), c.today.year()).GetDayNumber());
        EXPECT_EQ(Scene().GetBodies().GetAt(4)->GetAt(0), reference.GetBodies().GetAt(4)->GetAt(0));
    }
}

TEST_F(MainWindowTest, TraceWrapsFrom2099To1900)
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

TEST_F(MainWindowTest, SecondTraceDoesNothingAndSubmitRestarts)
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
    EXPECT_FALSE(Item<QPushButton>(IDC_SUBMIT)->isEnabled());
    m_window->TraceStep();
    EXPECT_EQ(TraceLabels(), "16.2.2003");
}

TEST_F(MainWindowTest, SlidersAndTheTurn)
{
    Open(QDate(2003, 6, 15));
    auto* turn = Item<QSlider>(IDC_TURN_SLIDER);
    auto* tilt = Item<QSlider>(IDC_TILT_SLIDER);
    EXPECT_EQ(tilt->value(), 30);
    EXPECT_EQ(Scene().m_tilt, 30);
    turn->setValue(90);
    EXPECT_EQ(Scene().m_turn, -90);
    tilt->setValue(75);
    EXPECT_EQ(Scene().m_tilt, 75);
    // The turn animation writes -turn back into the slider on each tick.
    Item<QComboBox>(IDC_SIGN)->setCurrentIndex(4);
    m_window->OnSelchangeSign();
    // Waits for the turn's ticks, however slowly the machine delivers them.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Scene().m_turn != -90; }, 5000));
    EXPECT_EQ(turn->value(), -Scene().m_turn);
}

// Stored 0, 1, 2000: the range message names both bounds, the day field
// takes the focus with its text selected, and the evaluation goes on with 0.
TEST_F(MainWindowTest, OutOfRangeStoredDayIsReportedAndKept)
{
    Open(QDate(2003, 6, 15), 0, 1, 2000);
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_EQ(m_messages[0], CDataExchange::RangeMessage(1, 31));
    EXPECT_TRUE(m_messages[0].contains("1") && m_messages[0].contains("31"));
    // The inputs are off during the walk; the field takes the focus after.
    FinishWalk();
    auto* day = Item<QLineEdit>(IDC_BIRTH_DAY);
    EXPECT_EQ(m_window->focusWidget(), day);
    EXPECT_EQ(day->selectedText(), "0");
    EXPECT_EQ(Item<QComboBox>(IDC_SIGN)->currentIndex(), 11); // day 0 of January
    m_window->close();
    EXPECT_EQ(m_app.m_startDay, 0);
}

// Letters in the month: the integer message, the focus on the month, the
// previous month kept, and the year not read at all.
TEST_F(MainWindowTest, LettersInTheMonthKeepThePreviousMonth)
{
    Open(QDate(2003, 6, 15), 5, 7, 1990);
    FinishWalk();
    EnterBirthDate("ab", "15", "1985");
    ClickSubmit();
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_EQ(m_messages[0], CDataExchange::IntegerMessage());
    FinishWalk();
    EXPECT_EQ(m_window->focusWidget(), Item<QLineEdit>(IDC_BIRTH_MONTH));
    EXPECT_FALSE(Item<QLineEdit>(IDC_BIRTH_MONTH)->hasSelectedText()); // only a range error selects
    EXPECT_EQ(Item<QComboBox>(IDC_SIGN)->currentIndex(), 5); // 15 July: Cancer
    m_messages.clear();
    m_window->close(); // validates once more
    EXPECT_EQ(m_messages.size(), 1);
    EXPECT_EQ(m_app.m_startDay, 15);
    EXPECT_EQ(m_app.m_startMonth, 7);
    EXPECT_EQ(m_app.m_startYear, 1990);
}

TEST_F(MainWindowTest, TypedTextIsReplacedDuringATurn)
{
    Open(QDate(2003, 6, 15), 5, 7, 1990);
    FinishWalk();
    Item<QComboBox>(IDC_SIGN)->setCurrentIndex(10);
    m_window->OnSelchangeSign();
    Type(IDC_BIRTH_YEAR, "19");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Item<QLineEdit>(IDC_BIRTH_YEAR)->text() == "1990"; }, 5000));
    EXPECT_TRUE(m_window->IsTimerRunning(CHoroscopeDlg::TIMER_TURN)); // replaced by a turn tick
}

TEST_F(MainWindowTest, PeriodButtonsRateTheirSky)
{
    Open(QDate(2003, 6, 15), 15, 6, 1980);
    FinishWalk();
    const auto ratingsFor = [](int day, int month, int year) {
        CSkyScene scene;
        scene.Populate();
        const CCalendarDate date(day, month, year);
        scene.SetDate(static_cast<double>(date.GetDayNumber()));
        int luck, love, money;
        scene.ComputeRatings(4, CCalendarDate(15, 6, 1980), date, luck, love, money);
        return std::array<int, 3>{luck, love, money};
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
    EXPECT_EQ(m_window->State(), CHoroscopeDlg::STATE_BUSY); // rated again, walk replayed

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

TEST_F(MainWindowTest, ComboListsTheSignsInOrder)
{
    Open(QDate(2003, 6, 15));
    const char* labels[] = {"AQUARIUS ", "PISCES ", "ARIES ", "TAURUS ", "GEMINI ", "CANCER ",
                            "LEO ", "VIRGO ", "LIBRA ", "SCORPIO ", "SAGGITTARIUS ", "CAPRICORN "};
    auto* combo = Item<QComboBox>(IDC_SIGN);
    ASSERT_EQ(combo->count(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(combo->itemText(i), labels[i]);
}

TEST_F(MainWindowTest, LayoutFollowsTheWindowAboveItsMinimum)
{
    Open(QDate(2003, 6, 15));
    m_window->resize(1000, 700);
    QWidget* view = m_window->View();
    EXPECT_EQ(view->geometry(), QRect(335, 10, 630, 655));
    EXPECT_EQ(Item<QSlider>(IDC_TILT_SLIDER)->geometry(), QRect(965, 10, 30, 655));
    EXPECT_EQ(Item<QSlider>(IDC_TURN_SLIDER)->geometry(), QRect(335, 665, 630, 30));
    m_window->resize(740, 480);
    EXPECT_EQ(view->geometry(), QRect(335, 10, 630, 655));
}

TEST_F(MainWindowTest, AboutBoxOpensAndCloses)
{
    Open(QDate(2003, 6, 15));
    QString title;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        auto* ok = box->findChild<QPushButton*>();
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "OK");
        ok->click();
    });
    m_window->OnSysCommand(IDM_ABOUT);
    EXPECT_EQ(title, "About Orvessa");
}

} // namespace

namespace {

// A clock outside the years the sky covers: the sky and the ratings are for
// the nearest covered day, and the user is told so once.
TEST_F(MainWindowTest, ClockOutsideTheSkyIsTakenAtTheNearestEnd)
{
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

// Whatever lands in a birth field gives the integer or the range message,
// never a crash, and still a sign and ratings within their ranges.
TEST_F(MainWindowTest, HostileBirthFieldText)
{
    const struct
    {
        const char* text;
        int message; // 0 none, 1 integer, 2 range
    } cases[] = {
        {"99999999999999999999999", 1}, {"-5", 2}, {" 7 ", 0}, {"+7", 0}, {"2147483647", 2},
        {"-2147483648", 2}, {"\xd9\xa1\xd9\xa2", 1}, {"12abc", 1}, {"15/06/1980", 1}, {"", 1},
        {"\t", 1}, {"0x1F", 1},
    };
    Open(QDate(2003, 6, 15), 5, 7, 1990);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FinishWalk();
        m_messages.clear();
        EnterBirthDate("7", "", "1990");
        Item<QLineEdit>(IDC_BIRTH_DAY)->setText(QString::fromUtf8(c.text)); // as pasted
        ClickSubmit();
        const QStringList expected[] = {{}, {CDataExchange::IntegerMessage()}, {CDataExchange::RangeMessage(1, 31)}};
        EXPECT_EQ(m_messages, expected[c.message]);
        const int sign = Item<QComboBox>(IDC_SIGN)->currentIndex();
        EXPECT_GE(sign, 0);
        EXPECT_LE(sign, 11);
        const int target = Item<CRatingBar>(IDC_LUCK_BAR)->Target();
        EXPECT_GE(target, 200);
        EXPECT_LE(target, 300);
    }
}

TEST_F(MainWindowTest, WithoutGlTheViewSaysSoAndSubmitStillRates)
{
    Open(QDate(2002, 12, 14), 15, 6, 1980);
    EXPECT_FALSE(m_window->View()->IsGlLive());
    EXPECT_FALSE(m_window->View()->GetMessage().isEmpty());
    CSkyScene reference;
    reference.Populate();
    const CCalendarDate today(14, 12, 2002);
    reference.SetDate(static_cast<double>(today.GetDayNumber()));
    int luck, love, money;
    reference.ComputeRatings(4, CCalendarDate(15, 6, 1980), today, luck, love, money);
    EXPECT_EQ(Item<CRatingBar>(IDC_LUCK_BAR)->Rating(), luck);
    EXPECT_EQ(Item<CRatingBar>(IDC_LOVE_BAR)->Rating(), love);
    EXPECT_EQ(Item<CRatingBar>(IDC_MONEY_BAR)->Rating(), money);
}

// Sizes no window should meet still leave a finite projection, and a
// minimised window walks on.
TEST_F(MainWindowTest, OddSizesAndMinimising)
{
    Open(QDate(2003, 6, 15));
    for (QSize size : {QSize(0, 0), QSize(1, 1), QSize(100000, 3), QSize(3, 100000), QSize(0, 500)}) {
        ResizeSkyView(Scene(), size.width(), size.height());
        EXPECT_TRUE(std::isfinite(Scene().GetCamera().GetAt(2))) << size.width() << "x" << size.height();
        EXPECT_TRUE(std::isfinite(Scene().GetAspect()));
        EXPECT_GT(Scene().GetAspect(), 0.0);
    }
    m_window->showMinimized();
    for (int i = 0; i < 10; ++i)
        m_window->TraceStep();
    m_window->showNormal();
    EXPECT_EQ(TraceLabels(), "25.2.2003");
}

} // namespace

namespace {

// The last day the sky covers is also the end mark of an endless walk; a
// Submit walk that ends on it still stops and gives the inputs back.
TEST_F(MainWindowTest, SubmitOnTheLastDayStops)
{
    Open(QDate(2099, 12, 31));
    FinishWalk();
    EXPECT_EQ(TraceLabels(), "31.12.2099");
    EXPECT_TRUE(Item<QPushButton>(IDC_SUBMIT)->isEnabled());
}

} // namespace

namespace {

// Enter in a valid field and Esc both close the window, and the birth date
// the fields hold goes back to the application; Enter on a bad field does not
// close.
TEST_F(MainWindowTest, EnterAndEscCloseAndKeepTheBirthDate)
{
    Open(QDate(2003, 6, 15));
    FinishWalk();
    EnterBirthDate("12", "24", "1975");
    QTest::keyClick(Item<QLineEdit>(IDC_BIRTH_YEAR), Qt::Key_Return);
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(m_app.m_startDay, 24);
    EXPECT_EQ(m_app.m_startMonth, 12);
    EXPECT_EQ(m_app.m_startYear, 1975);

    Open(QDate(2003, 6, 15));
    FinishWalk();
    EnterBirthDate("3", "40", "1975");
    m_messages.clear();
    QTest::keyClick(Item<QLineEdit>(IDC_BIRTH_DAY), Qt::Key_Return);
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(m_messages, QStringList{CDataExchange::RangeMessage(1, 31)});
    Type(IDC_BIRTH_DAY, "4");
    QTest::keyClick(Item<QLineEdit>(IDC_BIRTH_DAY), Qt::Key_Escape);
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(m_app.m_startDay, 4);
    EXPECT_EQ(m_app.m_startMonth, 3);
}

} // namespace
