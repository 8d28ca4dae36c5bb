#include "GoToDateDlg.h"

#include "DateField.h"
#include "HumanText.h"
#include "LocaleDates.h"
#include "ReaderFactory.h"
#include "ReaderOverrides.h"
#include "SkyYears.h"

#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace {

// The day in a cell of the calendar's grid, laid out as Qt lays it out: the
// weeks of the month shown, with at least one day of the month before it.
QDate DayInCell(const QCalendarWidget& calendar, const QModelIndex& cell)
{
    const int week = cell.row() - (calendar.horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1);
    const int weekday = cell.column() - (calendar.verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1);
    if (week < 0 || weekday < 0)
        return {};
    const QDate first(calendar.yearShown(), calendar.monthShown(), 1);
    int firstColumn = (first.dayOfWeek() - calendar.firstDayOfWeek() + 7) % 7;
    if (firstColumn == 0)
        firstColumn = 7;
    return first.addDays(7 * week + weekday - firstColumn);
}

// The grid as a reader hears it: a list of days, each said as a date. Qt's
// own table says a bare number per cell, and a whole row of them for each
// move up or down.
class CCalendarGridAccessible : public QAccessibleWidget
{
public:
    explicit CCalendarGridAccessible(QTableView* grid)
        : QAccessibleWidget(grid, QAccessible::List)
    {
    }

    ~CCalendarGridAccessible() override
    {
        for (const auto& [index, id] : m_days)
            QAccessible::deleteAccessibleInterface(id);
    }

    QTableView* Grid() const { return static_cast<QTableView*>(widget()); }

    // Numbered as Qt numbers the cells whose focus it tells a reader of:
    // a row and a column of headers first, whether shown or not.
    int Columns() const { return Grid()->model()->columnCount() + 1; }
    int childCount() const override { return (Grid()->model()->rowCount() + 1) * Columns(); }
    QModelIndex Cell(int child) const { return Grid()->model()->index(child / Columns() - 1, child % Columns() - 1); }

    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (const auto& [index, id] : m_days) {
            if (QAccessible::accessibleInterface(id) == child)
                return index;
        }
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        if (!Grid()->hasFocus())
            return nullptr;
        for (int i = 0; i < childCount(); ++i) {
            if (Cell(i) == Grid()->currentIndex())
                return child(i);
        }
        return nullptr;
    }

private:
    mutable std::map<int, QAccessible::Id> m_days;
};

class CCalendarDayAccessible : public QAccessibleInterface
{
public:
    CCalendarDayAccessible(QTableView* grid, int index)
        : m_grid(grid)
        , m_index(index)
    {
    }

    bool isValid() const override { return m_grid && Cell().isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_grid); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !isValid())
            return {};
        const auto* calendar = qobject_cast<const QCalendarWidget*>(m_grid->parentWidget());
        const QDate day = calendar ? DayInCell(*calendar, Cell()) : QDate();
        return day.isValid() ? LongDateWithWeekday(day) : Cell().data().toString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect cell = m_grid->visualRect(Cell());
        return QRect(m_grid->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        const bool current = isValid() && m_grid->currentIndex() == Cell();
        state.selected = current;
        state.focused = current && m_grid->hasFocus();
        return state;
    }

private:
    QModelIndex Cell() const
    {
        auto* list = m_grid ? dynamic_cast<CCalendarGridAccessible*>(QAccessible::queryAccessibleInterface(m_grid))
                            : nullptr;
        return list ? list->Cell(m_index) : QModelIndex();
    }

    QPointer<QTableView> m_grid;
    int m_index;
};

QAccessibleInterface* CCalendarGridAccessible::child(int index) const
{
    if (index < 0 || index >= childCount() || !Cell(index).isValid())
        return nullptr;
    auto found = m_days.find(index);
    if (found == m_days.end()) {
        auto* day = new CCalendarDayAccessible(Grid(), index);
        found = m_days.emplace(index, QAccessible::registerAccessibleInterface(day)).first;
    }
    return QAccessible::accessibleInterface(found->second);
}

} // namespace

