#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// Dates as a person reads them, in the desktop's locale (LC_TIME, LC_ALL,
// LANG): the locale's long form, its month and weekday names, its weekend.
// Under C and English the forms stay the program's English ones
// ("15 June 1980", "Sunday 15 June 1980").

// The locale dates are written in: the desktop's, or C's English names (and
// Monday-first week, Saturday-Sunday weekend) under C and English.
QLocale ReadingLocale();
bool ReadsEnglish();

// A whole number a person reads beside the locale's words, in the locale's
// digits (Arabic-Indic under Egyptian Arabic, as its dates and sentences
// write theirs) and without a group separator, so a year reads "2002"; and
// the same with its sign, "+5" as "-5". Machine output never takes these.
QString ReadingNumber(int value);
QString SignedReadingNumber(int value);
// A number as a printf FORMAT of one double writes it ("%.1f", "%+.2f"), with
// printf's rounding and sign ("-0.00" stays), in the desktop's digits, signs
// and decimal mark: "-0,50", Arabic "؜-٠٫٥٠".
QString ReadingFixed(const char* format, double value);

// "15 June 1980", "15. Juni 1980", "15 июня 1980 г.": the long form without
// the weekday.
QString LongDate(const QDate& date);

// "Sunday 15 June 1980", "Sonntag, 15. Juni 1980".
QString LongDateWithWeekday(const QDate& date);

// A date with its weekday inside a sentence ("The sky of %1"): under C and
// English the locale's long form, "Sunday, 15 June 1980"; otherwise the
// catalogue's order of weekday and date, so a language that declines the
// date after a preposition can set the weekday apart:
// "15 июня 1980 г. (воскресенье)".
QString LongDateWithWeekdayInSentence(const QDate& date);

// "Sun 15 Jun 1980", "So., 15. Juni 1980": the long form with short names.
QString ShortDateWithWeekday(const QDate& date);
