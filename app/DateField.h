#pragma once

#include <QDateEdit>

// A date edit that takes a date typed as it is written. QDateEdit moves on
// by itself from a section that cannot take another digit ("5" of a day,
// "11" of a month), and then takes the separator typed next as a move to
// the section after, so "5/11/1955" would leave the month alone; so also
// the second character of a separator such as ". ". Here a separator typed
// right after a move only confirms it.
// Alt+Down and F4 open the calendar, as they open a drop-down list.
class CDateField : public QDateEdit
{
public:
    explicit CDateField(QWidget* parent = nullptr);

    // Drops the calendar down under the field, as a click on its arrow does.
    void ShowCalendar();
    // setDate, with the hidden calendar kept quiet as below.
    void SetDate(const QDate& date);

protected:
    // The calendar, hidden, follows each change of the date, and Qt tells a
    // reader that its day has the focus, though the field keeps it: a reader
    // would leave the field for a grid no one sees. Its news stays unsent
    // while it is hidden.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool m_movedOn = false; // the last key moved to another section
};
