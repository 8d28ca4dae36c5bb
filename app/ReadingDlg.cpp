#include "ReadingDlg.h"

#include "CalendarQDate.h"
#include "HumanText.h"
#include "LocaleDates.h"
#include "ReadingWords.h"
#include "SkyWords.h"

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

QString Translated(const char* text, int count = -1)
{
    return QCoreApplication::translate("CReadingDlg", text, nullptr, count);
}

} // namespace

QString ReadingText(const SReading& reading)
{
    const QString born = LongDate(reading.birth);
    const QString constellation = TranslatedConstellationName(reading.sign);
    const QString first = LongDate(reading.days.first);
    // Whole sentences for one day and for several, so that no article or
    // preposition has to be glued before the words about the days.
    QString text = reading.days.count == 1
                       ? Translated(QT_TRANSLATE_NOOP("CReadingDlg",
                                                      "Born %1 (%2), rated for the sky of %3: Luck %4, Love %5, Money %6.\n"))
                             .arg(born, constellation, first)
                       : Translated(QT_TRANSLATE_N_NOOP("CReadingDlg", "Born %1 (%2), rated for the %n days from %3 to %4: "
                                                                     "Luck %5, Love %6, Money %7.\n"),
                                    reading.days.count)
                             .arg(born, constellation, first, LongDate(LastDayOf(reading.days)));
    text = WithSingleStops(text.arg(reading.ratings.luck).arg(reading.ratings.love).arg(reading.ratings.money));
    if (reading.days.count > 1) {
        text += Translated(QT_TRANSLATE_NOOP("CReadingDlg", "Each bar shows the mean of the days' ratings; here is how "
                                                            "the first day's came about.\n"));
    }
    text += Translated(QT_TRANSLATE_NOOP("CReadingDlg", "\nOn %1:\n")).arg(first);
    return text + ExplanationText(reading.terms, reading.sign);
}

QString BarReading(const SReading& reading, ERating rating)
{
    QString text;
    if (reading.days.count > 1) {
        text = WithSingleStops(
            Translated(QT_TRANSLATE_N_NOOP("CReadingDlg", "The mean of the %n days from %1 to %2.\n"), reading.days.count)
                .arg(LongDate(reading.days.first), LongDate(LastDayOf(reading.days))));
    }
    return text
           + Translated(QT_TRANSLATE_NOOP("CReadingDlg", "On %1: %2"))
                 .arg(LongDate(reading.days.first), SumText(reading.terms, rating));
}

CReadingDlg::CReadingDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Reading"));
    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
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
