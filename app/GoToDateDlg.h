#pragma once

#include "DateField.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialog>

class QTableView;

// "Go to Date": one date field, month first as in the main window's form,
// with the year in full, that takes only the days the sky covers (1 January 1900 to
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

    // Month, day and year in numbers, in the order of the main window's
    // fields, written "M/d/yyyy" with the locale's width for the day and the
    // month (a name counts as two digits) and its direction mark.
    static QString DisplayFormat(const QLocale& locale);

    // Tells a screen reader the part of the date the keys now type into.
    QWidget* Notice() const { return m_notice; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString SectionName(QDateTimeEdit::Section section) const;
    void Tell(const QString& text);
    void TellCalendarDayFocused();

    CDateField* m_date = nullptr;
    QWidget* m_notice = nullptr;
    QTableView* m_calendarGrid = nullptr;
    QString m_noticeText;
};
