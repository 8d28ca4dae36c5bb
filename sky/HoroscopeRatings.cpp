/*
 * Pure arithmetic behind the ratings: folding angles, bounding ratios and wrapping products, with
 * no state kept between calls.
 */
#include "HoroscopeRatings.h"

#include <cmath>
#include <cstdint>

double AspectFactor(double difference)
{
    const double a = std::fabs(difference);
    double b = std::fmod(a, 30.0);
    if (b > 15.0)
        b = 30.0 - b;
    double c = std::fmod(a, 45.0);
    if (c > 22.5)
        c = 45.0 - c;
    const double s30 = 1.0 - b / 15.0;
    const double s45 = 1.0 - c / 22.5;
    // For 60 degrees s30 is 1 and s45 is 1/3, giving +1. For 90 both are 1, and the tie goes to
    // -s45, giving -1.
    return s30 > s45 ? s30 : -s45;
}

double LatitudeRatio(double constellationLatitude, double bodyLatitude)
{
    const double divisor = bodyLatitude == 0.0 ? 0.00001 : bodyLatitude;
    double r = constellationLatitude / divisor;
    if (r > 1.0)
        r = 1.0 / r;
    // Only negative ratios get here: -4 becomes -0.25, while a ratio inverted above already lies
    // between 0 and 1.
    if (r < -1.0)
        r = 1.0 / r;
    return r;
}

void ClampRating(int& value)
{
    if (value > 100)
        value = 100;
    else if (value < 0)
        value = 0;
}

// Unsigned arithmetic wraps by definition, and since C++20 the conversion back
// to int is the two's complement reading of the bits.
int DateProduct(int day, int month, int year)
{
    const std::uint32_t product = static_cast<std::uint32_t>(day) * static_cast<std::uint32_t>(month)
                                  * static_cast<std::uint32_t>(year);
    return static_cast<std::int32_t>(product);
}

int NegatedDateProduct(int day, int month, int year)
{
    const std::uint32_t product = static_cast<std::uint32_t>(DateProduct(day, month, year));
    // Negating while unsigned also covers the lowest int, whose signed negation would overflow.
    return static_cast<std::int32_t>(0u - product);
}
