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
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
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
        // No view angles from an earlier test: every window starts its turn at 0.
        QSettings(QStringLiteral("Morvath"), QCoreApplication::applicationName()).remove(QStringLiteral("window"));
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
        T* item = m_window->GetDlgItem<T>(id);
        EXPECT_NE(item, nullptr) << id;
        return item;
    }

    // Focus moves as on a desktop only in the active window.
    void Activate()
    {
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    void WaitForTheTurnToEnd()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_window->IsTimerRunning(CHoroscopeDlg::TIMER_TURN); }, 10000));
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
// takes the focus with its text selected, and nothing is rated or walked; the
// sky still shows today. Unfixed, the stored date stays as it was.
TEST_F(MainWindowTest, OutOfRangeStoredDayIsReportedAndNotRated)
{
    Open(QDate(2003, 6, 15), 0, 1, 2000);
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_EQ(m_messages[0], CDataExchange::RangeMessage(1, 31));
    EXPECT_TRUE(m_messages[0].contains("1") && m_messages[0].contains("31"));
    EXPECT_EQ(m_window->State(), CHoroscopeDlg::STATE_IDLE);
    EXPECT_FALSE(m_window->IsTimerRunning(CHoroscopeDlg::TIMER_TRACE));
    for (int id : {IDC_LUCK_BAR, IDC_LOVE_BAR, IDC_MONEY_BAR})
        EXPECT_EQ(Item<CRatingBar>(id)->Target(), 200) << id; // rating 0, as built
    EXPECT_EQ(TraceLabels(), "DD.MM.YY");
    CSkyScene reference;
    reference.Populate();
    reference.SetDate(CCalendarDate(15, 6, 2003).GetDayNumber());
    EXPECT_EQ(Scene().GetBodies().GetAt(4)->GetAt(0), reference.GetBodies().GetAt(4)->GetAt(0));
    // The start turn toward Aquarius neither rewrites the field nor drops the selection.
    WaitForTheTurnToEnd();
    auto* day = Item<QLineEdit>(IDC_BIRTH_DAY);
    EXPECT_TRUE(Item<QPushButton>(IDC_SUBMIT)->isEnabled());
    EXPECT_EQ(m_window->focusWidget(), day);
    EXPECT_EQ(day->selectedText(), "0");
    EXPECT_EQ(Item<QComboBox>(IDC_SIGN)->currentIndex(), 0);
    m_window->close();
    EXPECT_EQ(m_app.m_startDay, 0);
    EXPECT_EQ(m_app.m_startMonth, 1);
    EXPECT_EQ(m_app.m_startYear, 2000);
}

// Letters in the month: the integer message, the focus on the month, the
// day and the month in force kept, and the year not read at all; closing
// validates once more and keeps the last date that passed.
TEST_F(MainWindowTest, LettersInTheMonthKeepThePreviousDate)
{
    Open(QDate(2003, 6, 15), 5, 7, 1990);
    FinishWalk();
    EnterBirthDate("ab", "15", "1985");
    ClickSubmit();
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_EQ(m_messages[0], CDataExchange::IntegerMessage());
    EXPECT_EQ(m_window->focusWidget(), Item<QLineEdit>(IDC_BIRTH_MONTH));
    EXPECT_FALSE(Item<QLineEdit>(IDC_BIRTH_MONTH)->hasSelectedText()); // only a range error selects
    EXPECT_EQ(Item<QComboBox>(IDC_SIGN)->currentIndex(), 5); // still 5 July's Cancer
    m_messages.clear();
    m_window->close();
    EXPECT_EQ(m_messages, QStringList{CDataExchange::IntegerMessage()});
    EXPECT_EQ(m_app.m_startDay, 5);
    EXPECT_EQ(m_app.m_startMonth, 7);
    EXPECT_EQ(m_app.m_startYear, 1990);
}

