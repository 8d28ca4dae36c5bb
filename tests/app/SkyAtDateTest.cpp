#include "ControlIds.h"
#include "DataExchange.h"
#include "DatePanel.h"
#include "DialogTemplate.h"
#include "GlView.h"
#include "GoToDateDlg.h"
#include "HoroscopeApp.h"
#include "HoroscopeDlg.h"
#include "MainWindowFixture.h"
#include "OrvessaProcess.h"
#include "RatingBar.h"
#include "RatingTerms.h"
#include "SkyScene.h"
#include "UserMessage.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

namespace {

// The window's sky on other days than today: Sky at Birth (button, menu,
// Ctrl+B) and Go to Date (menu, Ctrl+G), driven by keys and the mouse and
// checked against the sky that `orvessa sky --on DAY --json` computes in a
// process of its own. "Today" is 15 June 2003 throughout.
class SkyAtDateTest : public CMainWindowFixture
{
protected:
    inline static const QDate kToday{2003, 6, 15};

    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        CMainWindowFixture::SetUp();
    }
    void TearDown() override
    {
        CMainWindowFixture::TearDown();
        QLocale::setDefault(QLocale::c());
    }

    // Stored birth date 5 July 1990 (Cancer), the opening walk done, the
    // window active so that its keys reach it.
    void Open()
    {
        CMainWindowFixture::Open(kToday, 5, 7, 1990);
        FinishWalk();
        Activate();
    }

    // The right-click menu over the form, and a click on one of its items.
    void ChooseFromMenu(const QString& text)
    {
        bool chosen = false;
        // No ASSERT in here: the menu must close whatever is found.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            EXPECT_NE(menu, nullptr);
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                if (action->text() == text) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    chosen = true;
                    return;
                }
            }
            menu->close();
        });
        const QPoint inTheForm = Item<QWidget>(IDC_SIGN)->geometry().bottomRight() + QPoint(20, 20);
        QTest::mouseClick(m_window->windowHandle(), Qt::RightButton, {}, inTheForm);
        EXPECT_TRUE(chosen) << text.toStdString();
    }

    static QString Dotted(QDate day)
    {
        return QStringLiteral("%1.%2.%3").arg(day.day()).arg(day.month()).arg(day.year());
    }

    std::array<int, 3> BarTargets() const
    {
        return {Item<CRatingBar>(IDC_LUCK_BAR)->Target(), Item<CRatingBar>(IDC_LOVE_BAR)->Target(),
                Item<CRatingBar>(IDC_MONEY_BAR)->Target()};
    }

    // What the view's description tells a screen reader of its day, "The sky
    // of <day>" (the sign it faces and its keys follow).
    QString ViewDescription() const
    {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(m_window->View());
        const QString text = reader ? reader->text(QAccessible::Description) : QString();
        return QRegularExpression(QStringLiteral("The sky of [^.]*?(?=, facing )")).match(text).captured();
    }

    // The sky shown is that of `day` as the command line computes it: the
    // day number, every body's position and sky point; and the window says
    // which day it is, in the Trace Date fields and to a screen reader.
    void ExpectSkyOf(QDate day)
    {
        const SOrvessaRun run = RunOrvessa(
            {QStringLiteral("sky"), QStringLiteral("--on"), day.toString(Qt::ISODate), QStringLiteral("--json")});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QJsonObject sky = ParseObject(run.out);
        EXPECT_EQ(Scene().GetDate(), sky.value("day_number").toDouble());
        const QJsonArray bodies = sky.value("bodies").toArray();
        ASSERT_EQ(bodies.size(), Scene().GetBodies().GetCount());
        int i = 0;
        for (const CSkyBody* body : Scene().GetBodies()) {
            const QJsonObject expected = bodies.at(i++).toObject();
            SCOPED_TRACE(expected.value("name").toString().toStdString());
            const QJsonArray position = expected.value("position").toArray();
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(body->GetAt(k), position.at(k).toDouble(), kSameAu) << k;
            if (body->GetParent()) {
                const QJsonArray point = expected.value("sky_point").toArray();
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(body->GetSkyPoint().GetAt(k), point.at(k).toDouble(), kSameAu) << k;
            }
        }
        EXPECT_EQ(TraceLabels(), Dotted(day));
        EXPECT_EQ(m_window->ShownDay(), day);
        EXPECT_EQ(ViewDescription(), "The sky of " + QLocale::c().toString(day, QLocale::LongFormat));
    }

    // Positions printed with 17 digits read back to the same double.
    static constexpr double kSameAu = 1e-12;
};

