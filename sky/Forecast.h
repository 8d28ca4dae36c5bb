#pragma once

#include "CalendarDate.h"
#include "Reading.h"
#include "SkyYears.h"

#include <vector>

constexpr int kDefaultForecastDays = 30;
constexpr int kMaxForecastDays = 366;

struct SForecastDay
{
    CCalendarDate day;
    SRatings ratings;
};

// Each day's Luck, Love and Money for one birth date, from a first day on.
struct SForecast
{
    CCalendarDate birth;
    int sign = 0; // of the birth date
    std::vector<SForecastDay> days; // one a day, in order
};

constexpr ERating kRatings[] = {ERating::Luck, ERating::Love, ERating::Money};

// The ratings of `days` days from `from` on, each day read alone
// (ReadBirthDate), on a scene of the forecast's own.
// The caller keeps days within 1..DaysLeftInSky(from).
SForecast MakeForecast(const CCalendarDate& birth, const CCalendarDate& from, int days);

// The index of the day with the highest value of one rating (the first of
// equal ones), or -1 for an empty forecast.
int BestDay(const SForecast& forecast, ERating which);
