/*
 * Rates consecutive days for one birth date and finds the best of them by a chosen rating.
 */
#include "Forecast.h"

#include "SkyScene.h"
#include "ZodiacSigns.h"

// A scene of its own, so that the forecast never moves a window's sky.
SForecast MakeForecast(const CCalendarDate& birth, const CCalendarDate& from, int days)
{
    int day = 0, month = 0, year = 0;
    birth.GetDayMonthYear(day, month, year);
    SForecast forecast;
    forecast.birth = birth;
    forecast.sign = SignOfBirthDate(day, month, year);
    CSkyScene scene;
    scene.Populate();
    CCalendarDate on = from;
    // Zero or fewer days leave the list empty, for which BestDay gives -1.
    for (int i = 0; i < days; ++i, on.NextDay())
        forecast.days.push_back({on, ReadBirthDate(scene, birth, {on, 1}).ratings});
    return forecast;
}

int BestDay(const SForecast& forecast, ERating which)
{
    int best = -1;
    for (int i = 0; i < static_cast<int>(forecast.days.size()); ++i) {
        // Strictly greater keeps the earliest of equals: 40, 70, 70 gives index 1.
        if (best < 0 || RatingOf(forecast.days[i].ratings, which) > RatingOf(forecast.days[best].ratings, which))
            best = i;
    }
    return best;
}
