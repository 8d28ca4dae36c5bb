#include "GoToDateDlg.h"

#include "DateField.h"
#include "SkyYears.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLocale>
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
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("Show the sky of &day:"), m_date);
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
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}
