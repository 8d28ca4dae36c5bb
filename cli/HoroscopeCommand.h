#pragma once

#include <QStringList>

// orvessa horoscope BIRTH... [--on DATE] [--period P] [--explain] [--json]
// BIRTH may be "-": birth dates from standard input, one per line. Returns
// the exit status.
int RunHoroscope(const QStringList& arguments);

// The one-line synopsis for the overview help, translated there.
extern const char* const kHoroscopeSynopsis;