// Born 15 June 1980 (Gemini): each way in replays the four months up to the
// birth day and turns to Gemini; the ratings and the date strip stay today's,
// and the trails hold the walk alone.
TEST_F(SkyAtDateTest, SkyAtBirthReplaysUpToTheBirthDay)
{
    // clang-format off
    const struct
    {
        const char* name;
        std::function<void()> press;
    } ways[] = {
        {"the button, clicked",
         [this] { QTest::mouseClick(Item<QPushButton>(IDC_SKY_AT_BIRTH), Qt::LeftButton); }},
        {"Ctrl+B in the year field",
         [this] { QTest::keyClick(Item<QLineEdit>(IDC_BIRTH_YEAR), Qt::Key_B, Qt::ControlModifier); }},
        {"the right-click menu", [this] { ChooseFromMenu(QStringLiteral("Sky at &Birth")); }},
    };
    // clang-format on
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        Open();
        EXPECT_EQ(ViewDescription(), "The sky of Sunday, 15 June 2003");
        const std::array<int, 3> ratings = BarTargets();
        EnterBirthDate("6", "15", "1980");
        way.press();
        EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('|').toStdString();
        EXPECT_EQ(m_window->State(), CHoroscopeDlg::STATE_BUSY);
        EXPECT_TRUE(m_window->InputsLocked()); // as during Submit's walk
        EXPECT_EQ(Item<QComboBox>(IDC_SIGN)->currentIndex(), 4);
        EXPECT_EQ(Scene().GetTurnTarget(), static_cast<int>(Scene().GetConstellations().GetAt(4)->GetAt(1)));
        EXPECT_TRUE(m_window->IsTimerRunning(CHoroscopeDlg::TIMER_TURN));
        m_window->TraceStep();
        EXPECT_EQ(TraceLabels(), "16.2.1980");
        FinishWalk();
        ExpectSkyOf(QDate(1980, 6, 15));
        // 16 February to 15 June 1980, a leap year: 14 + 31 + 30 + 31 + 15 days.
        EXPECT_EQ(Scene().GetBodies().GetAt(4)->GetTrail().GetCount(), 121);
        EXPECT_EQ(BarTargets(), ratings);
        EXPECT_EQ(m_window->findChild<CDatePanel*>()->CurrentText(), CDatePanel::DateText(kToday));
        EXPECT_TRUE(Item<QPushButton>(IDC_SUBMIT)->isEnabled());
        m_window.reset();
    }
}

// Ctrl+G or the menu opens the dialog on the day shown; a day typed in the
// locale's form and accepted by Enter or by OK is replayed as Submit replays
// today, never from before 1 January 1900. Cancel moves nothing.
TEST_F(SkyAtDateTest, GoToDateReplaysUpToTheChosenDay)
{
    // clang-format off
    const struct
    {
        const char* name;
        QDate day;
        bool byMenu;
        bool byOk;
        QDate firstShown;
    } cases[] = {
        {"the sky's first day, Ctrl+G, OK", QDate(1900, 1, 1), false, true, QDate(1900, 1, 1)},
        {"the sky's last day, menu, Enter", QDate(2099, 12, 31), true, false, QDate(2099, 9, 1)},
        {"Ctrl+G, Enter", QDate(1955, 11, 5), false, false, QDate(1955, 7, 6)},
        {"four months back lie before 1900, menu, OK", QDate(1900, 3, 15), true, true, QDate(1900, 1, 1)},
    };
    // clang-format on
    Open();
    const std::array<int, 3> ratings = BarTargets();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QDate shownBefore = m_window->ShownDay();
        Activate(); // back from the dialog, as a desktop does
        if (c.byMenu)
            ChooseFromMenu(QStringLiteral("&Go to Date..."));
        else
            QTest::keyClick(m_window->View(), Qt::Key_G, Qt::ControlModifier);
        CGoToDateDlg* dialog = m_window->GoToDateView();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isVisible());
        QDateEdit* field = dialog->DateEdit();
        EXPECT_EQ(field->date(), shownBefore);
        EXPECT_EQ(dialog->focusWidget(), field);
        QTest::keyClicks(field, QLocale::c().toString(c.day, field->displayFormat()));
        EXPECT_EQ(field->date(), c.day);
        if (c.byOk) {
            auto* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            QTest::keyClick(field, Qt::Key_Return);
        }
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(m_window->State(), CHoroscopeDlg::STATE_BUSY);
        m_window->TraceStep();
        EXPECT_EQ(TraceLabels(), Dotted(c.firstShown));
        FinishWalk();
        ExpectSkyOf(c.day);
        EXPECT_EQ(BarTargets(), ratings);
    }

    const double before = Scene().GetDate();
    Activate();
    QTest::keyClick(m_window->View(), Qt::Key_G, Qt::ControlModifier);
    QTest::keyClicks(m_window->GoToDateView()->DateEdit(), "1 01 2000");
    QTest::keyClick(m_window->GoToDateView()->DateEdit(), Qt::Key_Escape);
    EXPECT_FALSE(m_window->GoToDateView()->isVisible());
    EXPECT_EQ(m_window->State(), CHoroscopeDlg::STATE_IDLE);
    EXPECT_EQ(Scene().GetDate(), before);
}

