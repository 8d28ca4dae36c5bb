#include "HoroscopeDlg.h"

#include "AboutDlg.h"
#include "CalendarQDate.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "DatePanel.h"
#include "Forecast.h"
#include "ForecastView.h"
#include "GlView.h"
#include "GoToDateDlg.h"
#include "HoroscopeApp.h"
#include "HumanText.h"
#include "LocaleDates.h"
#include "MainWindowReading.h"
#include "PictureResources.h"
#include "ReaderOverrides.h"
#include "RatingBar.h"
#include "Reading.h"
#include "SkyPictureExport.h"
#include "SkyYears.h"
#include "UserMessage.h"
#include "WindowState.h"
#include "SkyWords.h"
#include "ZodiacSigns.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <utility>

namespace {

// Below this client size the view and its sliders keep their last place.
constexpr int kMinLayoutWidth = 750;
constexpr int kMinLayoutHeight = 500;
// The view's place right of the form, in pixels: its sliders lie along its
// right and bottom edges, a margin from the window's.
constexpr int kViewLeft = 335;
constexpr int kViewTop = 10;
constexpr int kSliderThickness = 30;
constexpr int kOuterMargin = 5;

struct BarLook
{
    ERating rating; // its name for a screen reader and the tooltip
    int red, green, blue;
    double phase; // of the colour wave, radians
};
constexpr BarLook kLuckLook = {ERating::Luck, 150, 150, 0, 0.15};
constexpr BarLook kLoveLook = {ERating::Love, 150, 0, 0, 0.2};
constexpr BarLook kMoneyLook = {ERating::Money, 0, 150, 0, 0.25};

constexpr int kWalkMonths = 4;

} // namespace

CHoroscopeDlg::CHoroscopeDlg(CHoroscopeApp& app, Clock clock)
    : CDialogWindow(MainDialogTemplate())
    , m_app(app)
    , m_clock(clock ? std::move(clock) : Clock(&QDate::currentDate))
    , m_hIcon(ProgramIcon())
{
    // A refused stored date would stop the start with a message.
    app.ReplaceRefusedStartDate();
    m_birthDay = app.m_startDay;
    m_birthMonth = app.m_startMonth;
    m_birthYear = app.m_startYear;
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    m_state = STATE_IDLE;
    OnInitDialog();
}

CHoroscopeDlg::~CHoroscopeDlg() = default;

void CHoroscopeDlg::OnInitDialog()
{
    BindControls();
    UpdateData(false);
    setWindowIcon(m_hIcon);
    for (int sign = 0; sign < kSignCount; ++sign)
        m_signCombo->addItem(TranslatedSignLabel(sign));
    m_signCombo->setCurrentIndex(0);

    m_datePanel = new CDatePanel;
    m_datePanel->SetClock(m_clock); // one "today" for the strip and the walk
    SubclassDlgItem(IDC_DATE_PANEL, m_datePanel);
    m_view = new CGlView;
    SubclassDlgItem(IDC_VIEW, m_view);
    m_ratingSky.Populate();
    m_ratingsNotice = new QWidget(this);
    MakeReaderNotice(m_ratingsNotice, [this] { return RatingsText(); });
    AddActions();
    MakeMainWindowReadable(*this);

    const std::pair<CRatingBar*, const BarLook&> bars[] = {
        {m_luckBar, kLuckLook}, {m_loveBar, kLoveLook}, {m_moneyBar, kMoneyLook}};
    for (const auto& [bar, look] : bars) {
        bar->setAccessibleName(QCoreApplication::translate("Form", RatingName(look.rating)));
        bar->SetBaseColor(look.red, look.green, look.blue);
        bar->SetValue(0, look.phase);
    }
    {
        const QSignalBlocker turnBlocker(m_turnSlider);
        const QSignalBlocker tiltBlocker(m_tiltSlider);
        m_turnSlider->setRange(CSkyScene::kMinTurn, CSkyScene::kMaxTurn);
        m_turnSlider->setValue(0);
        m_tiltSlider->setRange(CSkyScene::kMinTilt, CSkyScene::kMaxTilt);
        m_tiltSlider->setValue(CSkyScene::kDefaultTilt);
    }
    RestoreState();
    m_todayButton->setChecked(true);
    ConnectHandlers();
    WarnIfClockOutsideSky();
    // Today's sky, even when the stored birth date is refused below.
    m_view->MoveBodies(Today().GetDayNumber());
    NoteShownDay(Today());
    // The form starts at its first field, and the keyboard stays there.
    GetDlgItem(IDC_BIRTH_MONTH)->setFocus();
    OnSelchangeSign();
    OnSubmit();
}

