// The period buttons: which sky the ratings read.
#include "HoroscopeDlg.h"

#include <QRadioButton>

#include <utility>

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
        PeriodButton(m_period)->setChecked(true);
        return;
    }
    m_period = period;
    RateBirthDate(CCalendarDate(m_birthDay, m_birthMonth, m_birthYear), Today());
    ShowRatings();
    // Outside a walk, whose ticks sweep them, the bars sweep on their own.
    if (!IsTimerRunning(TIMER_TRACE))
        SetTimer(TIMER_BARS, kTracePeriod);
}

QRadioButton* CHoroscopeDlg::PeriodButton(Period period) const
{
    switch (period) {
    case Period::Tomorrow:
        return m_tomorrowButton;
    case Period::ThisWeek:
        return m_weekButton;
    case Period::ThisMonth:
        return m_monthButton;
    case Period::Today:
        break;
    }
    return m_todayButton;
}

// Checked by a click, a key or a reader's action alike: Qt's action toggles
// the button and sends no click.
void CHoroscopeDlg::ConnectPeriodButtons()
{
    const std::pair<QRadioButton*, void (CHoroscopeDlg::*)()> handlers[] = {
        {m_todayButton, &CHoroscopeDlg::OnToday},
        {m_tomorrowButton, &CHoroscopeDlg::OnTomorrow},
        {m_monthButton, &CHoroscopeDlg::OnThisMonth},
        {m_weekButton, &CHoroscopeDlg::OnThisWeek}};
    for (const auto& [button, handler] : handlers) {
        connect(button, &QRadioButton::toggled, this, [this, handler = handler](bool checked) {
            if (checked)
                (this->*handler)();
        });
    }
}
