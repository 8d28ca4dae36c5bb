#pragma once

#include <QString>

class QLineEdit;

// Moves the birth-date fields between the edits and the window's members.
// Saving (controls to members) takes the fields in order; the first field
// that fails shows its message, takes the focus (its text selected for a
// range error) and ends the exchange: that field's member is left as it
// stands after a non-number, or holds the out-of-range value after a range
// error, and later fields are not read. The caller goes on either way.
class CDataExchange
{
public:
    explicit CDataExchange(bool saveAndValidate);

    bool IsSaving() const { return m_saveAndValidate; }
    bool Failed() const { return m_failed; }
    // The field that failed, and whether its text was to be selected.
    QLineEdit* FailedEdit() const { return m_failed ? m_lastEdit : nullptr; }
    bool SelectsFailedText() const { return m_selectText; }

    // The edit's text into value (saving) or value's decimal text into the
    // edit. Text that is not a whole number fails with the integer message.
    void Text(QLineEdit* edit, int& value);
    // While saving, after Text for the same field: a value outside min..max
    // fails with the range message naming both bounds.
    void MinMaxInt(int value, int min, int max);

    // Gives the field the focus, its text selected if asked; a disabled field
    // cannot take it.
    static void FocusField(QLineEdit* edit, bool selectText);

    static QString IntegerMessage();
    static QString RangeMessage(int min, int max);

private:
    void Fail(const QString& message, bool selectText);

    bool m_saveAndValidate;
    bool m_failed = false;
    bool m_selectText = false;
    QLineEdit* m_lastEdit = nullptr;
};
