#include "Forecast.h"

#include "SkyScene.h"
#include "ZodiacSigns.h"

int RatingOf(const SRatings& ratings, ERating which)
{
    switch (which) {
    case ERating::Luck:
        return ratings.luck;
    case ERating::Love:
        return ratings.love;
    case ERating::Money:
        return ratings.money;
    }
    return 0;
}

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
    for (int i = 0; i < days; ++i, on.NextDay())
        forecast.days.push_back({on, RateDay(scene, forecast.sign, birth, on)});
    return forecast;
}

int BestDay(const SForecast& forecast, ERating which)
{
    int best = -1;
    for (int i = 0; i < static_cast<int>(forecast.days.size()); ++i) {
        if (best < 0 || RatingOf(forecast.days[i].ratings, which) > RatingOf(forecast.days[best].ratings, which))
            best = i;
    }
    return best;
}
