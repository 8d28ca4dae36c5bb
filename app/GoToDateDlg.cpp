#include "GoToDateDlg.h"

#include "DateField.h"
#include "HumanText.h"
#include "LocaleDates.h"
#include "ReaderOverrides.h"
#include "SkyYears.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QTimer>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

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
    // as the keys move into it. The calendar's grid reads only bare numbers:
    // each day it moves to is told as a date.
    m_notice = new QWidget(this);
    MakeReaderNotice(m_notice, [this] { return m_noticeText; });
    QStringList parts;
    for (int i = 0; i < m_date->sectionCount(); ++i)
        parts << SectionName(m_date->sectionAt(i));
    if (parts.size() == 3)
        m_date->setAccessibleDescription(FilledSentence(tr("Its parts in order: %1, %2, %3."), {parts[0], parts[1], parts[2]}));
    m_date->installEventFilter(this);
    if (QCalendarWidget* calendarGrid = m_date->calendarWidget()) {
        calendarGrid->installEventFilter(this);
        connect(calendarGrid, &QCalendarWidget::selectionChanged, this, [this, calendarGrid] {
            if (calendarGrid->isVisible())
                Tell(LongDateWithWeekday(calendarGrid->selectedDate()));
        });
    }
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
    if (watched == m_date && event->type() == QEvent::KeyPress) {
        // Once the key has moved the field's cursor, or not.
        const QDateTimeEdit::Section before = m_date->currentSection();
        QTimer::singleShot(0, this, [this, before] {
            if (m_date->currentSection() != before)
                Tell(SectionName(m_date->currentSection()));
        });
    } else if (event->type() == QEvent::Show && watched == m_date->calendarWidget()) {
        Tell(LongDateWithWeekday(m_date->calendarWidget()->selectedDate()));
    }
    return QDialog::eventFilter(watched, event);
}

void CGoToDateDlg::SetDate(const QDate& date)
{
    m_date->setDate(std::clamp(date, m_date->minimumDate(), m_date->maximumDate()));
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
