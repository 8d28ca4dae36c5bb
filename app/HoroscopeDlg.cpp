#include "HoroscopeDlg.h"

#include "AboutDlg.h"
#include "AngleSliders.h"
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
#include "SkyWalk.h"
#include "SkyWords.h"
#include "SkyYears.h"
#include "UserMessage.h"
#include "UserSettings.h"
#include "ViewWalkedSky.h"
#include "WindowMenu.h"
#include "WindowState.h"
#include "ZodiacSigns.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShortcutEvent>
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

// Qt checks a radio button by its Alt key only after its focus has arrived,
// so a reader hears the period it chose "not selected". Here the key
// chooses first, and the button then takes the focus unless the choice was
// refused (the refused field has the focus then).
class CChooseThenFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return false;
        auto* button = static_cast<QAbstractButton*>(watched);
        button->click();
        if (button->isChecked())
            button->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
};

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
    OnInitDialog();
}

CHoroscopeDlg::~CHoroscopeDlg() = default;

void CHoroscopeDlg::OnInitDialog()
{
    BindControls();
    UpdateData(false);
    setWindowIcon(m_hIcon);
    // The list shows the sign's label as it always has, but a reader hears
    // the sign's name.
    for (int sign = 0; sign < kSignCount; ++sign) {
        m_signCombo->addItem(TranslatedSignLabel(sign));
        m_signCombo->setItemData(sign, TranslatedConstellationName(sign), Qt::AccessibleTextRole);
    }
    m_signCombo->setCurrentIndex(0);

    m_datePanel = new CDatePanel;
    m_datePanel->SetClock(m_clock); // one "today" for the strip and the walk
    SubclassDlgItem(IDC_DATE_PANEL, m_datePanel);
    m_view = new CGlView;
    SubclassDlgItem(IDC_VIEW, m_view);
    m_walkedSky = std::make_unique<CViewWalkedSky>(*m_view);
    m_walk = std::make_unique<CSkyWalk>(*m_walkedSky);
    m_angles = std::make_unique<CAngleSliders>(*m_tiltSlider, *m_turnSlider, *m_view);
    m_ratingSky.Populate();
    auto* ratingsNotice = new QWidget(this);
    m_bars = std::make_unique<CRatingBarGroup>(*m_luckBar, *m_loveBar, *m_moneyBar, *ratingsNotice);
    m_resultNotice = new QWidget(this);
    MakeReaderNotice(m_resultNotice, [this] { return m_resultText; });
    AddActions();
    MakeMainWindowReadable(*this);
    RestoreState();
    m_todayButton->setChecked(true);
    ConnectHandlers();
    WarnIfClockOutsideSky();
    // Today's sky from the first frame, whatever Submit makes of the fields.
    m_view->MoveBodies(Today().GetDayNumber());
    NoteShownDay(Today());
    // The form starts at its first field, and the keyboard stays there.
    GetDlgItem(IDC_BIRTH_MONTH)->setFocus();
    OnSelchangeSign();
    OnSubmit();
}

// The window's commands and their keys: the forecast (Ctrl+F), the Reading
// view (Ctrl+R), the sky at birth (Ctrl+B) or of any day (Ctrl+G), the sky
// picture saved (Ctrl+S) or copied (Ctrl+C while the view has the keyboard;
// the edits keep their own), and the About box (F1).
void CHoroscopeDlg::AddActions()
{
    m_menu = new CWindowMenu(
        *this, "CHoroscopeDlg",
        {{QT_TRANSLATE_NOOP("CHoroscopeDlg", "&Forecast..."), Qt::CTRL | Qt::Key_F, [this] { OnForecast(); }},
         {QT_TRANSLATE_NOOP("CHoroscopeDlg", "&Reading..."), Qt::CTRL | Qt::Key_R, [this] { OnReading(); }},
         {QT_TRANSLATE_NOOP("CHoroscopeDlg", "Sky at &Birth"), Qt::CTRL | Qt::Key_B, [this] { OnSkyAtBirth(); }},
         {QT_TRANSLATE_NOOP("CHoroscopeDlg", "&Go to Date..."), Qt::CTRL | Qt::Key_G, [this] { OnGoToDate(); }},
         {},
         {QT_TRANSLATE_NOOP("CHoroscopeDlg", "&Save Sky Picture..."), QKeySequence::Save,
          [this] { AskAndSaveSkyPicture(*m_view, this); }},
         {QT_TRANSLATE_NOOP("CHoroscopeDlg", "&Copy Sky Picture"), QKeySequence::Copy,
          [this] { CopySkyPicture(*m_view); }, Qt::WidgetShortcut},
         {},
         {QT_TRANSLATE_NOOP("CHoroscopeDlg", "&About Orvessa..."), QKeySequence::HelpContents,
          [this] { OnSysCommand(IDM_ABOUT); }}});
}

