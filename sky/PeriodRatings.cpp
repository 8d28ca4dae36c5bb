/*
 * Averages RateDay over consecutive days, leaving the scene on the last one.
 */
#include "PeriodRatings.h"

#include <cmath>

SRatings RatePeriod(CSkyScene& scene, int sign, const CCalendarDate& birth, const SPeriodDays& days)
{
    // A count below one rates the first day alone, so the mean never divides by zero.
    const int count = days.count > 0 ? days.count : 1;
    long long luck = 0, love = 0, money = 0;
    CCalendarDate day = days.first;
    for (int i = 0; i < count; ++i, day.NextDay()) {
        const SRatings ratings = RateDay(scene, sign, birth, day);
        luck += ratings.luck;
        love += ratings.love;
        money += ratings.money;
    }
    const auto mean = [count](long long sum) {
        // Halves round up here: 50 and 51 give 51.
        return static_cast<int>(std::lround(static_cast<double>(sum) / count));
    };
    return {mean(luck), mean(love), mean(money)};
}
