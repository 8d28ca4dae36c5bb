#include "DailyRatings.h"

#include "SkyScene.h"

namespace {

// Many birth dates are rated against one sky: the bodies move only when the
// day changes, and a day rated again adds no second point to their trails.
void MoveToDay(CSkyScene& scene, const CCalendarDate& day)
{
    const double dayNumber = day.GetDayNumber();
    if (scene.GetDate() != dayNumber)
        scene.SetDate(dayNumber);
}

} // namespace

SRatings RateDay(CSkyScene& scene, int sign, const CCalendarDate& birth, const CCalendarDate& day)
{
    SRatings ratings;
    MoveToDay(scene, day);
    scene.ComputeRatings(sign, birth, day, ratings.luck, ratings.love, ratings.money);
    return ratings;
}

SRatingTerms ExplainDay(CSkyScene& scene, int sign, const CCalendarDate& birth, const CCalendarDate& day)
{
    MoveToDay(scene, day);
    return ComputeRatingTerms(scene, sign, birth, day);
}
