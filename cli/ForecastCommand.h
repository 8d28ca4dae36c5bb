#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

struct SForecast;

// Draws the forecast as a chart of SIZE pixels into the PNG picture FILE;
// returns the exit status (1 with a line on stderr when it cannot).
using ForecastChartWriter = int (*)(const SForecast& forecast, const QString& file, const QSize& size);

// orvessa forecast BIRTH [--from DATE] [--days N] [--json | --csv]
//                  [--chart FILE.png [--size WxH]]
// Luck, Love and Money for each of N days (default 30) from DATE (default
// today), as a table, JSON or CSV, and optionally drawn as a chart by
// writeChart (status 1 when that is null).
int RunForecast(const QStringList& arguments, ForecastChartWriter writeChart);
