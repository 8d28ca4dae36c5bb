#pragma once

#include "CalendarDate.h"
#include "DailyRatings.h"

#include <vector>

// The last day the sky covers: 31 December 2099 (day number 36525). A
// forecast never reaches past it.
constexpr int kLastSkyDayNumber = 36525;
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

enum class ERating { Luck, Love, Money };
constexpr ERating kRatings[] = {ERating::Luck, ERating::Love, ERating::Money};

int RatingOf(const SRatings& ratings, ERating which);

// How many days from `from` (itself included) fit before the sky ends:
// 1 on 31 December 2099. Exact from 1 March 1900, where day numbers begin to
// count true days; before it, one more (no forecast reaches 2099 from there).
int DaysLeftInSky(const CCalendarDate& from);

// The ratings of `days` days from `from` on, each as RateDay gives it alone.
// The caller keeps days within 1..DaysLeftInSky(from).
SForecast MakeForecast(const CCalendarDate& birth, const CCalendarDate& from, int days);

// The index of the day with the highest value of one rating (the first of
// equal ones), or -1 for an empty forecast.
int BestDay(const SForecast& forecast, ERating which);
