#pragma once

#include "ArgumentParsing.h"
#include "RatingPeriod.h"
#include "Reading.h"
#include "SkyScene.h"

#include <string>

// What `orvessa horoscope` was asked for, beside the birth dates.
struct SHoroscopeRequest
{
    CDateArgument on; // the sky's date, or the period's start
    bool json = false; // one JSON object per birth date
    bool explain = false; // the terms of each rating (one day only)
    bool hasPeriod = false; // --period given: "period" and "days" are reported
    ERatingPeriod period = ERatingPeriod::Today;
};

// Answers birth dates for one sky, computed as the window's Submit does: the
// sign of each birth date and the three ratings for the request's day or the
// mean over its period. One scene serves every birth date.
class CHoroscopeReporter
{
public:
    explicit CHoroscopeReporter(const SHoroscopeRequest& request);

    // The days rated; within the sky's years only if IsWithinSky says so.
    const SPeriodDays& Days() const { return m_days; }

    // A block of lines for people (with the reading when asked for), or one
    // line: "1980-06-15 GEMINI Luck 19 Love 0 Money 0"; with JSON always one
    // line. Each ends in a newline.
    std::string Report(const CDateArgument& birth, bool oneLine);
    // The reading the report gives, for a picture of it.
    SReading Read(const CDateArgument& birth);

private:
    std::string Json(const SReading& reading);

    SHoroscopeRequest m_request;
    SPeriodDays m_days;
    CSkyScene m_sky; // rated on: ReadBirthDate
};