CGoToDateDlg::CGoToDateDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Go to Date"));
    m_date = new CDateField(this);
    m_date->setDateRange(QDate(kFirstSkyYear, 1, 1), QDate(kLastSkyYear, 12, 31));
    m_date->setDisplayFormat(DisplayFormat(m_date->locale()));
    m_date->setCalendarPopup(true);
    auto* calendar = new QPushButton(tr("&Calendar..."), this);
    calendar->setAccessibleDescription(tr("Opens a calendar to choose the day; Alt+Down in the field does too."));
    connect(calendar, &QPushButton::clicked, m_date, &CDateField::ShowCalendar);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    auto* field = new QHBoxLayout;
    field->addWidget(m_date, 1);
    field->addWidget(calendar);
    form->addRow(tr("Show the sky of &day:"), field);
    // The field's own label, though a layout stands in the row.
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(field)))
        label->setBuddy(m_date);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // A listener hears the parts' order with the field, and each part's name
    // as the keys move into it; the calendar's grid as a list of dates.
    m_notice = new QWidget(this);
    MakeReaderNotice(m_notice, [this] { return m_noticeText; });
    QStringList parts;
    for (int i = 0; i < m_date->sectionCount(); ++i)
        parts << SectionName(m_date->sectionAt(i));
    if (parts.size() == 3)
        m_date->setAccessibleDescription(FilledSentence(tr("Its parts in order: %1, %2, %3."), {parts[0], parts[1], parts[2]}));
    m_date->installEventFilter(this);
    if (QCalendarWidget* calendar = m_date->calendarWidget()) {
        m_calendarGrid = calendar->findChild<QTableView*>();
        if (m_calendarGrid) {
            CReaderFactory<CCalendarGridAccessible, QTableView>::Add(m_calendarGrid);
            m_calendarGrid->installEventFilter(this);
        }
    }
}

// Qt tells a reader that the grid has the focus as it opens, but not which
// day: a reader says nothing then. The day it opens on is told after.
void CGoToDateDlg::TellCalendarDayFocused()
{
    if (!QAccessible::isActive() || !m_calendarGrid || !m_calendarGrid->hasFocus())
        return;
    const QModelIndex day = m_calendarGrid->currentIndex();
    if (!day.isValid())
        return;
    QAccessibleEvent focus(m_calendarGrid, QAccessible::Focus);
    // As Qt numbers the cells: a row and a column of headers first.
    focus.setChild((day.row() + 1) * (day.model()->columnCount() + 1) + day.column() + 1);
    QAccessible::updateAccessibility(&focus);
}

QString CGoToDateDlg::SectionName(QDateTimeEdit::Section section) const
{
    switch (section) {
    case QDateTimeEdit::DaySection: return tr("Day");
    case QDateTimeEdit::MonthSection: return tr("Month");
    case QDateTimeEdit::YearSection: return tr("Year");
    default: return {};
    }
}

void CGoToDateDlg::Tell(const QString& text)
{
    m_noticeText = text;
    Announce(m_notice);
}

bool CGoToDateDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_calendarGrid && event->type() == QEvent::FocusIn) {
        QTimer::singleShot(0, this, &CGoToDateDlg::TellCalendarDayFocused);
    } else if (watched == m_date && event->type() == QEvent::KeyPress) {
        // Once the key has moved the field's cursor, or not.
        const QDateTimeEdit::Section before = m_date->currentSection();
        QTimer::singleShot(0, this, [this, before] {
            if (m_date->currentSection() != before)
                Tell(SectionName(m_date->currentSection()));
        });
    }
    return QDialog::eventFilter(watched, event);
}

void CGoToDateDlg::SetDate(const QDate& date)
{
    m_date->SetDate(std::clamp(date, m_date->minimumDate(), m_date->maximumDate()));
    // Typing starts over the first section, as after Tab.
    m_date->setFocus();
    m_date->setSelectedSection(m_date->sectionAt(0));
}

QDate CGoToDateDlg::Date() const
{
    return m_date->date();
}

QString CGoToDateDlg::DisplayFormat(const QLocale& locale)
{
    // The locale's short form tells how wide it writes the day and the
    // month, and which direction marks keep the parts in their order.
    const QString own = locale.dateFormat(QLocale::ShortFormat);
    static const QRegularExpression day(QStringLiteral("(?<!d)dd(?!d)"));
    static const QRegularExpression month(QStringLiteral("MM+"));
    const QString dayPart = own.contains(day) ? QStringLiteral("dd") : QStringLiteral("d");
    const QString monthPart = month.match(own).capturedLength() >= 2 ? QStringLiteral("MM") : QStringLiteral("M");
    QString marks;
    for (const QChar c : own) {
        if (c == QChar(0x200E) || c == QChar(0x200F)) {
            marks = c;
            break;
        }
    }
    // Month, day and year, as the form's fields run, in numbers (a month or
    // weekday written as a name cannot be typed as a number), the year in
    // full so that every day from 1900 to 2099 can be typed.
    const QString separator = marks + QLatin1Char('/');
    return monthPart + separator + dayPart + separator + QStringLiteral("yyyy");
}