// The field runs month, day, year, as the form's fields do, whatever order
// the locale writes its dates in (3, 15, 2001 typed as into the form is
// 15 March 2001 everywhere), with the year in full, and holds the sky's days
// only.
TEST_F(SkyAtDateTest, TheDateFieldRunsAsTheFormDoes)
{
    // clang-format off
    const struct
    {
        const char* name;
        QLocale locale;
        const char* format;
        const char* text; // of 5 November 1955
    } cases[] = {
        {"C, day first with the month's name", QLocale::c(), "MM/d/yyyy", "11/5/1955"},
        {"en_US, month first", QLocale(QLocale::English, QLocale::UnitedStates), "M/d/yyyy", "11/5/1955"},
        {"de_DE, day first", QLocale(QLocale::German, QLocale::Germany), "MM/dd/yyyy", "11/05/1955"},
        {"en_GB, day first", QLocale(QLocale::English, QLocale::UnitedKingdom), "MM/dd/yyyy", "11/05/1955"},
        {"ja_JP, year first", QLocale(QLocale::Japanese, QLocale::Japan), "MM/dd/yyyy", "11/05/1955"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLocale::setDefault(c.locale);
        Open();
        QTest::keyClick(m_window->View(), Qt::Key_G, Qt::ControlModifier);
        QDateEdit* field = m_window->GoToDateView()->DateEdit();
        EXPECT_EQ(field->displayFormat(), c.format);
        EXPECT_EQ(field->minimumDate(), QDate(1900, 1, 1));
        EXPECT_EQ(field->maximumDate(), QDate(2099, 12, 31));
        QTest::keyClicks(field, c.text);
        EXPECT_EQ(field->date(), QDate(1955, 11, 5));
        EXPECT_EQ(field->text(), c.text);
        field->setSelectedSection(QDateTimeEdit::MonthSection);
        QTest::keyClicks(field, "3/15/2001");
        EXPECT_EQ(field->date(), QDate(2001, 3, 15));
        m_window.reset();
    }
}

// The field names its parts in their order, and each part as the keys move
// into it; the calendar tells the day it opens on and each day its keys
// move to as a date.
TEST_F(SkyAtDateTest, TheDateFieldAndItsCalendarAreTold)
{
    // clang-format off
    const struct
    {
        const char* name;
        QLocale locale;
        const char* parts;
        const char* movedTo; // after a "5", which no second digit follows
    } cases[] = {
        {"C", QLocale::c(), "Its parts in order: Month, Day, Year.", "Day"},
        {"en_US", QLocale(QLocale::English, QLocale::UnitedStates), "Its parts in order: Month, Day, Year.", "Day"},
        {"de_DE", QLocale(QLocale::German, QLocale::Germany), "Its parts in order: Month, Day, Year.", "Day"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLocale::setDefault(c.locale);
        Open();
        QTest::keyClick(m_window->View(), Qt::Key_G, Qt::ControlModifier);
        CGoToDateDlg* dialog = m_window->GoToDateView();
        ASSERT_NE(dialog, nullptr);
        QDateEdit* field = dialog->DateEdit();
        EXPECT_EQ(field->accessibleDescription(), c.parts);
        QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(dialog->Notice());
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->role(), QAccessible::Notification);
        QTest::keyClick(field, Qt::Key_5);
        QCoreApplication::processEvents();
        EXPECT_EQ(notice->text(QAccessible::Name), c.movedTo);
        m_window.reset();
    }
    QLocale::setDefault(QLocale::c());
    Open();
    QTest::keyClick(m_window->View(), Qt::Key_G, Qt::ControlModifier);
    CGoToDateDlg* dialog = m_window->GoToDateView();
    QTest::keyClick(dialog->DateEdit(), Qt::Key_F4);
    auto* calendar = dialog->DateEdit()->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(calendar->findChild<QTableView*>());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::List);
    const auto read = [grid] {
        QStringList days;
        QString selected;
        for (int i = 0; i < grid->childCount(); ++i) {
            QAccessibleInterface* cell = grid->child(i);
            if (!cell || !cell->text(QAccessible::Name).endsWith(QLatin1String(" 2003")))
                continue; // the weekdays' header
            EXPECT_EQ(cell->role(), QAccessible::ListItem);
            days << cell->text(QAccessible::Name);
            if (cell->state().selected)
                selected = days.last();
        }
        return std::make_pair(days, selected);
    };
    // June 2003 begins on a Sunday; C's weeks begin on Monday.
    auto [days, selected] = read();
    ASSERT_EQ(days.size(), 42);
    EXPECT_EQ(days.front(), "Monday 26 May 2003");
    EXPECT_EQ(days.back(), "Sunday 6 July 2003");
    EXPECT_EQ(selected, "Sunday 15 June 2003");
    // Qt tells a reader of the focused cell by a number that counts a row
    // and a column of headers before the cells (hidden or not).
    const auto told = [calendar, grid] {
        const QModelIndex cell = calendar->findChild<QTableView*>()->currentIndex();
        const int columns = cell.model()->columnCount() + 1;
        QAccessibleInterface* day = grid->child((cell.row() + 1) * columns + cell.column() + 1);
        return day ? day->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(told(), "Sunday 15 June 2003");
    calendar->setSelectedDate(QDate(2003, 6, 16)); // as its Right key does
    EXPECT_EQ(read().second, "Monday 16 June 2003");
    EXPECT_EQ(told(), "Monday 16 June 2003");
    calendar->setSelectedDate(QDate(2003, 7, 1)); // a month on: Tuesday 1 July
    std::tie(days, selected) = read();
    ASSERT_EQ(days.size(), 42);
    EXPECT_EQ(days.front(), "Monday 30 June 2003");
    EXPECT_EQ(selected, "Tuesday 1 July 2003");
    calendar->window()->hide();
    dialog->reject();
}

// In every locale the field takes the month, the day and the year, in that
// order, as numbers: no month or weekday written as a name, the year in
// full.
TEST(GoToDateFormat, NumbersInEveryLocale)
{
    int named = 0; // locales whose own short form names the month
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const QString format = CGoToDateDlg::DisplayFormat(locale);
        SCOPED_TRACE(locale.name().toStdString() + " " + format.toStdString());
        named += locale.dateFormat(QLocale::ShortFormat).contains(QLatin1String("MMM")) ? 1 : 0;
        EXPECT_FALSE(format.contains(QLatin1String("MMM")));
        EXPECT_FALSE(format.contains(QLatin1String("ddd")));
        EXPECT_TRUE(format.contains(QLatin1String("yyyy")));
        EXPECT_TRUE(format.contains(QLatin1Char('M')) && format.contains(QLatin1Char('d')));
        EXPECT_LT(format.indexOf(QLatin1Char('M')), format.indexOf(QLatin1Char('d')));
        EXPECT_LT(format.indexOf(QLatin1Char('d')), format.indexOf(QLatin1Char('y')));
    }
    EXPECT_GT(named, 0);
}