// The window's menu, on the right button anywhere in the form, the Menu key
// or Shift+F10.
void CHoroscopeDlg::contextMenuEvent(QContextMenuEvent* event)
{
    m_menu->Show(event->globalPos(), event->reason() == QContextMenuEvent::Keyboard);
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
    // exclusive group, each with its period as its id.
    m_periodGroup = new QButtonGroup(this);
    const std::pair<QRadioButton*, Period> periods[] = {{m_todayButton, Period::Today},
                                                        {m_tomorrowButton, Period::Tomorrow},
                                                        {m_weekButton, Period::ThisWeek},
                                                        {m_monthButton, Period::ThisMonth}};
    auto* chooseThenFocus = new CChooseThenFocus(m_periodGroup);
    for (const auto& [button, period] : periods) {
        m_periodGroup->addButton(button, static_cast<int>(period));
        button->installEventFilter(chooseThenFocus);
    }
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
    CViewAngles angles = m_angles->Angles();
    RestoreWindowState(*this, angles);
    m_angles->Restore(angles);
}

void CHoroscopeDlg::ConnectHandlers()
{
    connect(m_view, &CGlView::NudgeRequested, this, &CHoroscopeDlg::OnViewNudge);
    connect(m_view, &CGlView::DragStarted, this, &CHoroscopeDlg::EndTurn);
    // Qt sends a changed name in a form Orca does not speak: each key's move
    // of the view, and of the sign list, is told as a notice.
    connect(m_view, &CGlView::MovedByKey, this, [this] { TellResult(m_view->ReaderName()); });
    connect(m_view, &CGlView::ResetRequested, this, &CHoroscopeDlg::OnSelchangeSign);
    connect(m_view, &CGlView::CopyRequested, this, [this] { CopySkyPicture(*m_view); });
    // Checked by a click, a key or a reader's action alike: Qt's action
    // toggles the button and sends no click.
    connect(m_periodGroup, &QButtonGroup::idToggled, this, &CHoroscopeDlg::OnPeriodToggled);
    connect(m_turnSlider, &QSlider::valueChanged, this, &CHoroscopeDlg::OnHScroll);
    connect(m_tiltSlider, &QSlider::valueChanged, this, &CHoroscopeDlg::OnVScroll);
    connect(m_signCombo, &QComboBox::activated, this, &CHoroscopeDlg::OnSelchangeSign);
    connect(m_signCombo, &QComboBox::activated, this,
            [this](int sign) { TellResult(TranslatedConstellationName(sign)); });
    connect(GetDlgItem<QPushButton>(IDC_SUBMIT), &QPushButton::clicked, this, &CHoroscopeDlg::OnSubmit);
    connect(GetDlgItem<QPushButton>(IDC_TRACE), &QPushButton::clicked, this, &CHoroscopeDlg::OnTrace);
    connect(GetDlgItem<QPushButton>(IDC_FORECAST), &QPushButton::clicked, this, &CHoroscopeDlg::OnForecast);
    connect(GetDlgItem<QPushButton>(IDC_SKY_AT_BIRTH), &QPushButton::clicked, this, &CHoroscopeDlg::OnSkyAtBirth);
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
    dx.DayOfMonth(GetDlgItem<QLineEdit>(IDC_BIRTH_DAY), m_birthDay, m_birthMonth, m_birthYear);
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
    // An open forecast shows no chart for fields that fail.
    if (!UpdateData(true)) {
        UpdateForecast(false);
        return;
    }
    m_app.SaveBirthDate(m_birthDay, m_birthMonth, m_birthYear);
    SelectSignOfBirthDate();
    const CCalendarDate today = Today();
    RateBirthDate(CCalendarDate(m_birthDay, m_birthMonth, m_birthYear), today);
    ShowRatings();
    // Until the walk's first day, today's sky.
    m_view->MoveBodies(today.GetDayNumber());
    ReplayUpTo(today);
    UpdateForecast(true);
}

