#include "DataExchange.h"

#include "FieldInteger.h"
#include "HumanText.h"
#include "LocaleDates.h"
#include "UserMessage.h"

#include <QCoreApplication>
#include <QDate>
#include <QLineEdit>
#include <QLocale>

CDataExchange::CDataExchange(bool saveAndValidate, bool quiet)
    : m_saveAndValidate(saveAndValidate)
    , m_quiet(quiet)
{
}

void CDataExchange::Text(QLineEdit* edit, int& value)
{
    if (m_failed)
        return;
    m_lastEdit = edit;
    if (!m_saveAndValidate) {
        // Unchanged text is not written again: the cursor and a selection stay.
        const QString text = QString::number(value);
        if (!edit->isModified() && edit->text() != text)
            edit->setText(text);
        return;
    }
    int parsed = 0;
    if (!ParseFieldInteger(edit->text(), parsed)) {
        Fail(IntegerMessage(FieldName()));
        return;
    }
    m_read.push_back({edit, &value, value});
    value = parsed;
}

void CDataExchange::MinMaxInt(int value, int min, int max)
{
    if (m_failed || !m_saveAndValidate)
        return;
    if (value < min || value > max)
        Fail(RangeMessage(min, max, FieldName()));
}

void CDataExchange::DayOfMonth(QLineEdit* dayEdit, int day, int month, int year)
{
    if (m_failed || !m_saveAndValidate)
        return;
    if (day <= QDate(year, month, 1).daysInMonth())
        return;
    m_lastEdit = dayEdit;
    Fail(MonthLengthMessage(month, year, FieldName()));
}

void CDataExchange::Finish()
{
    for (auto field = m_read.rbegin(); field != m_read.rend(); ++field) {
        if (m_failed)
            *field->member = field->before;
        else
            field->edit->setModified(false);
    }
}

// The refused field gets the keyboard back with its text selected, whatever
// was wrong with it: what is typed next replaces it.
void CDataExchange::Fail(const QString& message)
{
    m_failed = true;
    if (m_quiet)
        return;
    ShowUserMessage(message);
    if (!m_lastEdit)
        return;
    m_lastEdit->setFocus(Qt::OtherFocusReason);
    m_lastEdit->selectAll();
}

QString CDataExchange::FieldName() const
{
    return m_lastEdit ? m_lastEdit->accessibleName() : QString();
}

// Each message is one whole sentence with the field's name in it, so that
// what follows the name reads as the language writes it (no capital after a
// colon in French or Russian, a full-width colon in Japanese); without a
// name, the sentence that stands alone.
QString CDataExchange::IntegerMessage(const QString& field)
{
    if (field.isEmpty())
        return QCoreApplication::translate("CDataExchange", "Please enter an integer.");
    return FilledSentence(QCoreApplication::translate("CDataExchange", "%1: Please enter an integer.",
                                                      "%1 is the field's name, as a screen reader says it"),
                          {field});
}

QString CDataExchange::RangeMessage(int min, int max, const QString& field)
{
    if (field.isEmpty())
        return FilledSentence(
            QCoreApplication::translate("CDataExchange", "Please enter an integer between %1 and %2."),
            {ReadingNumber(min), ReadingNumber(max)});
    return FilledSentence(QCoreApplication::translate("CDataExchange", "%1: Please enter an integer between %2 and %3.",
                                                      "%1 is the field's name, as a screen reader says it"),
                          {field, ReadingNumber(min), ReadingNumber(max)});
}

QString CDataExchange::MonthLengthMessage(int month, int year, const QString& field)
{
    const int days = QDate(year, month, 1).daysInMonth();
    const QString monthName = ReadingLocale().standaloneMonthName(month, QLocale::LongFormat);
    if (field.isEmpty())
        return FilledSentence(QCoreApplication::translate("CDataExchange", "%1 %2 has %n days.",
                                                          "a month's name (%1) and its year (%2)", days),
                              {monthName, ReadingNumber(year)});
    return FilledSentence(QCoreApplication::translate("CDataExchange", "%1: %2 %3 has %n days.",
                                                      "%1 is the field's name, as a screen reader says it; a month's "
                                                      "name (%2) and its year (%3)",
                                                      days),
                          {field, monthName, ReadingNumber(year)});
}
