#pragma once

#include "Reading.h"

#include <QString>

class CRatingBar;
class QWidget;

// The main window's three rating bars, luck, love and money, as one: their
// names and colours, the sweep to new ratings, and the hidden notice that
// tells a screen reader the three final ratings once the sweep settles. The
// window owns the controls and the timers; this only drives them.
class CRatingBarGroup
{
public:
    // The bars start empty, in their colours; the notice becomes a reader's
    // notification.
    CRatingBarGroup(CRatingBar& luck, CRatingBar& love, CRatingBar& money, QWidget& notice);

    // The bars sweep to the reading's ratings, each with its breakdown.
    void ShowRatings(const SReading& reading);
    // One tick of the sweep: whether any bar still moved.
    bool StepRatingBars();
    bool IsSweeping() const;
    // The rest of the sweep at once, told as its end always is.
    void FinishSweep();
    // What the notice says: the sign and the days rated, with the ratings
    // the bars show now.
    QString RatingsText() const;
    QWidget* RatingsNotice() const { return m_ratingsNotice; }

private:
    CRatingBar* m_luckBar;
    CRatingBar* m_loveBar;
    CRatingBar* m_moneyBar;
    QWidget* m_ratingsNotice; // says the new ratings once they are final
    int m_sign = 0; // of the reading shown
    SPeriodDays m_days;
};