// A turn tick shows the date in force in the fields, but never over a field
// typed into since the fields were last read.
TEST_F(MainWindowTest, TypingSurvivesATurn)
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
            WaitForTheTurnToEnd();
            Item<QComboBox>(IDC_SIGN)->setFocus();
            QTest::keyClick(Item<QComboBox>(IDC_SIGN), Qt::Key_Up); // to Taurus
            EXPECT_EQ(Item<QComboBox>(IDC_SIGN)->currentIndex(), 3);
        }
        ASSERT_TRUE(m_window->IsTimerRunning(CHoroscopeDlg::TIMER_TURN));
        const int turn = Scene().m_turn;
        Type(IDC_BIRTH_YEAR, "1975");
        WaitForTheTurnToEnd();
        EXPECT_NE(Scene().m_turn, turn); // ticks came after the typing
        EXPECT_EQ(Item<QLineEdit>(IDC_BIRTH_YEAR)->text(), "1975");
        EXPECT_EQ(Item<QLineEdit>(IDC_BIRTH_MONTH)->text(), "6");
        EXPECT_EQ(Item<QLineEdit>(IDC_BIRTH_DAY)->text(), "15");
        EXPECT_TRUE(m_messages.isEmpty());
    }
}

// Once Submit has read a field, the turn shows the date in force there again.
TEST_F(MainWindowTest, ReadFieldsShowTheDateInForceAgain)
{
    Open(QDate(2003, 6, 15), 15, 6, 1980);
    FinishWalk();
    WaitForTheTurnToEnd();
    EnterBirthDate(" 01", "007", "1990"); // Capricorn: a turn follows
    ClickSubmit();
    ASSERT_TRUE(m_window->IsTimerRunning(CHoroscopeDlg::TIMER_TURN));
    WaitForTheTurnToEnd();
    EXPECT_EQ(Item<QLineEdit>(IDC_BIRTH_MONTH)->text(), "1");
    EXPECT_EQ(Item<QLineEdit>(IDC_BIRTH_DAY)->text(), "7");
    EXPECT_EQ(Item<QComboBox>(IDC_SIGN)->currentIndex(), 11);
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

// The About box names the version that --version prints.
TEST_F(MainWindowTest, AboutBoxOpensAndCloses)
{
    Open(QDate(2003, 6, 15));
    QString title;
    QStringList texts;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        for (const QLabel* label : box->findChildren<QLabel*>())
            texts << label->text();
        auto* ok = box->findChild<QPushButton*>();
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "OK");
        ok->click();
    });
    m_window->OnSysCommand(IDM_ABOUT);
    EXPECT_EQ(title, "About Orvessa");
    EXPECT_TRUE(texts.contains("Orvessa Version 1.0")) << texts.join(" | ").toStdString();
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

// Enter anywhere in the form runs Submit (the default button), even with the
// focus on Trace; the window stays. A refused field gives its message and no
// walk.
TEST_F(MainWindowTest, EnterSubmitsFromAnywhereInTheForm)
{
    const struct
    {
        const char* name;
        int focus;
        Qt::Key key;
    } cases[] = {
        {"year field", IDC_BIRTH_YEAR, Qt::Key_Return},
        {"month field, keypad Enter", IDC_BIRTH_MONTH, Qt::Key_Enter},
        {"sign list", IDC_SIGN, Qt::Key_Return},
        {"Trace", IDC_TRACE, Qt::Key_Return},
        {"Today", IDC_TODAY, Qt::Key_Return},
        {"turn slider", IDC_TURN_SLIDER, Qt::Key_Return},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(QDate(2003, 6, 15));
        Activate();
        EXPECT_TRUE(Item<QPushButton>(IDC_SUBMIT)->isDefault());
        FinishWalk();
        EnterBirthDate("3", "24", "1975");
        QWidget* focus = Item<QWidget>(c.focus);
        focus->setFocus();
        QTest::keyClick(focus, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_TRUE(m_window->isVisible());
        EXPECT_EQ(m_window->State(), CHoroscopeDlg::STATE_BUSY);
        EXPECT_TRUE(m_window->IsTimerRunning(CHoroscopeDlg::TIMER_TRACE));
        EXPECT_EQ(Item<QComboBox>(IDC_SIGN)->currentIndex(), 2); // 24 March: Aries
        EXPECT_TRUE(m_messages.isEmpty());
        m_window.reset();
    }

    Open(QDate(2003, 6, 15));
    FinishWalk();
    EnterBirthDate("3", "40", "1975");
    QTest::keyClick(Item<QLineEdit>(IDC_BIRTH_YEAR), Qt::Key_Return);
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(m_messages, QStringList{CDataExchange::RangeMessage(1, 31)});
    EXPECT_EQ(m_window->State(), CHoroscopeDlg::STATE_IDLE);
}

// Esc and the close box close the window and hand the fields' date, which
// passes, to the application to be stored.
TEST_F(MainWindowTest, EscAndTheCloseBoxCloseAndKeepTheBirthDate)
{
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Esc" : "close box");
        Open(QDate(2003, 6, 15));
        FinishWalk();
        EnterBirthDate("3", "4", "1975");
        if (escape)
            QTest::keyClick(Item<QLineEdit>(IDC_BIRTH_DAY), Qt::Key_Escape);
        else
            m_window->close();
        EXPECT_FALSE(m_window->isVisible());
        EXPECT_EQ(m_app.m_startDay, 4);
        EXPECT_EQ(m_app.m_startMonth, 3);
        EXPECT_EQ(m_app.m_startYear, 1975);
        EXPECT_TRUE(m_messages.isEmpty());
    }
}

