#pragma once

#include "CalendarDate.h"
#include "DialogWindow.h"
#include "RatingBarGroup.h"
#include "RatingPeriod.h"
#include "Reading.h"
#include "ReadingDlg.h"
#include "SkyScene.h"
#include "SkyWalk.h"

#include <QCoreApplication>
#include <QDate>
#include <QIcon>

#include <functional>
#include <memory>

class CAngleSliders;
class CDatePanel;
class CForecastView;
class CGoToDateDlg;
class CGlView;
class CHoroscopeApp;
class CRatingBar;
class CWalkedSky;
class CWindowMenu;
class QButtonGroup;
class QComboBox;
class QLabel;
class QRadioButton;
class QSlider;

// The main window: the birth-date form, the sign choice, the period buttons,
// the three rating bars, the date strip, the trace date, and the 3-D view
// with its tilt and turn sliders. Two timers drive all animation: the turn
// toward the chosen sign (every 25 ms) and the walk of the sky (every 50 ms).
class CHoroscopeDlg : public CDialogWindow
{
    Q_OBJECT

public:
    static constexpr int STATE_IDLE = CSkyWalk::STATE_IDLE;
    static constexpr int STATE_BUSY = CSkyWalk::STATE_BUSY;
    static constexpr int TIMER_TURN = 2;
    static constexpr int TIMER_TRACE = 3;
    static constexpr int TIMER_BARS = 4; // the bars' sweep when no walk runs
    static constexpr int kTurnPeriod = 25; // ms
    static constexpr int kTracePeriod = 50; // ms

    // Which sky the ratings read: the period buttons.
    using Period = ERatingPeriod;

    using Clock = std::function<QDate()>;

    // The stored birth date from app; clock gives "today" (the local date by
    // default), replaceable for tests.
    explicit CHoroscopeDlg(CHoroscopeApp& app, Clock clock = {});
    ~CHoroscopeDlg() override;

    void OnSubmit();
    void OnTrace();
    void OnSelchangeSign();
    void OnHScroll();
    void OnVScroll();
    void OnToday();
    void OnTomorrow();
    void OnThisWeek();
    void OnThisMonth();
    void OnSysCommand(int id);
    void OnSize(int cx, int cy);
    void OnViewNudge(int turnDegrees, int tiltDegrees);
    // The Reading view (menu, Ctrl+R): the bars' ratings in plain words.
    void OnReading();
    void OnForecast();
    // The sky of another day, replayed as Submit replays today's: the birth
    // date in the fields (checked as Submit checks them; the view turns to
    // its sign), or a day chosen in the Go to Date dialog. The ratings stay
    // those of today's sky.
    void OnSkyAtBirth();
    void OnGoToDate();

    // One tick of each timer: the turn toward the sign, the walk's day.
    void TurnStep();
    void TraceStep();
    // One tick of the bars' own sweep, after a period chosen outside a walk.
    void SweepStep();
    int State() const { return m_walk->State(); }
    QWidget* RatingsNotice() const { return m_bars->RatingsNotice(); }
    // Tells a screen reader what a command did: a Trace started or stopped,
    // the day the sky shows after Sky at Birth or Go to Date.
    QWidget* ResultNotice() const { return m_resultNotice; }
    // A walk runs that the fields, Submit and Trace wait for.
    bool InputsLocked() const { return m_inputsLocked; }
    const CCalendarDate& TraceDate() const { return m_walk->Date(); }
    Period CurrentPeriod() const { return m_period; }
    CGlView* View() const { return m_view; }
    const SReading& Reading() const { return m_reading; }
    CReadingDlg* ReadingView() const { return m_readingDlg; }
    CForecastView* ForecastView() const { return m_forecastView; } // null until first opened
    CGoToDateDlg* GoToDateView() const { return m_goToDateDlg; } // null until first opened
    // The day whose sky the view shows.
    QDate ShownDay() const { return m_shownDay; }

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnTimer(int id) override;
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void OnInitDialog();
    void BindControls();
    void ConnectHandlers();
    void AddActions();
    void RestoreState();
    void OnDestroy();
    void EnableInputs();
    void DisableInputs();
    void SetInputsEnabled(bool enabled);
    void StopTrace();
    void SelectSignOfBirthDate();
    void ShowTraceDay();
    void ReplayUpTo(const CCalendarDate& day);
    void NoteShownDay(const CCalendarDate& day);
    void UpdateTraceLabels();
    void EndTurn();
    void ChoosePeriod(Period period);
    void OnPeriodToggled(int id, bool checked);
    void ShowRatings();
    void RateBirthDate(const CCalendarDate& birth, const CCalendarDate& today);
    CCalendarDate Today() const;
    void WarnIfClockOutsideSky();
    void UpdateForecast(bool fieldsValid);
    void TellResult(const QString& text);
    static QString ShownDayText(const QDate& day);

    CHoroscopeApp& m_app;
    Clock m_clock;
    Period m_period = Period::Today;

    CDatePanel* m_datePanel = nullptr;
    std::unique_ptr<CWalkedSky> m_walkedSky; // the view, as the walk moves it
    std::unique_ptr<CSkyWalk> m_walk;
    std::unique_ptr<CAngleSliders> m_angles; // the sliders bound to the view
    QLabel* m_yearLabel = nullptr;
    QLabel* m_monthLabel = nullptr;
    QLabel* m_dayLabel = nullptr;
    QSlider* m_tiltSlider = nullptr;
    QSlider* m_turnSlider = nullptr;
    QRadioButton* m_tomorrowButton = nullptr;
    QRadioButton* m_weekButton = nullptr;
    QRadioButton* m_monthButton = nullptr;
    QRadioButton* m_todayButton = nullptr;
    QButtonGroup* m_periodGroup = nullptr;
    CWindowMenu* m_menu = nullptr; // the window's commands, on the right button or the Menu key
    CRatingBar* m_moneyBar = nullptr;
    CRatingBar* m_loveBar = nullptr;
    CRatingBar* m_luckBar = nullptr;
    std::unique_ptr<CRatingBarGroup> m_bars; // the three above, swept and told as one
    QComboBox* m_signCombo = nullptr;
    CGlView* m_view = nullptr;
    int m_birthDay;
    int m_birthMonth;
    int m_birthYear;
    QIcon m_hIcon;
    CSkyScene m_ratingSky; // rated on, never shown: the view's sky only walks
    SReading m_reading;
    CReadingDlg* m_readingDlg = nullptr;
    CForecastView* m_forecastView = nullptr;
    bool m_inputsLocked = false; // a walk runs that the inputs must not disturb
    CGoToDateDlg* m_goToDateDlg = nullptr;
    QDate m_shownDay;
    QWidget* m_resultNotice = nullptr;
    QString m_resultText; // what the notice says
    QString m_replayResult; // told when the running replay reaches its day
    bool m_tracing = false;
};
