// The rest of the form: the sliders and the turn, the keyboard, the layout,
// the About box and the controls' kinds.

#include "ControlIds.h"
#include "DataExchange.h"
#include "GlView.h"
#include "MainWindowFixture.h"
#include "RatingBar.h"
#include "SkyGlState.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QTimer>

#include <cmath>

namespace {

using WindowControls = CMainWindowFixture;

TEST_F(WindowControls, SlidersAndTheTurn)
{
    Open(QDate(2003, 6, 15));
    auto* turn = Item<QSlider>(IDC_TURN_SLIDER);
    auto* tilt = Item<QSlider>(IDC_TILT_SLIDER);
    EXPECT_EQ(tilt->value(), 30);
    EXPECT_EQ(Scene().GetTilt(), 30);
    turn->setValue(90);
    EXPECT_EQ(Scene().GetTurn(), -90);
    tilt->setValue(75);
    EXPECT_EQ(Scene().GetTilt(), 75);
    // The turn animation moves the slider's handle to -turn on each tick; its
    // value, which a screen reader speaks, changes once, when the turn ends.
    Item<QComboBox>(IDC_SIGN)->setCurrentIndex(4);
    m_window->OnSelchangeSign();
    ASSERT_TRUE(m_window->IsTimerRunning(CHoroscopeDlg::TIMER_TURN));
    m_window->TurnStep();
    EXPECT_EQ(Scene().GetTurn(), -88); // one 2-degree step from -90 toward Gemini's 101
    EXPECT_EQ(turn->sliderPosition(), 88);
    EXPECT_EQ(turn->value(), 90);
    FinishTurn();
    EXPECT_EQ(turn->value(), -Scene().GetTurn());
    EXPECT_EQ(turn->sliderPosition(), turn->value());
    turn->triggerAction(QSlider::SliderSingleStepAdd); // the user's key: the value at once
    EXPECT_EQ(Scene().GetTurn(), -turn->value());
}

// With a bad field, dragging a slider or moving it by its keys only tilts and
// turns the view: no message, however many steps.
TEST_F(WindowControls, SlidersNeverCheckTheFields)
{
    Open(QDate(2003, 6, 15), 15, 6, 1980);
    FinishWalk();
    FinishTurn();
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
    EXPECT_EQ(Scene().GetTurn(), -turn->value());

    at = SliderHandle(*tilt);
    QTest::mousePress(tilt, Qt::LeftButton, {}, at);
    for (int step = 0; step < 10; ++step) {
        at -= QPoint(0, 8);
        QTest::mouseMove(tilt, at);
    }
    QTest::mouseRelease(tilt, Qt::LeftButton, {}, at);
    EXPECT_GT(tilt->value(), tiltBefore);
    EXPECT_EQ(Scene().GetTilt(), tilt->value());
    const int tiltDragged = tilt->value();
    for (int step = 0; step < 5; ++step)
        QTest::keyClick(tilt, Qt::Key_Down);
    EXPECT_EQ(tilt->value(), tiltDragged - 5);
    EXPECT_EQ(Scene().GetTilt(), tilt->value());

    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('|').toStdString();
    EXPECT_EQ(Item<QLineEdit>(IDC_BIRTH_MONTH)->text(), "ab");
}

// Both sliders take the focus by click and by Tab, and Tab walks the form as
// it reads: the fields, Submit, Trace, Forecast, Sky at Birth, the sign, the
// period, the sliders, the view.
TEST_F(WindowControls, TabFollowsTheFormAndReachesTheSliders)
{
    Open(QDate(2003, 6, 15), 15, 6, 1980);
    FinishWalk();
    Activate();
    const int order[] = {IDC_BIRTH_MONTH, IDC_BIRTH_DAY,   IDC_BIRTH_YEAR,   IDC_SUBMIT,
                         IDC_TRACE,       IDC_FORECAST,    IDC_SKY_AT_BIRTH, IDC_SIGN,
                         IDC_TODAY,       IDC_TOMORROW,    IDC_THIS_WEEK,    IDC_THIS_MONTH,
                         IDC_TURN_SLIDER, IDC_TILT_SLIDER, IDC_VIEW,         IDC_BIRTH_MONTH};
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
    EXPECT_EQ(Scene().GetTurn(), -(before + 1));
}

// Enter anywhere in the form runs Submit (the default button), even with the
// focus on Trace; the window stays. A refused field gives its message and no
// walk.
TEST_F(WindowControls, EnterSubmitsFromAnywhereInTheForm)
{
    // clang-format off
    const struct
    {
        const char* name;
        int focus;
        Qt::Key key;
    } cases[] = {
        {"year field", IDC_BIRTH_YEAR, Qt::Key_Return},
        {"month field, keypad Enter", IDC_BIRTH_MONTH, Qt::Key_Enter},
        {"sign list", IDC_SIGN, Qt::Key_Return},
        {"Today", IDC_TODAY, Qt::Key_Return},
        {"turn slider", IDC_TURN_SLIDER, Qt::Key_Return},
    };
    // clang-format on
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
    EXPECT_EQ(m_messages, QStringList{CDataExchange::RangeMessage(1, 31, QStringLiteral("Birth day"))});
    EXPECT_EQ(m_window->State(), CHoroscopeDlg::STATE_IDLE);
}

// Esc and the close box close the window and hand the fields' date, which
// passes, to the application to be stored.
TEST_F(WindowControls, EscAndTheCloseBoxCloseAndKeepTheBirthDate)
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

TEST_F(WindowControls, ComboListsTheSignsInOrder)
{
    Open(QDate(2003, 6, 15));
    const char* labels[] = {"AQUARIUS ", "PISCES ", "ARIES ", "TAURUS ",  "GEMINI ",       "CANCER ",
                            "LEO ",      "VIRGO ",  "LIBRA ", "SCORPIO ", "SAGGITTARIUS ", "CAPRICORN "};
    auto* combo = Item<QComboBox>(IDC_SIGN);
    ASSERT_EQ(combo->count(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(combo->itemText(i), labels[i]);
}

TEST_F(WindowControls, LayoutFollowsTheWindowAboveItsMinimum)
{
    Open(QDate(2003, 6, 15));
    // Within the test's screen (800 x 800), which bounds the window.
    m_window->resize(790, 700);
    QWidget* view = m_window->View();
    EXPECT_EQ(view->geometry(), QRect(335, 10, 420, 655));
    EXPECT_EQ(Item<QSlider>(IDC_TILT_SLIDER)->geometry(), QRect(755, 10, 30, 655));
    EXPECT_EQ(Item<QSlider>(IDC_TURN_SLIDER)->geometry(), QRect(335, 665, 420, 30));
    m_window->resize(740, 480);
    EXPECT_EQ(view->geometry(), QRect(335, 10, 420, 655));
}

// Sizes no window should meet still leave a finite projection, and a
// minimised window walks on.
TEST_F(WindowControls, OddSizesAndMinimising)
{
    Open(QDate(2003, 6, 15));
    CSkyScene scene;
    for (QSize size : {QSize(0, 0), QSize(1, 1), QSize(100000, 3), QSize(3, 100000), QSize(0, 500)}) {
        ResizeSkyView(scene, size.width(), size.height());
        EXPECT_TRUE(std::isfinite(scene.GetCamera().GetAt(2))) << size.width() << "x" << size.height();
        EXPECT_TRUE(std::isfinite(scene.GetAspect()));
        EXPECT_GT(scene.GetAspect(), 0.0);
    }
    m_window->showMinimized();
    for (int i = 0; i < 10; ++i)
        m_window->TraceStep();
    m_window->showNormal();
    EXPECT_EQ(TraceLabels(), "25.2.2003");
}

// The About box names the version that --version prints.
TEST_F(WindowControls, AboutBoxOpensAndCloses)
{
    Open(QDate(2003, 6, 15));
    QString title;
    QStringList texts;
    // No ASSERT in here: whatever it finds, the box is closed, or exec()
    // below would never return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        EXPECT_NE(box, nullptr);
        if (!box) {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                    dialog->reject();
            }
            return;
        }
        title = box->windowTitle();
        for (const QLabel* label : box->findChildren<QLabel*>())
            texts << label->text();
        auto* ok = box->findChild<QPushButton*>();
        EXPECT_NE(ok, nullptr);
        if (ok) {
            EXPECT_EQ(ok->text(), "OK");
            ok->click();
        }
        if (box->isVisible())
            box->reject();
    });
    m_window->OnSysCommand(IDM_ABOUT);
    EXPECT_EQ(title, "About Orvessa");
    EXPECT_TRUE(texts.contains("Orvessa Version 1.0")) << texts.join(" | ").toStdString();
}

// A control looked up as the wrong kind is no control at all.
TEST_F(WindowControls, ControlsAreLookedUpByKind)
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