// The bars take the places of their group boxes; the rest are looked up.
void CHoroscopeDlg::BindControls()
{
    m_yearLabel = GetDlgItem<QLabel>(IDC_YEAR_LABEL);
    m_monthLabel = GetDlgItem<QLabel>(IDC_MONTH_LABEL);
    m_dayLabel = GetDlgItem<QLabel>(IDC_DAY_LABEL);
    m_tiltSlider = GetDlgItem<QSlider>(IDC_TILT_SLIDER);
    m_turnSlider = GetDlgItem<QSlider>(IDC_TURN_SLIDER);
    // The turn moves the sky, a picture no language mirrors: its slider
    // keeps the sky's left and right, as a drag in the view does.
    m_turnSlider->setLayoutDirection(Qt::LeftToRight);
    m_tomorrowButton = GetDlgItem<QRadioButton>(IDC_TOMORROW);
    m_weekButton = GetDlgItem<QRadioButton>(IDC_THIS_WEEK);
    m_monthButton = GetDlgItem<QRadioButton>(IDC_THIS_MONTH);
    m_todayButton = GetDlgItem<QRadioButton>(IDC_TODAY);
    m_moneyBar = new CRatingBar;
    SubclassDlgItem(IDC_MONEY_BAR, m_moneyBar);
    m_loveBar = new CRatingBar;
    SubclassDlgItem(IDC_LOVE_BAR, m_loveBar);
    m_luckBar = new CRatingBar;
    SubclassDlgItem(IDC_LUCK_BAR, m_luckBar);
    m_signCombo = GetDlgItem<QComboBox>(IDC_SIGN);
    // One choice of four, as a screen reader reads it: radio buttons of one
    // exclusive group.
    m_periodGroup = new QButtonGroup(this);
    for (QRadioButton* button : {m_todayButton, m_tomorrowButton, m_weekButton, m_monthButton})
        m_periodGroup->addButton(button);
    // Qt leaves only the checked or focused button of a group in the Tab
    // chain; the form keeps all four there, as the form reads. The arrow
    // keys also move within the group.
    // The group, not the window, receives: the focus moves while the window
    // is being destroyed, when it is no longer a CHoroscopeDlg.
    QButtonGroup* group = m_periodGroup;
    const auto keepInTabChain = [group] {
        for (QAbstractButton* button : group->buttons())
            button->setFocusPolicy(Qt::StrongFocus);
    };
    connect(group, &QButtonGroup::buttonToggled, group, keepInTabChain);
    connect(qApp, &QApplication::focusChanged, group, keepInTabChain);
}

// Where the window stood and how the view was tilted and turned last time;
// the startup turn toward the sign then starts from there.
void CHoroscopeDlg::RestoreState()
{
    CViewAngles angles{m_tiltSlider->value(), m_turnSlider->value()};
    RestoreWindowState(*this, angles);
    const QSignalBlocker turnBlocker(m_turnSlider);
    const QSignalBlocker tiltBlocker(m_tiltSlider);
    m_tiltSlider->setValue(angles.tilt);
    m_turnSlider->setValue(angles.turn);
    m_view->SetTilt(m_tiltSlider->value());
    m_view->SetTurn(-m_turnSlider->value());
}