// Alt+Down or F4 in the field, or the Calendar button, drops the calendar.
TEST_F(SkyAtDateTest, CalendarOpensFromTheKeyboard)
{
    Open();
    const std::function<void(CGoToDateDlg&)> ways[] = {
        [](CGoToDateDlg& d) { QTest::keyClick(d.DateEdit(), Qt::Key_Down, Qt::AltModifier); },
        [](CGoToDateDlg& d) { QTest::keyClick(d.DateEdit(), Qt::Key_F4); },
        [](CGoToDateDlg& d) {
            for (QPushButton* button : d.findChildren<QPushButton*>()) {
                if (button->text() == QLatin1String("&Calendar..."))
                    button->click();
            }
        },
    };
    int way = 0;
    for (const auto& open : ways) {
        SCOPED_TRACE(way++);
        Activate();
        QTest::keyClick(m_window->View(), Qt::Key_G, Qt::ControlModifier);
        CGoToDateDlg* dialog = m_window->GoToDateView();
        ASSERT_NE(dialog, nullptr);
        open(*dialog);
        auto* calendar = dialog->DateEdit()->findChild<QCalendarWidget*>();
        ASSERT_NE(calendar, nullptr);
        EXPECT_TRUE(calendar->isVisible());
        calendar->window()->hide();
        dialog->reject();
    }
}

