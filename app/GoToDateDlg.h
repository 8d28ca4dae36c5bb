#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QDialog>

class QDateEdit;

// "Go to Date": one date field, written in the locale's short form with the
// year in full, that takes only the days the sky covers (1 January 1900 to
// 31 December 2099). OK (or Enter) accepts the day; Cancel or Esc leaves
// everything as it was.
class CGoToDateDlg : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(CGoToDateDlg)

public:
    explicit CGoToDateDlg(QWidget* parent);

    // The day the field shows when the dialog opens; a day outside the sky's
    // years is taken at the nearest end.
    void SetDate(const QDate& date);
    QDate Date() const;
    QDateEdit* DateEdit() const { return m_date; }

    // The locale's short date form with a two-digit year widened to four, so
    // that every year from 1900 to 2099 can be written.
    static QString DisplayFormat(const QLocale& locale);

private:
    QDateEdit* m_date = nullptr;
};