void CHoroscopeDlg::ConnectHandlers()
{
    connect(m_view, &CGlView::NudgeRequested, this, &CHoroscopeDlg::OnViewNudge);
    connect(m_view, &CGlView::DragStarted, this, &CHoroscopeDlg::EndTurn);
    connect(m_view, &CGlView::ResetRequested, this, &CHoroscopeDlg::OnSelchangeSign);
    connect(m_view, &CGlView::CopyRequested, this, [this] { CopySkyPicture(*m_view); });
    ConnectPeriodButtons();
    connect(m_turnSlider, &QSlider::valueChanged, this, &CHoroscopeDlg::OnHScroll);
    connect(m_tiltSlider, &QSlider::valueChanged, this, &CHoroscopeDlg::OnVScroll);
    connect(m_signCombo, &QComboBox::activated, this, &CHoroscopeDlg::OnSelchangeSign);
    connect(GetDlgItem<QPushButton>(IDC_SUBMIT), &QPushButton::clicked, this, &CHoroscopeDlg::OnSubmit);
    connect(GetDlgItem<QPushButton>(IDC_TRACE), &QPushButton::clicked, this, &CHoroscopeDlg::OnTrace);
    connect(GetDlgItem<QPushButton>(IDC_FORECAST), &QPushButton::clicked, this, &CHoroscopeDlg::OnForecast);
    auto* skyAtBirth = GetDlgItem<QPushButton>(IDC_SKY_AT_BIRTH);
    skyAtBirth->setText(tr("Sky at &Birth"));
    connect(skyAtBirth, &QPushButton::clicked, this, &CHoroscopeDlg::OnSkyAtBirth);
}

void CHoroscopeDlg::DoDataExchange(CDataExchange& dx)
{
    // In the form's order, so that a refused field is the first one read.
    dx.Text(GetDlgItem<QLineEdit>(IDC_BIRTH_MONTH), m_birthMonth);
    dx.MinMaxInt(m_birthMonth, kBirthMonthRange.min, kBirthMonthRange.max);
    dx.Text(GetDlgItem<QLineEdit>(IDC_BIRTH_DAY), m_birthDay);
    dx.MinMaxInt(m_birthDay, kBirthDayRange.min, kBirthDayRange.max);
    dx.Text(GetDlgItem<QLineEdit>(IDC_BIRTH_YEAR), m_birthYear);
    dx.MinMaxInt(m_birthYear, kBirthYearRange.min, kBirthYearRange.max);
}

// A clock outside the sky's years (or none at all) is taken at the nearest
// covered day.
CCalendarDate CHoroscopeDlg::Today() const
{
    const QDate today = m_clock();
    return SkyDayOfClock(today.isValid(), today.day(), today.month(), today.year());
}

void CHoroscopeDlg::WarnIfClockOutsideSky()
{
    const QDate today = m_clock();
    const QDate shown = DateOf(Today());
    if (today == shown)
        return;
    ShowUserMessage(WithSingleStops(
        FilledSentence(tr("Today's date, %1, lies outside the years %2 to %3 that the "
                          "sky of Orvessa covers. The sky and the ratings are shown for %4."),
                       {today.isValid() ? LongDate(today) : tr("unknown"), QString::number(kFirstSkyYear),
                        QString::number(kLastSkyYear), LongDate(shown)})));
}

// Reads the birth date; a refused field ends the command there, with
// nothing rated or walked. Otherwise stops a running walk, selects and turns
// to the sign, rates it against the sky of the chosen period, and replays the
// last four months of the sky up to today while the bars fill.
void CHoroscopeDlg::OnSubmit()
{
    if (m_inputsLocked)
        return;
    // An open forecast shows no chart for fields that fail.
    if (!UpdateData(true)) {
        UpdateForecast(false);
        return;
    }
    m_app.SaveBirthDate(m_birthDay, m_birthMonth, m_birthYear);
    StopTrace();
    DisableInputs();
    m_state = STATE_BUSY;
    SelectSignOfBirthDate();
    const CCalendarDate today = Today();
    CCalendarDate start = today;
    start.SubtractMonths(kWalkMonths);
    RateBirthDate(CCalendarDate(m_birthDay, m_birthMonth, m_birthYear), today);
    ShowRatings();
    // Until the walk's first day, today's sky.
    m_view->MoveBodies(today.GetDayNumber());
    StartWalk(start, today);
    UpdateForecast(true);
}

void CHoroscopeDlg::OnSkyAtBirth()
{
    if (!UpdateData(true))
        return;
    SelectSignOfBirthDate();
    ReplayUpTo(CCalendarDate(m_birthDay, m_birthMonth, m_birthYear));
}

// The dialog opens on the day shown, and moves the sky only when accepted.
void CHoroscopeDlg::OnGoToDate()
{
    if (!m_goToDateDlg) {
        m_goToDateDlg = new CGoToDateDlg(this);
        connect(m_goToDateDlg, &QDialog::accepted, this, [this] {
            const QDate day = m_goToDateDlg->Date();
            ReplayUpTo(CCalendarDate(day.day(), day.month(), day.year()));
        });
    }
    m_goToDateDlg->SetDate(m_shownDay);
    m_goToDateDlg->open();
}