// A refused field ends Submit before anything moves: its message in the order
// day, month, year, no rating, no walk, the inputs on, the focus on it.
TEST_F(MainWindowTest, RefusedDateIsNotRated)
{
    const struct
    {
        const char* name;
        const char* month;
        const char* day;
        const char* year;
        int field;
        QString message;
        const char* selected; // a range error selects the text
    } cases[] = {
        {"month 13", "13", "24", "1975", IDC_BIRTH_MONTH, CDataExchange::RangeMessage(1, 12), "13"},
        {"day 0", "12", "0", "1975", IDC_BIRTH_DAY, CDataExchange::RangeMessage(1, 31), "0"},
        {"year 1900", "12", "24", "1900", IDC_BIRTH_YEAR, CDataExchange::RangeMessage(1901, 2099), "1900"},
        {"letters in the month", "x1", "24", "1975", IDC_BIRTH_MONTH, CDataExchange::IntegerMessage(), ""},
        {"day before month", "13", "32", "1975", IDC_BIRTH_DAY, CDataExchange::RangeMessage(1, 31), "32"},
        {"month before year", "0", "24", "abc", IDC_BIRTH_MONTH, CDataExchange::RangeMessage(1, 12), "0"},
    };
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
TEST_F(MainWindowTest, RefusedSubmitLeavesTraceWalking)
{
    Open(QDate(2003, 6, 15), 15, 6, 1980);
    FinishWalk();
    QTest::mouseClick(Item<QPushButton>(IDC_TRACE), Qt::LeftButton);
    for (int i = 0; i < 5; ++i)
        m_window->TraceStep();
    EnterBirthDate("13", "24", "1975");
    ClickSubmit();
    EXPECT_EQ(m_messages, QStringList{CDataExchange::RangeMessage(1, 12)});
    EXPECT_EQ(m_window->State(), CHoroscopeDlg::STATE_BUSY);
    EXPECT_TRUE(m_window->IsTimerRunning(CHoroscopeDlg::TIMER_TRACE));
    const CCalendarDate traced = m_window->TraceDate();
    EXPECT_GT(traced.GetDayNumber(), CCalendarDate(15, 6, 2003).GetDayNumber());
    CSkyScene reference;
    reference.Populate();
    reference.SetDate(traced.GetDayNumber());
    EXPECT_EQ(Scene().GetBodies().GetAt(4)->GetAt(0), reference.GetBodies().GetAt(4)->GetAt(0));
}

// QSlider's handle under the pointer, in the slider's pixels.
QPoint SliderHandle(const QSlider& slider)
{
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    option.singleStep = slider.singleStep();
    option.pageStep = slider.pageStep();
    option.upsideDown = slider.orientation() == Qt::Horizontal ? slider.invertedAppearance()
                                                               : !slider.invertedAppearance();
    option.subControls = QStyle::SC_All;
    return slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider).center();
}

