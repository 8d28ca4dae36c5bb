#include "DataExchange.h"

#include "FieldInteger.h"
#include "UserMessage.h"

#include <QLineEdit>

CDataExchange::CDataExchange(bool saveAndValidate)
    : m_saveAndValidate(saveAndValidate)
{
}

void CDataExchange::Text(QLineEdit* edit, int& value)
{
    if (m_failed)
        return;
    m_lastEdit = edit;
    if (!m_saveAndValidate) {
        edit->setText(QString::number(value));
        return;
    }
    int parsed = 0;
    if (!ParseFieldInteger(edit->text(), parsed)) {
        Fail(IntegerMessage(), false);
        return;
    }
    value = parsed;
}

void CDataExchange::MinMaxInt(int value, int min, int max)
{
    if (m_failed || !m_saveAndValidate)
        return;
    if (value < min || value > max)
        Fail(RangeMessage(min, max), true);
}

void CDataExchange::Fail(const QString& message, bool selectText)
{
    m_failed = true;
    m_selectText = selectText;
    ShowUserMessage(message);
    FocusField(m_lastEdit, selectText);
}

void CDataExchange::FocusField(QLineEdit* edit, bool selectText)
{
    if (!edit)
        return;
    edit->setFocus(Qt::OtherFocusReason);
    if (selectText)
        edit->selectAll();
}

QString CDataExchange::IntegerMessage()
{
    return QStringLiteral("Please enter an integer.");
}

QString CDataExchange::RangeMessage(int min, int max)
{
    return QStringLiteral("Please enter an integer between %1 and %2.").arg(min).arg(max);
}
