/*
 * Changes what a date edit does with typed keys and with news from its pop-up calendar. Events
 * delivered to the field pass through event(), which holds a CHiddenCalendarQuiet while Qt handles
 * them; SetDate does the same for a date set by the program. Key presses go on to keyPressEvent,
 * where m_movedOn carries over from one key to the next whether the section changed.
 */
#include "DateField.h"

#include "ReaderOverrides.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <optional>

namespace {

// Quiets the calendar's news while it is hidden, for as long as it lives.
class CHiddenCalendarQuiet
{
public:
    explicit CHiddenCalendarQuiet(QDateEdit& field)
    {
        if (!QAccessible::isActive())
            return;
        // Found, not made: the field's events go on while Qt makes it.
        auto* calendar = field.findChild<QCalendarWidget*>();
        if (!calendar || calendar->isVisible())
            return;
        // Visibility is asked again for each piece of news, since the event in hand may open the
        // calendar. isAncestorOf leaves out the calendar itself, hence the separate test.
        m_quiet.emplace([calendar](const QAccessibleEvent& news) {
            auto* widget = qobject_cast<QWidget*>(news.object());
            return widget && !calendar->isVisible() && (widget == calendar || calendar->isAncestorOf(widget));
        });
    }

private:
    std::optional<CQuietReaderNews> m_quiet;
};

} // namespace

CDateField::CDateField(QWidget* parent)
    : QDateEdit(parent)
{
}

// Qt opens the calendar only for a press on the arrow; so a press there.
void CDateField::ShowCalendar()
{
    if (!calendarPopup() || isReadOnly())
        return;
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    const QPointF at = arrow.center();
    QMouseEvent press(QEvent::MouseButtonPress, at, mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QDateEdit::mousePressEvent(&press);
    // The release follows as in a real click, so the base class is not left with a button down.
    QMouseEvent release(QEvent::MouseButtonRelease, at, mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QDateEdit::mouseReleaseEvent(&release);
}

void CDateField::SetDate(const QDate& date)
{
    const CHiddenCalendarQuiet quiet(*this);
    setDate(date);
}

bool CDateField::event(QEvent* event)
{
    const CHiddenCalendarQuiet quiet(*this);
    return QDateEdit::event(event);
}

void CDateField::keyPressEvent(QKeyEvent* event)
{
    const bool altDown = event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier;
    if (altDown || (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier)) {
        ShowCalendar();
        return;
    }
    const QString text = event->text();
    const QChar typed = text.size() == 1 ? text.front() : QChar();
    // The flag stays set here, so after "5" has moved on, both characters of ". " are swallowed;
    // the next key to reach the base class sets it anew.
    if (typed.isPrint() && !typed.isLetterOrNumber() && m_movedOn) {
        event->accept(); // the whole separator: ". " as well as "/"
        return;
    }
    const int section = currentSectionIndex();
    QDateEdit::keyPressEvent(event);
    // A separator that itself moves to the next section sets the flag too, so its second character
    // is swallowed.
    m_movedOn = currentSectionIndex() != section;
}

void CDateField::focusInEvent(QFocusEvent* event)
{
    // A move made before the field lost the focus must not swallow a separator typed after coming
    // back.
    m_movedOn = false;
    QDateEdit::focusInEvent(event);
}
