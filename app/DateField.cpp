#include "DateField.h"

#include <QKeyEvent>

CDateField::CDateField(QWidget* parent)
    : QDateEdit(parent)
{
}

void CDateField::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const QChar typed = text.size() == 1 ? text.front() : QChar();
    if (typed.isPrint() && !typed.isLetterOrNumber() && m_movedOn) {
        event->accept(); // the whole separator: ". " as well as "/"
        return;
    }
    const int section = currentSectionIndex();
    QDateEdit::keyPressEvent(event);
    m_movedOn = currentSectionIndex() != section;
}

void CDateField::focusInEvent(QFocusEvent* event)
{
    m_movedOn = false;
    QDateEdit::focusInEvent(event);
}