// With a bad field, dragging a slider or moving it by its keys only tilts and
// turns the view: no message, however many steps.
TEST_F(MainWindowTest, SlidersNeverCheckTheFields)
{
    Open(QDate(2003, 6, 15), 15, 6, 1980);
    FinishWalk();
    WaitForTheTurnToEnd();
    Activate();
    Type(IDC_BIRTH_MONTH, "ab");
    auto* turn = Item<QSlider>(IDC_TURN_SLIDER);
    auto* tilt = Item<QSlider>(IDC_TILT_SLIDER);
    const int turnBefore = turn->value();
    const int tiltBefore = tilt->value();

    QPoint at = SliderHandle(*turn);
    QTest::mousePress(turn, Qt::LeftButton, {}, at);
    for (int step = 0; step < 10; ++step) {
        at += QPoint(8, 0);
        QTest::mouseMove(turn, at);
    }
    QTest::mouseRelease(turn, Qt::LeftButton, {}, at);
    EXPECT_GT(turn->value(), turnBefore);
    EXPECT_EQ(Scene().m_turn, -turn->value());

    at = SliderHandle(*tilt);
    QTest::mousePress(tilt, Qt::LeftButton, {}, at);
    for (int step = 0; step < 10; ++step) {
        at -= QPoint(0, 8);
        QTest::mouseMove(tilt, at);
    }
    QTest::mouseRelease(tilt, Qt::LeftButton, {}, at);
    EXPECT_GT(tilt->value(), tiltBefore);
    EXPECT_EQ(Scene().m_tilt, tilt->value());
    const int tiltDragged = tilt->value();
    for (int step = 0; step < 5; ++step)
        QTest::keyClick(tilt, Qt::Key_Down);
    EXPECT_EQ(tilt->value(), tiltDragged - 5);
    EXPECT_EQ(Scene().m_tilt, tilt->value());

    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('|').toStdString();
    EXPECT_EQ(Item<QLineEdit>(IDC_BIRTH_MONTH)->text(), "ab");
}

// Both sliders take the focus by click and by Tab, and Tab walks the form as
// it reads: the fields, Submit, Trace, Forecast, Sky at Birth, the sign, the
// period, the sliders, the view.
TEST_F(MainWindowTest, TabFollowsTheFormAndReachesTheSliders)
{
    Open(QDate(2003, 6, 15), 15, 6, 1980);
    FinishWalk();
    Activate();
    const int order[] = {IDC_BIRTH_MONTH, IDC_BIRTH_DAY, IDC_BIRTH_YEAR, IDC_SUBMIT, IDC_TRACE,
                         IDC_FORECAST, IDC_SKY_AT_BIRTH, IDC_SIGN, IDC_TODAY, IDC_TOMORROW, IDC_THIS_WEEK, IDC_THIS_MONTH,
                         IDC_TURN_SLIDER, IDC_TILT_SLIDER, IDC_VIEW, IDC_BIRTH_MONTH};
    Item<QWidget>(order[0])->setFocus(Qt::TabFocusReason);
    for (size_t i = 1; i < std::size(order); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Item<QWidget>(order[i])) << "Tab " << i;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Item<QWidget>(IDC_VIEW));

    // A click on the turn slider's handle gives it the keyboard.
    auto* turn = Item<QSlider>(IDC_TURN_SLIDER);
    Item<QWidget>(IDC_BIRTH_YEAR)->setFocus();
    QTest::mouseClick(turn, Qt::LeftButton, {}, SliderHandle(*turn));
    EXPECT_EQ(QApplication::focusWidget(), turn);
    const int before = turn->value();
    QTest::keyClick(turn, Qt::Key_Right);
    EXPECT_EQ(turn->value(), before + 1);
    EXPECT_EQ(Scene().m_turn, -(before + 1));
}

// A control looked up as the wrong kind is no control at all.
TEST_F(MainWindowTest, ControlsAreLookedUpByKind)
{
    Open(QDate(2003, 6, 15));
    EXPECT_NE(m_window->GetDlgItem<QSlider>(IDC_TURN_SLIDER), nullptr);
    EXPECT_EQ(m_window->GetDlgItem<QPushButton>(IDC_TURN_SLIDER), nullptr);
    EXPECT_NE(m_window->GetDlgItem<CRatingBar>(IDC_LUCK_BAR), nullptr); // the panel in the group box's place
    EXPECT_EQ(m_window->GetDlgItem<QGroupBox>(IDC_LUCK_BAR), nullptr);
    EXPECT_NE(m_window->GetDlgItem<CGlView>(IDC_VIEW), nullptr);
    EXPECT_EQ(m_window->GetDlgItem<QLabel>(IDC_VIEW), nullptr);
    EXPECT_EQ(m_window->GetDlgItem<QLineEdit>(IDC_SUBMIT), nullptr);
    EXPECT_EQ(m_window->GetDlgItem(12345), nullptr);
}

} // namespace