void CHoroscopeDlg::OnSkyAtBirth()
{
    if (!UpdateData(true))
        return;
    SelectSignOfBirthDate();
    const CCalendarDate birth(m_birthDay, m_birthMonth, m_birthYear);
    ReplayUpTo(birth);
    m_replayResult = ShownDayText(DateOf(birth));
}

// Once the replay shows the day, and not before: the words a listener waits
// for end the walk.
QString CHoroscopeDlg::ShownDayText(const QDate& day)
{
    return FilledSentence(tr("The sky shows %1."), {LongDate(day)});
}

void CHoroscopeDlg::TellResult(const QString& text)
{
    m_resultText = text;
    Announce(m_resultNotice);
}

// The dialog opens on the day shown, and moves the sky only when accepted.
void CHoroscopeDlg::OnGoToDate()
{
    if (!m_goToDateDlg) {
        m_goToDateDlg = new CGoToDateDlg(this);
        connect(m_goToDateDlg, &QDialog::accepted, this, [this] {
            const QDate day = m_goToDateDlg->Date();
            ReplayUpTo(CCalendarDate(day.day(), day.month(), day.year()));
            m_replayResult = ShownDayText(day);
        });
    }
    m_goToDateDlg->SetDate(m_shownDay);
    m_goToDateDlg->open();
}

// Submit's walk, up to today or another day. A running walk ends first, and
// the fields wait for this one.
void CHoroscopeDlg::ReplayUpTo(const CCalendarDate& day)
{
    StopTrace();
    m_replayResult.clear();
    DisableInputs();
    m_walk->ReplayUpTo(day);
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
    m_forecastView->SetForecast(MakeForecast(CCalendarDate(m_birthDay, m_birthMonth, m_birthYear), today, days), today);
}

// The ratings of the chosen period: today's sky, tomorrow's, or the mean over
// the days from today to the end of the week or of the month, no further
// than the sky's last day. The terms are of the period's first day.
void CHoroscopeDlg::RateBirthDate(const CCalendarDate& birth, const CCalendarDate& today)
{
    m_reading = ReadBirthDate(m_ratingSky, birth, ClippedToSky(DaysOfPeriod(m_period, today)));
}

// The bars sweep to the new ratings, and the Reading view, when it is open,
// shows them.
void CHoroscopeDlg::ShowRatings()
{
    m_bars->ShowRatings(m_reading);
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
    m_walk->TurnToSign(m_signCombo->currentIndex());
    SetTimer(TIMER_TURN, kTurnPeriod);
}

