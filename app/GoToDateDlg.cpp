#include "GoToDateDlg.h"

#include "DateField.h"
#include "SkyYears.h"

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
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Numbers throughout, whatever the locale writes: a month or a weekday
    // shown as a name cannot be typed as a number.
    static const QRegularExpression weekday(QStringLiteral("d{3,}[^dMy]*"));
    static const QRegularExpression monthName(QStringLiteral("M{3,}"));
    format.remove(weekday);
    format.replace(monthName, QStringLiteral("MM"));
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}