// A field Submit refuses gets Submit's message and the focus, and nothing
// moves: not the sky, its trails, the walk, the sign, the turn or the bars.
TEST_F(SkyAtDateTest, RefusedFieldMovesNothing)
{
    // clang-format off
    const struct
    {
        const char* name;
        const char* month;
        const char* day;
        const char* year;
        int field;
    } cases[] = {
        {"month 13", "13", "15", "1980", IDC_BIRTH_MONTH},
        {"letters in the day", "6", "1x", "1980", IDC_BIRTH_DAY},
        {"year 1900", "6", "15", "1900", IDC_BIRTH_YEAR},
    };
    // clang-format on
    Open();
    const QString labels = TraceLabels();
    const double date = Scene().GetDate();
    const double mars = Scene().GetBodies().GetAt(4)->GetAt(0);
    const int trail = Scene().GetBodies().GetAt(4)->GetTrail().GetCount();
    const int sign = Item<QComboBox>(IDC_SIGN)->currentIndex();
    const int turnTarget = Scene().GetTurnTarget();
    const std::array<int, 3> ratings = BarTargets();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EnterBirthDate(c.month, c.day, c.year);
        m_messages.clear();
        QTest::mouseClick(Item<QPushButton>(IDC_SUBMIT), Qt::LeftButton);
        const QStringList submitSays = m_messages;
        ASSERT_EQ(submitSays.size(), 1);
        EnterBirthDate(c.month, c.day, c.year);
        m_messages.clear();
        QTest::keyClick(Item<QLineEdit>(IDC_BIRTH_MONTH), Qt::Key_B, Qt::ControlModifier);
        EXPECT_EQ(m_messages, submitSays);
        EXPECT_EQ(QApplication::focusWidget(), Item<QLineEdit>(c.field));
        EXPECT_EQ(m_window->State(), CHoroscopeDlg::STATE_IDLE);
        EXPECT_FALSE(m_window->IsTimerRunning(CHoroscopeDlg::TIMER_TRACE));
        EXPECT_EQ(TraceLabels(), labels);
        EXPECT_EQ(Scene().GetDate(), date);
        EXPECT_EQ(Scene().GetBodies().GetAt(4)->GetAt(0), mars);
        EXPECT_EQ(Scene().GetBodies().GetAt(4)->GetTrail().GetCount(), trail);
        EXPECT_EQ(Item<QComboBox>(IDC_SIGN)->currentIndex(), sign);
        EXPECT_EQ(Scene().GetTurnTarget(), turnTarget);
        EXPECT_EQ(BarTargets(), ratings);
    }
}

