/*
 * Drives a whole CHoroscopeDlg through synthetic mouse, key and wheel events, then checks that its
 * sliders, sky scene, stored settings and accessibility texts agree. Each test builds its window
 * with Open, on a fixed birth date and a fixed "today", so the expected texts and ratings do not
 * depend on the day of the run. Stored window state and the message sink are shared by the whole
 * process, so the fixture resets both around each test.
 */
#include "ControlIds.h"
#include "DatePanel.h"
#include "GlView.h"
#include "HoroscopeApp.h"
#include "HoroscopeDlg.h"
#include "RatingBar.h"
#include "SkyPictureExport.h"
#include "StoredSettings.h"
#include "UserMessage.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

// What a desktop user expects around the described behaviour: handling the
// view directly, remembered window state, readable ratings.
class DesktopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Before any window exists, so that Open starts from the defaults and not from a place or
        // tilt an earlier test stored.
        ForgetWindowState();
        SetUserMessageSink([this](const QString& message) { m_messages << message; });
    }
    void TearDown() override
    {
        // The window goes first: whatever it stores on its way out is then forgotten by the next
        // call, and whatever it reports still finds a live m_messages.
        m_window.reset();
        ForgetWindowState();
        // The sink from SetUp captured this fixture, which is about to be destroyed.
        SetUserMessageSink([](const QString&) {});
    }

    CHoroscopeDlg& Open()
    {
        m_app.m_startDay = 15;
        m_app.m_startMonth = 6;
        m_app.m_startYear = 1980;
        // make_unique builds the new window before the assignment destroys an old one, so a test
        // that opens twice resets m_window itself in between.
        m_window = std::make_unique<CHoroscopeDlg>(m_app, [] { return QDate(2003, 6, 15); });
        m_window->show();
        return *m_window;
    }

    // Unchecked cast: the id must be a slider's, and Open must have run.
    QSlider* Slider(int id) const { return static_cast<QSlider*>(m_window->GetDlgItem(id)); }
    const CSkyScene& Scene() const { return m_window->View()->Scene(); }

    void Send(QEvent::Type type, QPointF at)
    {
        // The buttons argument is the state after the event, so a release reports none held; every
        // other type reports the left one down.
        QMouseEvent event(type, at, at, Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window->View(), &event);
    }

    CHoroscopeApp m_app;
    QStringList m_messages;
    std::unique_ptr<CHoroscopeDlg> m_window;
};

TEST_F(DesktopTest, DraggingTheViewMovesTheSliders)
{
    Open();
    // Expectations are relative to the starting values. No event loop runs between here and the
    // press, so the turn timer cannot move the slider meanwhile.
    const int turn = Slider(IDC_TURN_SLIDER)->value();
    const int tilt = Slider(IDC_TILT_SLIDER)->value();
    EXPECT_TRUE(m_window->IsTimerRunning(CHoroscopeDlg::TIMER_TURN));
    Send(QEvent::MouseButtonPress, {100, 100});
    EXPECT_FALSE(m_window->IsTimerRunning(CHoroscopeDlg::TIMER_TURN)); // the user took over
    Send(QEvent::MouseMove, {121, 111}); // half a degree a pixel; the odd pixel waits
    Send(QEvent::MouseMove, {141, 121});
    Send(QEvent::MouseButtonRelease, {141, 121});
    // In all 41 pixels right and 21 down, which is 20.5 and 10.5 degrees; only the whole degrees,
    // 20 and 10, reach the sliders.
    EXPECT_EQ(Slider(IDC_TURN_SLIDER)->value(), turn + 20);
    EXPECT_EQ(Slider(IDC_TILT_SLIDER)->value(), tilt + 10);
    EXPECT_EQ(Scene().GetTurn(), -(turn + 20));
    EXPECT_EQ(Scene().GetTilt(), tilt + 10);
    // Send still reports the left button as held here, so the view must remember the release
    // itself.
    Send(QEvent::MouseMove, {400, 400}); // released: no drag
    EXPECT_EQ(Slider(IDC_TURN_SLIDER)->value(), turn + 20);

    // Far beyond the ends, the sliders' ranges hold.
    Send(QEvent::MouseButtonPress, {0, 0});
    // Asks for 1000 degrees right and 1000 up; the turn stops at 180 and the tilt at 0.
    Send(QEvent::MouseMove, {2000, -2000});
    EXPECT_EQ(Slider(IDC_TURN_SLIDER)->value(), 180);
    EXPECT_EQ(Slider(IDC_TILT_SLIDER)->value(), 0);
    EXPECT_EQ(Scene().GetTurn(), -180);
    EXPECT_EQ(Scene().GetTilt(), 0);

    // And a slider moved by hand still drives the scene.
    Slider(IDC_TURN_SLIDER)->setValue(45);
    EXPECT_EQ(Scene().GetTurn(), -45);
}

