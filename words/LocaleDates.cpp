/*
 * Writes dates and numbers for a reader, mostly along two paths that ReadsEnglish chooses between.
 * Under C and English the dates take fixed patterns with C's names, except inside a sentence;
 * elsewhere they come from the locale's own long format, with the weekday cut out where it is
 * unwanted or placed apart. Each call asks for the default locale afresh, so QLocale::setDefault
 * must have run before the first text is written.
 */
#include "LocaleDates.h"

#include <QCoreApplication>

namespace {

// The locale's long form with its weekday and the punctuation after it left
// out: "dddd, d. MMMM yyyy" gives "d. MMMM yyyy", Arabic's "dddd، d MMMM
// yyyy" (its own comma) "d MMMM yyyy".
QString LongFormatWithoutWeekday(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::LongFormat);
    const qsizetype at = format.indexOf(QLatin1String("dddd"));
    if (at < 0)
        return format;
    qsizetype end = at + 4;
    // A Latin comma, Arabic's "،" (U+060C) or an ideographic one, and blanks.
    const auto separates = [](QChar c) { return c == u',' || c == u'\u060C' || c == u'\u3001' || c.isSpace(); };
    while (end < format.size() && separates(format.at(end)))
        ++end;
    format.remove(at, end - at);
    // Where the weekday stands last, the blank before it is left over and trimmed here.
    return format.trimmed();
}

} // namespace

bool ReadsEnglish()
{
    const QLocale::Language language = QLocale().language();
    return language == QLocale::C || language == QLocale::English;
}

QLocale ReadingLocale()
{
    return ReadsEnglish() ? QLocale::c() : QLocale();
}

QString ReadingNumber(int value)
{
    QLocale locale = ReadingLocale();
    // Without this option a locale may group the digits, and the year 2002 could read "2,002".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value);
}

QString SignedReadingNumber(int value)
{
    // Zero gets no sign, and a negative number brings its own from toString.
    return value > 0 ? ReadingLocale().positiveSign() + ReadingNumber(value) : ReadingNumber(value);
}

QString ReadingFixed(const char* format, double value)
{
    const QLocale locale;
    QString text;
    // asprintf reads no locale, so the decimal mark to replace is a full stop. Characters other
    // than digits, signs and that mark pass through as they are.
    for (const QChar c : QString::asprintf(format, value)) {
        if (c.isDigit())
            text += locale.toString(c.digitValue());
        else if (c == QLatin1Char('.'))
            text += locale.decimalPoint();
        else if (c == QLatin1Char('-'))
            text += locale.negativeSign();
        else if (c == QLatin1Char('+'))
            text += locale.positiveSign();
        else
            text += c;
    }
    return text;
}

QString LongDate(const QDate& date)
{
    if (ReadsEnglish())
        return ReadingLocale().toString(date, QStringLiteral("d MMMM yyyy"));
    return QLocale().toString(date, LongFormatWithoutWeekday(QLocale()));
}

QString LongDateWithWeekday(const QDate& date)
{
    if (ReadsEnglish())
        return ReadingLocale().toString(date, QStringLiteral("dddd d MMMM yyyy"));
    return QLocale().toString(date, QLocale::LongFormat);
}

QString ShortDateWithWeekday(const QDate& date)
{
    if (ReadsEnglish())
        return ReadingLocale().toString(date, QStringLiteral("ddd d MMM yyyy"));
    QString format = LongFormatWithoutWeekday(QLocale());
    // Only the month's name is shortened: "d. MMMM yyyy" becomes "d. MMM yyyy", with the locale's
    // order and punctuation kept.
    format.replace(QLatin1String("MMMM"), QLatin1String("MMM"));
    return QCoreApplication::translate("LocaleDates", "%1 %2",
                                       "a short weekday (%1) and a short date (%2) labelling one day of a chart")
        .arg(QLocale().dayName(date.dayOfWeek(), QLocale::ShortFormat), QLocale().toString(date, format));
}

QString LongDateWithWeekdayInSentence(const QDate& date)
{
    // Here the locale's own long format is wanted, with its comma, and not the fixed pattern of
    // LongDateWithWeekday.
    if (ReadsEnglish())
        return QLocale().toString(date, QLocale::LongFormat);
    return QCoreApplication::translate("LocaleDates", "%1, %2", "a weekday (%1) and a date (%2) inside a sentence")
        .arg(QLocale().dayName(date.dayOfWeek(), QLocale::LongFormat), LongDate(date));
}
