#include "Forecast.h"
#include "SkyScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SDate
{
    int day, month, year;
};

// Each day of a forecast is that day's rating alone, on a scene of its own,
// and the days follow the calendar: across a month's end, over a leap day
// (and past 28 February 1900, which had none), up to the sky's last day.
TEST(Forecast, EachDayIsThatDaysOwnRating)
{
    // clang-format off
    const struct
    {
        const char* name;
        SDate from;
        std::vector<SDate> days;
    } cases[] = {
        {"month end", {30, 1, 2003}, {{30, 1, 2003}, {31, 1, 2003}, {1, 2, 2003}, {2, 2, 2003}}},
        {"year end", {31, 12, 2002}, {{31, 12, 2002}, {1, 1, 2003}}},
        {"leap day", {27, 2, 2024}, {{27, 2, 2024}, {28, 2, 2024}, {29, 2, 2024}, {1, 3, 2024}}},
        {"no leap day in 1900", {27, 2, 1900}, {{27, 2, 1900}, {28, 2, 1900}, {1, 3, 1900}}},
        {"last days of 2099", {29, 12, 2099}, {{29, 12, 2099}, {30, 12, 2099}, {31, 12, 2099}}},
    };
    // clang-format on
    const CCalendarDate birth(15, 6, 1980);
    constexpr int kGemini = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SForecast forecast = MakeForecast(birth, CCalendarDate(c.from.day, c.from.month, c.from.year),
                                                static_cast<int>(c.days.size()));
        EXPECT_EQ(forecast.sign, kGemini);
        ASSERT_EQ(forecast.days.size(), c.days.size());
        for (std::size_t i = 0; i < c.days.size(); ++i) {
            const SDate& want = c.days[i];
            SCOPED_TRACE(std::to_string(want.day) + "." + std::to_string(want.month) + "." + std::to_string(want.year));
            int day = 0, month = 0, year = 0;
            forecast.days[i].day.GetDayMonthYear(day, month, year);
            EXPECT_EQ(day, want.day);
            EXPECT_EQ(month, want.month);
            EXPECT_EQ(year, want.year);
            CSkyScene alone;
            alone.Populate();
            const SRatings single =
                ReadBirthDate(alone, birth, {CCalendarDate(want.day, want.month, want.year), 1}).ratings;
            EXPECT_EQ(forecast.days[i].ratings.luck, single.luck);
            EXPECT_EQ(forecast.days[i].ratings.love, single.love);
            EXPECT_EQ(forecast.days[i].ratings.money, single.money);
        }
    }
}

// 1900-01-01 to 2099-12-31 is 200 years of 365 days and 49 leap days
// (1904 to 2096, 2000 among them; 1900 is none); from 1 March 1900 the 31 +
// 28 days of January and February 1900 go.
TEST(Forecast, DaysLeftBeforeTheSkyEnds)
{
    // clang-format off
    const struct
    {
        const char* name;
        SDate from;
        int left;
    } cases[] = {
        {"last day", {31, 12, 2099}, 1},
        {"December 2099", {1, 12, 2099}, 31},
        {"the year 2099", {1, 1, 2099}, 365},
        {"from 1 March 1900", {1, 3, 1900}, 200 * 365 + 49 - 31 - 28},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DaysLeftInSky(CCalendarDate(c.from.day, c.from.month, c.from.year)), c.left);
    }
}

SForecast Made(const std::vector<SRatings>& ratings)
{
    SForecast forecast;
    CCalendarDate day(1, 3, 2003);
    for (const SRatings& r : ratings) {
        forecast.days.push_back({day, r});
        day.NextDay();
    }
    return forecast;
}

TEST(Forecast, BestDayIsTheFirstOfTheHighest)
{
    const SForecast forecast = Made({{10, 50, 7}, {30, 20, 7}, {30, 60, 5}, {0, 60, 6}});
    EXPECT_EQ(BestDay(forecast, ERating::Luck), 1);
    EXPECT_EQ(BestDay(forecast, ERating::Love), 2);
    EXPECT_EQ(BestDay(forecast, ERating::Money), 0);
    EXPECT_EQ(BestDay(Made({}), ERating::Luck), -1);
    EXPECT_EQ(BestDay(Made({{0, 0, 0}}), ERating::Money), 0);
}

} // namespace