// Submit's walk, up to another day than today: the four months before it, or
// from 1 January 1900 when they would begin before the sky does. A running
// walk ends first.
void CHoroscopeDlg::ReplayUpTo(const CCalendarDate& day)
{
    StopTrace();
    DisableInputs();
    m_state = STATE_BUSY;
    CCalendarDate start = day;
    start.SubtractMonths(kWalkMonths);
    if (start.GetDayNumber() < FirstSkyDay().GetDayNumber())
        start.Set(31, 12, kFirstSkyYear - 1); // shown first: the day after
    StartWalk(start, day);
}

// A walk that shows the day after `from` first and `to` last, one day a
// tick, with the trails begun afresh.
void CHoroscopeDlg::StartWalk(const CCalendarDate& from, const CCalendarDate& to)
{
    m_traceDate = from;
    m_view->ClearTrails();
    m_traceEnd.SetDayNumber(to.GetDayNumber());
    m_endlessWalk = false;
    SetTimer(TIMER_TRACE, kTracePeriod);
}

// The coming days for the birth date in the fields, in a window of its own.
// Fields that fail are reported as for Submit, and get no forecast.
void CHoroscopeDlg::OnForecast()
{
    const bool fieldsValid = UpdateData(true);
    if (fieldsValid && !m_forecastView)
        m_forecastView = new CForecastView(this);
    UpdateForecast(fieldsValid);
    if (fieldsValid) {
        m_forecastView->show();
        m_forecastView->raise();
        m_forecastView->activateWindow();
    }
}

// From today for as many days as a forecast shows, or up to the sky's end.
void CHoroscopeDlg::UpdateForecast(bool fieldsValid)
{
    if (!m_forecastView)
        return;
    if (!fieldsValid) {
        m_forecastView->ShowNoForecast();
        return;
    }
    const CCalendarDate today = Today();
    const int days = std::min(kDefaultForecastDays, DaysLeftInSky(today));
    m_forecastView->SetForecast(MakeForecast(CCalendarDate(m_birthDay, m_birthMonth, m_birthYear), today, days),
                                today);
}

// The ratings of the chosen period: today's sky, tomorrow's, or the mean over
// the days from today to the end of the week or of the month, no further
// than the sky's last day. The terms are of the period's first day.
void CHoroscopeDlg::RateBirthDate(const CCalendarDate& birth, const CCalendarDate& today)
{
    m_reading = ReadBirthDate(m_ratingSky, birth, ClippedToSky(DaysOfPeriod(m_period, today)));
}

// The bars sweep to the new ratings, told with their breakdown.
void CHoroscopeDlg::ShowRatings()
{
    m_luckBar->SetValue(m_reading.ratings.luck, kLuckLook.phase);
    m_loveBar->SetValue(m_reading.ratings.love, kLoveLook.phase);
    m_moneyBar->SetValue(m_reading.ratings.money, kMoneyLook.phase);
    ShowReading();
}

// The breakdown on each bar, and in the Reading view when it is open.
void CHoroscopeDlg::ShowReading()
{
    m_luckBar->SetReading(BarReading(m_reading, ERating::Luck));
    m_loveBar->SetReading(BarReading(m_reading, ERating::Love));
    m_moneyBar->SetReading(BarReading(m_reading, ERating::Money));
    if (m_readingDlg)
        m_readingDlg->SetReading(m_reading);
}

void CHoroscopeDlg::OnReading()
{
    if (!m_readingDlg)
        m_readingDlg = new CReadingDlg(this);
    m_readingDlg->SetReading(m_reading);
    m_readingDlg->show();
    m_readingDlg->raise();
    m_readingDlg->activateWindow();
}

void CHoroscopeDlg::SelectSignOfBirthDate()
{
    m_signCombo->setCurrentIndex(SignOfBirthDate(m_birthDay, m_birthMonth, m_birthYear));
    OnSelchangeSign();
}

void CHoroscopeDlg::OnSelchangeSign()
{
    m_view->TurnToSign(m_signCombo->currentIndex());
    SetTimer(TIMER_TURN, kTurnPeriod);
}

