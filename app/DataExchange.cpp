#include "DataExchange.h"

#include "FieldInteger.h"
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
        Fail(FieldMessage(IntegerMessage()));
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
        Fail(FieldMessage(RangeMessage(min, max)));
}

void CDataExchange::DayOfMonth(QLineEdit* dayEdit, int day, int month, int year)
{
    if (m_failed || !m_saveAndValidate)
        return;
    if (day <= QDate(year, month, 1).daysInMonth())
        return;
    m_lastEdit = dayEdit;
    Fail(FieldMessage(MonthLengthMessage(month, year)));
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

QString CDataExchange::FieldMessage(const QString& message) const
{
    return NamedMessage(m_lastEdit ? m_lastEdit->accessibleName() : QString(), message);
}

QString CDataExchange::NamedMessage(const QString& field, const QString& message)
{
    if (field.isEmpty())
        return message;
    return QCoreApplication::translate("CDataExchange", "%1: %2", "a field's name, then what it needs")
        .arg(field, message);
}

QString CDataExchange::IntegerMessage()
{
    return QCoreApplication::translate("CDataExchange", "Please enter an integer.");
}

QString CDataExchange::RangeMessage(int min, int max)
{
    return QCoreApplication::translate("CDataExchange", "Please enter an integer between %1 and %2.").arg(min).arg(max);
}

QString CDataExchange::MonthLengthMessage(int month, int year)
{
    const int days = QDate(year, month, 1).daysInMonth();
    return QCoreApplication::translate("CDataExchange", "%1 %2 has %n days.", "a month's name (%1) and its year (%2)",
                                       days)
        .arg(QLocale().standaloneMonthName(month, QLocale::LongFormat), QString::number(year));
}
