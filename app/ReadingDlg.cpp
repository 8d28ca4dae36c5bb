#include "ReadingDlg.h"

#include "CalendarQDate.h"
#include "LocaleDates.h"
#include "RatingExplanation.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

constexpr QSize kReadingSize(760, 420);

QString LongDate(const CCalendarDate& date)
{
    return ::LongDate(DateOf(date));
}


// "the sky of 15 June 2003", or "the 7 days from 15 June 2003 to 21 June 2003".
QString Sky(const SPeriodDays& days)
{
    if (days.count == 1)
        return QCoreApplication::translate("CReadingDlg", "the sky of %1").arg(LongDate(days.first));
    return QCoreApplication::translate("CReadingDlg", "the %n days from %1 to %2", nullptr, days.count)
        .arg(LongDate(days.first), LongDate(LastDayOf(days)));
}

} // namespace

QString ReadingText(const SReading& reading)
{
    QString text = QCoreApplication::translate("CReadingDlg", "Born %1 (%2), rated for %3: Luck %4, Love %5, Money %6.\n")
                       .arg(LongDate(reading.birth), QString::fromStdString(reading.constellation),
                            Sky(reading.days))
                       .arg(reading.ratings.luck)
                       .arg(reading.ratings.love)
                       .arg(reading.ratings.money);
    if (reading.days.count > 1) {
        text += QCoreApplication::translate("CReadingDlg", "Each bar shows the mean of the days' ratings; here is how "
                                                           "the first day's came about.\n");
    }
    text += QCoreApplication::translate("CReadingDlg", "\nOn %1:\n").arg(LongDate(reading.days.first));
    return text + QString::fromStdString(ExplanationText(reading.terms, reading.constellation));
}

QString BarReading(const SReading& reading, ERating rating)
{
    QString text;
    if (reading.days.count > 1)
        text = QCoreApplication::translate("CReadingDlg", "The mean of %1.\n").arg(Sky(reading.days));
    return text
           + QCoreApplication::translate("CReadingDlg", "On %1: %2")
                 .arg(LongDate(reading.days.first), QString::fromStdString(SumText(reading.terms, rating)));
}

CReadingDlg::CReadingDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Reading"));
    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    // Read as read-only text on the desktop reads: a caret the arrow keys
    // move line by line (a reader follows it), Shift to select, Ctrl+C to
    // copy; the caret shows where the keyboard is, and Tab goes on to Close.
    m_text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_text->setTabChangesFocus(true);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setAccessibleName(tr("Reading"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    resize(kReadingSize);
}

void CReadingDlg::SetReading(const QString& text)
{
    m_text->setPlainText(text);
}

QString CReadingDlg::Text() const
{
    return m_text->toPlainText();
}