// A walk from today that never ends; nothing while a walk runs.
void CHoroscopeDlg::OnTrace()
{
    if (m_state == STATE_BUSY)
        return;
    m_state = STATE_BUSY;
    const CCalendarDate today = Today();
    // The sky moved to another day: its trails would jump from there.
    if (m_view->Scene().GetDate() != today.GetDayNumber())
        m_view->ClearTrails();
    m_traceDate = today;
    m_traceEnd = LastSkyDay();
    m_endlessWalk = true;
    SetTimer(TIMER_TRACE, kTracePeriod);
}

void CHoroscopeDlg::OnTimer(int id)
{
    if (id == TIMER_TURN)
        TurnStep();
    else if (id == TIMER_TRACE)
        TraceStep();
    else if (id == TIMER_BARS)
        SweepStep();
}

// The bars' sweep after a new period, when no walk runs to drive it.
void CHoroscopeDlg::SweepStep()
{
    if (IsTimerRunning(TIMER_TRACE) || !StepRatingBars())
        KillTimer(TIMER_BARS);
}

void CHoroscopeDlg::TurnStep()
{
    if (!m_view->StepTurn()) {
        EndTurn();
        m_view->Invalidate(); // the last step, shorter than 2 degrees, is drawn too
        return;
    }
    ShowTurnOnSlider();
    UpdateData(false);
    m_view->Invalidate();
}

// The slider's handle follows the program's turn without the slider taking
// each step as its value: a value change is what a screen reader speaks,
// some 75 times a turn. Keys and drags on the slider still set its value.
void CHoroscopeDlg::ShowTurnOnSlider()
{
    m_turnSlider->setTracking(false);
    m_turnSlider->setSliderPosition(-m_view->Scene().GetTurn());
}

// The program's turn ends (reached, or taken over by a drag): the slider
// takes its final value, told once.
void CHoroscopeDlg::EndTurn()
{
    KillTimer(TIMER_TURN);
    {
        const QSignalBlocker blocker(m_turnSlider);
        m_turnSlider->setTracking(true);
        m_turnSlider->setValue(-m_view->Scene().GetTurn());
    }
    m_view->AnnounceDescription();
}

// One day of the walk. An endless walk that has shown 31 December 2099 holds
// it one tick, then starts again from 1 January 1900 (shown next: the 2nd).
// Whether a walk is endless is its own flag, not its end mark: a Submit on
// 31 December 2099 ends on that same day number and must still stop.
void CHoroscopeDlg::TraceStep()
{
    StepRatingBars();
    if (m_traceDate.GetDayNumber() < m_traceEnd.GetDayNumber()) {
        m_traceDate.NextDay();
        ShowTraceDay();
    } else if (!m_endlessWalk) {
        StopTrace();
    } else {
        m_traceDate = FirstSkyDay();
    }
}

void CHoroscopeDlg::ShowTraceDay()
{
    m_view->MoveBodies(m_traceDate.GetDayNumber());
    m_view->RecordTrails();
    UpdateTraceLabels();
    NoteShownDay(m_traceDate);
    m_view->Invalidate();
}

// Which day the sky is of, for Go to Date and for a screen reader: the
// view's description reads it when asked, so a walk sends no event a day.
void CHoroscopeDlg::NoteShownDay(const CCalendarDate& day)
{
    m_shownDay = DateOf(day);
    m_view->SetShownDay(m_shownDay);
}

void CHoroscopeDlg::UpdateTraceLabels()
{
    int day = 0, month = 0, year = 0;
    m_traceDate.GetDayMonthYear(day, month, year);
    m_dayLabel->setText(QString::number(day));
    m_monthLabel->setText(QString::number(month));
    m_yearLabel->setText(QString::number(year));
}

// Whether any bar still moved. When the last one settles, a reader hears
// the three new ratings by name, once.
bool CHoroscopeDlg::StepRatingBars()
{
    const bool luck = m_luckBar->StepAnimation();
    const bool love = m_loveBar->StepAnimation();
    const bool money = m_moneyBar->StepAnimation();
    const bool moved = luck || love || money;
    if (moved && m_luckBar->IsIdle() && m_loveBar->IsIdle() && m_moneyBar->IsIdle())
        Announce(m_ratingsNotice);
    return moved;
}

