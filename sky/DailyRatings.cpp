#include "DailyRatings.h"

#include "SkyScene.h"

SRatings RateDay(CSkyScene& scene, int sign, const CCalendarDate& birth, const CCalendarDate& day)
{
    SRatings ratings;
    scene.SetDate(static_cast<double>(day.GetDayNumber()));
    scene.ComputeRatings(sign, birth, day, ratings.luck, ratings.love, ratings.money);
    return ratings;
}

SRatingTerms ExplainDay(CSkyScene& scene, int sign, const CCalendarDate& birth, const CCalendarDate& day)
{
    scene.SetDate(static_cast<double>(day.GetDayNumber()));
    return ComputeRatingTerms(scene, sign, birth, day);
}
