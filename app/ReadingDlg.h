#pragma once

#include "DailyRatings.h"
#include "RatingPeriod.h"

#include <QDialog>

#include <string>

class QPlainTextEdit;

// What the bars show and why: the terms of the period's first day (the only
// day unless a week or a month is rated) for the entered birth date.
struct SReading
{
    SRatingTerms terms;
    SPeriodDays days;
    SRatings shown;            // the bars' ratings: the day's, or the period's means
    CCalendarDate birth;
    std::string constellation; // the sign's, e.g. "Gemini"
};

// The whole reading in plain words, for the Reading view.
QString ReadingText(const SReading& reading);
// One rating's breakdown, for its bar's tooltip and accessible description.
QString BarReading(const SReading& reading, ERating rating);

// The Reading view: the three ratings of the bars in plain words, beside the
// main window, kept up to date by it while open. Text can be selected and
// copied; Esc or Close hides it.
class CReadingDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CReadingDlg(QWidget* parent);

    void SetReading(const QString& text);
    QString Text() const;

private:
    QPlainTextEdit* m_text = nullptr;
};
