#pragma once

#include "ControlIds.h"
#include "GlView.h"
#include "HoroscopeApp.h"
#include "HoroscopeDlg.h"
#include "MessageRecorder.h"
#include "SkyScene.h"
#include "StoredSettings.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Ticks of the walk until it stops by itself.
inline void FinishWalk(CHoroscopeDlg& window)
{
    for (int i = 0; i < 1000 && window.State() == CHoroscopeDlg::STATE_BUSY; ++i)
        window.TraceStep();
    ASSERT_EQ(window.State(), CHoroscopeDlg::STATE_IDLE);
}

// Ticks of the turn until it reaches the sign: 2 degrees a tick, straight
// toward the target within -180..180, so up to a whole circle (180 ticks).
inline void FinishTurn(CHoroscopeDlg& window)
{
    for (int i = 0; i < 1000 && window.IsTimerRunning(CHoroscopeDlg::TIMER_TURN); ++i)
        window.TurnStep();
    ASSERT_FALSE(window.IsTimerRunning(CHoroscopeDlg::TIMER_TURN));
}

// A main window on a clock the test sets, with its messages recorded. Its
// timers are the test's to drive: a test runs the turn's and the walk's
// ticks itself (TurnStep, TraceStep) and never waits for real ones.
class CMainWindowFixture : public ::testing::Test
{
protected:
    // Every window starts its turn at 0.
    void SetUp() override { ForgetWindowState(); }
    void TearDown() override { m_window.reset(); }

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

    void FinishTurn() { ::FinishTurn(*m_window); }
    void FinishWalk() { ::FinishWalk(*m_window); }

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

    const CSkyScene& Scene() const { return m_window->View()->Scene(); }

    CMessageRecorder m_recorder;
    QStringList& m_messages = m_recorder.messages;
    CHoroscopeApp m_app;
    QDate m_today;
    std::unique_ptr<CHoroscopeDlg> m_window;
};

// QSlider's handle under the pointer, in the slider's pixels.
inline QPoint SliderHandle(const QSlider& slider)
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