TEST_F(DesktopTest, KeysWheelAndDoubleClick)
{
    Open();
    const int turn = Slider(IDC_TURN_SLIDER)->value();
    const int tilt = Slider(IDC_TILT_SLIDER)->value();
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    EXPECT_TRUE(QCoreApplication::sendEvent(m_window->View(), &right));
    EXPECT_TRUE(QCoreApplication::sendEvent(m_window->View(), &up));
    EXPECT_EQ(Slider(IDC_TURN_SLIDER)->value(), turn + 2);
    EXPECT_EQ(Slider(IDC_TILT_SLIDER)->value(), tilt + 2);
    const double fov = Scene().GetFieldOfView();
    const double cameraZ = Scene().GetCamera().GetAt(2);
    // A wheel notch is 120 units, so 240 is two. At two degrees each they add 4 to the 2 from the
    // Up key.
    QWheelEvent wheel({50, 50}, {50, 50}, {}, {0, 240}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_window->View(), &wheel);
    EXPECT_EQ(Slider(IDC_TILT_SLIDER)->value(), tilt + 6); // two notches tilt
    EXPECT_EQ(Scene().GetFieldOfView(), fov); // the projection stays
    EXPECT_EQ(Scene().GetCamera().GetAt(2), cameraZ);

    // Double-click: back toward the chosen sign.
    m_window->OnViewNudge(90, 0);
    Send(QEvent::MouseButtonDblClick, {10, 10});
    EXPECT_TRUE(m_window->IsTimerRunning(CHoroscopeDlg::TIMER_TURN));
    const int sign = static_cast<QComboBox*>(m_window->GetDlgItem(IDC_SIGN))->currentIndex();
    // The sign list's row is used directly as the constellation's index, so both must keep the
    // same order. The cast drops any fraction of a degree.
    EXPECT_EQ(Scene().GetTurnTarget(), static_cast<int>(Scene().GetConstellations().GetAt(sign)->GetAt(1)));
}

TEST_F(DesktopTest, WindowPlaceTiltAndTurnAreRemembered)
{
    Open();
    // Within the offscreen platform's 800 x 800 screen: a restored window
    // is fitted to its screen.
    m_window->setGeometry(60, 70, 720, 640);
    Slider(IDC_TILT_SLIDER)->setValue(55);
    m_window->OnViewNudge(33, 0);
    const int turn = Slider(IDC_TURN_SLIDER)->value();
    // Closed and destroyed before the next Open, so the second window cannot take its values from
    // a living first one.
    m_window->close();
    m_window.reset();
    Open();
    EXPECT_EQ(m_window->geometry(), QRect(60, 70, 720, 640));
    EXPECT_EQ(Slider(IDC_TILT_SLIDER)->value(), 55);
    EXPECT_EQ(Scene().GetTilt(), 55);
    // The turn starts where it was left, then heads for the sign again.
    EXPECT_NEAR(Slider(IDC_TURN_SLIDER)->value(), turn, 2);
    // The birth date keeps its own group and keys.
    QSettings settings = StoredSettings();
    EXPECT_EQ(settings.value("window/tilt").toInt(), 55);
    EXPECT_FALSE(settings.contains("window/start day"));
    EXPECT_FALSE(settings.contains("user/tilt"));
}

TEST_F(DesktopTest, AGeometryOffEveryScreenFallsBackToAVisibleOne)
{
    // Never shown; it only supplies a geometry in Qt's own saved format, far outside any usual
    // screen.
    QWidget farAway;
    farAway.setGeometry(40000, 40000, 900, 600);
    QSettings settings = StoredSettings();
    settings.setValue(QStringLiteral("window/geometry"), farAway.saveGeometry());
    settings.sync();
    Open();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Overlapping the screen is enough; the window need not lie wholly inside it.
    EXPECT_TRUE(screen.intersects(m_window->geometry())) << m_window->geometry().x();
}

TEST_F(DesktopTest, RatingsAndDateAreReadable)
{
    Open();
    auto* luck = static_cast<CRatingBar*>(m_window->GetDlgItem(IDC_LUCK_BAR));
    // Qt keeps and owns the interface it returns, so the test must not delete it.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(luck);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::ProgressBar);
    EXPECT_EQ(bar->text(QAccessible::Name), "Luck");
    ASSERT_NE(bar->valueInterface(), nullptr);
    EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), luck->Rating());
    EXPECT_EQ(bar->valueInterface()->maximumValue().toInt(), 100);
    // Its words, then how it came about.
    const QString words = QStringLiteral("Luck: %1 of 100\nOn 15 June 2003: 50 base + ").arg(luck->Rating());
    // Only the start is compared, since the terms after the base vary with the computed rating.
    EXPECT_TRUE(bar->text(QAccessible::Description).startsWith(words))
        << bar->text(QAccessible::Description).toStdString();
    EXPECT_EQ(luck->toolTip(), bar->text(QAccessible::Description));
    EXPECT_EQ(bar->text(QAccessible::Value), QStringLiteral("%1 of 100").arg(luck->Rating()));

    QAccessibleInterface* date = QAccessible::queryAccessibleInterface(m_window->GetDlgItem(IDC_DATE_PANEL));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->text(QAccessible::Value), "Todays date: Sunday June 15, 2003");
}

TEST_F(DesktopTest, NoPictureWithoutTheSky)
{
    Open();
    const QTemporaryDir folder;
    // In an unusable folder the missing file at the end would prove nothing.
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("never-written.png"));
    // The test program's main sets ORVESSA_NO_GL, so there is no sky to save: the call must return
    // false, give exactly one message and leave no file behind.
    EXPECT_FALSE(SaveSkyPicture(*m_window->View(), path));
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].contains("no sky picture"));
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