// A walk from today that never ends; nothing while a walk runs.
void CHoroscopeDlg::OnTrace()
{
    if (!m_walk->Trace(Today()))
        return;
    SetTimer(TIMER_TRACE, kTracePeriod);
    m_tracing = true;
    TellResult(tr("Trace started."));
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

// The bars' sweep when no walk runs to drive it.
void CHoroscopeDlg::SweepStep()
{
    if (IsTimerRunning(TIMER_TRACE) || !m_bars->StepRatingBars())
        KillTimer(TIMER_BARS);
}

void CHoroscopeDlg::TurnStep()
{
    switch (m_walk->StepTurn()) {
    case CSkyWalk::ETurn::Stepped:
        m_angles->FollowTurn();
        // The fields show the date in force again (" 01" read as 1), but
        // never over what was typed since it was read.
        UpdateData(false);
        break;
    case CSkyWalk::ETurn::Ended:
        EndTurn(); // the last step, shorter than 2 degrees, is drawn too
        break;
    case CSkyWalk::ETurn::Idle: KillTimer(TIMER_TURN); return;
    }
    m_view->Invalidate();
}

// The program's turn ends (reached, or taken over by a drag): the slider
// takes its final value, told once.
void CHoroscopeDlg::EndTurn()
{
    m_walk->EndTurn();
    KillTimer(TIMER_TURN);
    m_angles->SettleTurn();
    m_view->AnnounceDescription();
}

// One tick of the walk, which also sweeps the bars.
void CHoroscopeDlg::TraceStep()
{
    m_bars->StepRatingBars();
    switch (m_walk->Step()) {
    case CSkyWalk::EStep::Day: ShowTraceDay(); break;
    case CSkyWalk::EStep::Ended:
        StopTrace();
        if (!m_replayResult.isEmpty())
            TellResult(std::exchange(m_replayResult, QString()));
        break;
    case CSkyWalk::EStep::Held:
    case CSkyWalk::EStep::Idle: break;
    }
}

// The walk has moved the bodies; the labels and the view follow.
void CHoroscopeDlg::ShowTraceDay()
{
    UpdateTraceLabels();
    NoteShownDay(m_walk->Date());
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
    m_walk->Date().GetDayMonthYear(day, month, year);
    // A person reads them beside the date strip: in the locale's digits.
    m_dayLabel->setText(ReadingNumber(day));
    m_monthLabel->setText(ReadingNumber(month));
    m_yearLabel->setText(ReadingNumber(year));
}

void CHoroscopeDlg::StopTrace()
{
    if (std::exchange(m_tracing, false))
        TellResult(FilledSentence(tr("Trace stopped at %1."), {LongDate(DateOf(m_walk->Date()))}));
    KillTimer(TIMER_TRACE);
    m_walk->Stop();
    KeepBarsSweeping();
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

// While a Submit walk runs, only Trace waits for it: the fields take typing
// and Submit stops the walk to rate what was typed, as it stops Trace's.
// Nothing is disabled or made read-only: typing would be lost without a
// sign, and a disabled control would hand the keyboard on, so that a
// listener would hear the focus wander off and back.
void CHoroscopeDlg::SetInputsEnabled(bool enabled)
{
    m_inputsLocked = !enabled;
}

void CHoroscopeDlg::OnToday()
{
    ChoosePeriod(Period::Today);
}

void CHoroscopeDlg::OnTomorrow()
{
    ChoosePeriod(Period::Tomorrow);
}

void CHoroscopeDlg::OnThisWeek()
{
    ChoosePeriod(Period::ThisWeek);
}

void CHoroscopeDlg::OnThisMonth()
{
    ChoosePeriod(Period::ThisMonth);
}

// The entered birth date rated for the new period, the bars and the Reading
// changed, and nothing else: a walk goes on, the view stays. Choosing the
// checked period does nothing; when the fields are refused, the former
// period stays checked over its ratings.
void CHoroscopeDlg::ChoosePeriod(Period period)
{
    if (period == m_period)
        return;
    if (!UpdateData(true)) {
        m_periodGroup->button(static_cast<int>(m_period))->setChecked(true);
        return;
    }
    m_period = period;
    m_app.SaveBirthDate(m_birthDay, m_birthMonth, m_birthYear);
    RateBirthDate(CCalendarDate(m_birthDay, m_birthMonth, m_birthYear), Today());
    ShowRatings();
    KeepBarsSweeping();
}

// Outside a walk, whose ticks sweep them, the bars sweep on their own: after
// a new period, and after whatever ended a walk before the sweep was over.
void CHoroscopeDlg::KeepBarsSweeping()
{
    if (!IsTimerRunning(TIMER_TRACE) && m_bars->IsSweeping())
        SetTimer(TIMER_BARS, kTracePeriod);
}

// Each period button's own handler, whether a click, a key or a reader's
// action checked it.
void CHoroscopeDlg::OnPeriodToggled(int id, bool checked)
{
    if (!checked)
        return;
    switch (static_cast<Period>(id)) {
    case Period::Today: OnToday(); break;
    case Period::Tomorrow: OnTomorrow(); break;
    case Period::ThisWeek: OnThisWeek(); break;
    case Period::ThisMonth: OnThisMonth(); break;
    }
}

void CHoroscopeDlg::OnHScroll()
{
    m_angles->ApplyTurn();
    m_view->AnnounceDescription();
}

void CHoroscopeDlg::OnVScroll()
{
    m_angles->ApplyTilt();
}

// A drag, an arrow key or the wheel in the view.
void CHoroscopeDlg::OnViewNudge(int turnDegrees, int tiltDegrees)
{
    m_angles->Nudge(turnDegrees, tiltDegrees);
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
    QString why;
    if (!SaveWindowState(*this, m_angles->Angles(), why) && CanKeepSettings())
        m_app.TellSettingsNotSaved(why);
    KillTimer(TIMER_TURN);
    KillTimer(TIMER_TRACE);
    KillTimer(TIMER_BARS);
    // The bars' last values and their one telling are not lost to the close.
    m_bars->FinishSweep();
}