// After the sky of another day, Trace walks from today again (its trails
// begun there, not drawn across from the other day), Submit replays the
// four months up to today and rates today's sky, and the sliders tilt and
// turn the view as before.
TEST_F(SkyAtDateTest, SubmitTraceAndSlidersAfterwardsAsBefore)
{
    // clang-format off
    const struct
    {
        const char* name;
        std::function<void()> move;
        CCalendarDate birth; // in the fields, for Submit
    } ways[] = {
        {"Sky at Birth",
         [this] {
             EnterBirthDate("6", "15", "1980");
             QTest::keyClick(m_window.get(), Qt::Key_B, Qt::ControlModifier);
         },
         CCalendarDate(15, 6, 1980)},
        {"Go to Date",
         [this] {
             QTest::keyClick(m_window->View(), Qt::Key_G, Qt::ControlModifier);
             QTest::keyClicks(m_window->GoToDateView()->DateEdit(), "5 Nov 1955");
             QTest::keyClick(m_window->GoToDateView()->DateEdit(), Qt::Key_Return);
         },
         CCalendarDate(5, 7, 1990)},
    };
    // clang-format on
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        Open();
        way.move();
        FinishWalk();
        ASSERT_NE(m_window->ShownDay(), kToday);

        QTest::mouseClick(Item<QPushButton>(IDC_TRACE), Qt::LeftButton);
        m_window->TraceStep();
        ExpectSkyOf(QDate(2003, 6, 16));
        EXPECT_EQ(Scene().GetBodies().GetAt(4)->GetTrail().GetCount(), 1);
        m_window->TraceStep();
        EXPECT_EQ(TraceLabels(), "17.6.2003");
        EXPECT_EQ(Scene().GetBodies().GetAt(4)->GetTrail().GetCount(), 2);

        QTest::mouseClick(Item<QPushButton>(IDC_SUBMIT), Qt::LeftButton);
        m_window->TraceStep();
        EXPECT_EQ(TraceLabels(), "16.2.2003");
        FinishWalk();
        ExpectSkyOf(kToday);
        CSkyScene reference;
        reference.Populate();
        const CCalendarDate today(15, 6, 2003);
        reference.MoveBodies(today.GetDayNumber());
        const int sign = Item<QComboBox>(IDC_SIGN)->currentIndex();
        const SRatingTerms terms = ComputeRatingTerms(reference, sign, way.birth, today);
        EXPECT_EQ(Item<CRatingBar>(IDC_LUCK_BAR)->Rating(), terms.Rating(ERating::Luck));
        EXPECT_EQ(Item<CRatingBar>(IDC_LOVE_BAR)->Rating(), terms.Rating(ERating::Love));
        EXPECT_EQ(Item<CRatingBar>(IDC_MONEY_BAR)->Rating(), terms.Rating(ERating::Money));

        QTest::keyClick(Item<QSlider>(IDC_TILT_SLIDER), Qt::Key_Up);
        EXPECT_EQ(Scene().GetTilt(), Item<QSlider>(IDC_TILT_SLIDER)->value());
        m_window->KillTimer(CHoroscopeDlg::TIMER_TURN);
        Item<QSlider>(IDC_TURN_SLIDER)->setValue(40);
        EXPECT_EQ(Scene().GetTurn(), -40);
        m_window.reset();
    }
}

// The button sits inside the Horoscope group, clear of every other control,
// and Tab reaches it right after Forecast.
TEST_F(SkyAtDateTest, ButtonBesideForecast)
{
    Open();
    auto* button = Item<QPushButton>(IDC_SKY_AT_BIRTH);
    EXPECT_EQ(button->text(), "Sky at &Birth"); // B its access key
    EXPECT_TRUE(button->isVisible());
    const QRect group(DialogUnitsToPixelsX(10), DialogUnitsToPixelsY(105), DialogUnitsToPixelsX(200),
                      DialogUnitsToPixelsY(275));
    EXPECT_TRUE(group.contains(button->geometry()));
    for (const CControlTemplate& c : MainDialogTemplate().controls) {
        const bool holdsIt = c.kind == ControlKind::GroupBox && QByteArray(c.text) == "Horoscope";
        if (c.id == IDC_SKY_AT_BIRTH || holdsIt)
            continue;
        const QRect other(DialogUnitsToPixelsX(c.x), DialogUnitsToPixelsY(c.y), DialogUnitsToPixelsX(c.w),
                          DialogUnitsToPixelsY(c.h));
        EXPECT_FALSE(button->geometry().intersects(other)) << c.id << " " << c.text;
    }
    Item<QWidget>(IDC_FORECAST)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button);
}

} // namespace
