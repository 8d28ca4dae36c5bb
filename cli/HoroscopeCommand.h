#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

struct SReading;

// Draws the reading as a wheel of SIZE pixels into the PNG picture FILE;
// returns the exit status (1 with a line on stderr when it cannot).
using ReadingWheelWriter = int (*)(const SReading& reading, const QString& file, const QSize& size);

// orvessa horoscope BIRTH... [--on DATE] [--period P] [--explain] [--json]
//                   [--wheel FILE.png [--size WxH]]
// BIRTH may be "-": birth dates from standard input, one per line. A wheel
// draws one birth date's reading (of the first day of a period) through
// writeWheel (status 1 when that is null). Returns the exit status.
int RunHoroscope(const QStringList& arguments, ReadingWheelWriter writeWheel = nullptr);

// The one-line synopsis for the overview help, translated there.
extern const char* const kHoroscopeSynopsis;