QString CHoroscopeDlg::RatingsText() const
{
    return FilledSentence(tr("Luck %1, Love %2, Money %3."),
                          {QString::number(m_luckBar->Rating()), QString::number(m_loveBar->Rating()),
                           QString::number(m_moneyBar->Rating())});
}

void CHoroscopeDlg::StopTrace()
{
    KillTimer(TIMER_TRACE);
    m_state = STATE_IDLE;
    EnableInputs();
    m_view->AnnounceDescription();
}

void CHoroscopeDlg::EnableInputs()
{
    SetInputsEnabled(true);
}

void CHoroscopeDlg::DisableInputs()
{
    SetInputsEnabled(false);
}

// The fields turn read-only and Submit and Trace ignore a press while a walk
// runs, but nothing is disabled: a disabled control would hand the keyboard
// on, and a listener would hear the focus wander off and back.
void CHoroscopeDlg::SetInputsEnabled(bool enabled)
{
    m_inputsLocked = !enabled;
    for (int id : {IDC_BIRTH_MONTH, IDC_BIRTH_DAY, IDC_BIRTH_YEAR})
        GetDlgItem<QLineEdit>(id)->setReadOnly(!enabled);
}

void CHoroscopeDlg::OnHScroll()
{
    m_view->SetTurn(-m_turnSlider->value());
    m_view->AnnounceDescription();
}

void CHoroscopeDlg::OnVScroll()
{
    m_view->SetTilt(m_tiltSlider->value());
}

// A drag, an arrow key or the wheel in the view: the sliders follow, within
// their ranges.
void CHoroscopeDlg::OnViewNudge(int turnDegrees, int tiltDegrees)
{
    {
        const QSignalBlocker turnBlocker(m_turnSlider);
        const QSignalBlocker tiltBlocker(m_tiltSlider);
        m_turnSlider->setValue(m_turnSlider->sliderPosition() + turnDegrees);
        m_tiltSlider->setValue(m_tiltSlider->value() + tiltDegrees);
    }
    m_view->SetTurn(-m_turnSlider->value());
    m_view->SetTilt(m_tiltSlider->value());
    m_view->AnnounceDescription();
}

void CHoroscopeDlg::OnSysCommand(int id)
{
    if ((id & ~0xF) == IDM_ABOUT) {
        CAboutDlg about(this);
        about.exec();
    }
}

void CHoroscopeDlg::resizeEvent(QResizeEvent* event)
{
    CDialogWindow::resizeEvent(event);
    OnSize(event->size().width(), event->size().height());
}

// The form stays at the leading edge (the right one in a language written
// from right to left); the view and its two sliders take the rest.
void CHoroscopeDlg::OnSize(int cx, int cy)
{
    if (!m_view || !m_tiltSlider || !m_turnSlider)
        return;
    if (cx < kMinLayoutWidth || cy < kMinLayoutHeight)
        return;
    const int left = FormX(kViewLeft); // a form grown for longer words keeps the view beside it
    const int viewWidth = cx - left - kSliderThickness - kOuterMargin;
    const int viewHeight = cy - kViewTop - kSliderThickness - kOuterMargin;
    PlaceControl(m_view, QRect(left, kViewTop, viewWidth, viewHeight));
    PlaceControl(m_tiltSlider, QRect(left + viewWidth, kViewTop, kSliderThickness, viewHeight));
    PlaceControl(m_turnSlider, QRect(left, kViewTop + viewHeight, viewWidth, kSliderThickness));
}

void CHoroscopeDlg::done(int result)
{
    OnDestroy();
    CDialogWindow::done(result);
}

// The birth date goes back to the application, which stores it at exit: the
// fields' date when it passes, else the last one that passed (the stored one
// until one does), without a question while the window goes.
void CHoroscopeDlg::OnDestroy()
{
    ReadDataQuietly();
    m_app.m_startDay = m_birthDay;
    m_app.m_startMonth = m_birthMonth;
    m_app.m_startYear = m_birthYear;
    SaveWindowState(*this, {m_tiltSlider->value(), m_turnSlider->sliderPosition()});
    KillTimer(TIMER_TURN);
    KillTimer(TIMER_TRACE);
    KillTimer(TIMER_BARS);
}
