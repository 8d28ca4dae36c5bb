#pragma once

#include <QString>

#include <vector>

class QLineEdit;

// Moves the birth-date fields between the edits and the window's members.
// Saving (controls to members) takes the fields in order; the first field
// that fails shows its message, takes the focus with its text selected
// and ends the exchange: that field's member is left as it
// stands after a non-number, or holds the out-of-range value after a range
// error, and later fields are not read. Finish then settles the exchange.
// Loading (members to controls) leaves alone a field the user has edited
// since it was last read, so a refresh never wipes typing.
class CDataExchange
{
public:
    // quiet: a field that fails shows no message and takes no focus, as
    // when the window closes.
    explicit CDataExchange(bool saveAndValidate, bool quiet = false);

    bool Failed() const { return m_failed; }

    // The edit's text into value (saving) or value's decimal text into the
    // edit. Text that is not a whole number fails with the integer message.
    void Text(QLineEdit* edit, int& value);
    // While saving, after Text for the same field: a value outside min..max
    // fails with the range message naming both bounds.
    void MinMaxInt(int value, int min, int max);

    // While saving, after the whole date is read: a day past the month's
    // last fails on dayEdit with the month's length (31 February is no day
    // of 1 March).
    void DayOfMonth(QLineEdit* dayEdit, int day, int month, int year);

    // After saving: when a field failed, every member read goes back to what
    // it held before; otherwise every field read counts as unedited again.
    void Finish();

    // What a field needs, as one sentence naming the field ("Birth day:
    // Please enter ..."), the name a screen reader gives it; without a name,
    // the sentence alone.
    static QString IntegerMessage(const QString& field = QString());
    static QString RangeMessage(int min, int max, const QString& field = QString());
    // "Birth day: February 1980 has 29 days.", in the desktop's language;
    // without a name, "February 1980 has 29 days."
    static QString MonthLengthMessage(int month, int year, const QString& field = QString());

private:
    QString FieldName() const;
    void Fail(const QString& message);

    struct ReadField
    {
        QLineEdit* edit;
        int* member;
        int before;
    };

    bool m_saveAndValidate;
    bool m_quiet;
    bool m_failed = false;
    QLineEdit* m_lastEdit = nullptr;
    std::vector<ReadField> m_read;
};
