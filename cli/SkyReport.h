#pragma once

#include "ArgumentParsing.h"

#include <string>

// The command line's answers, computed exactly as the window's Submit does,
// as text for people or as one JSON object (doubles to 17 significant
// digits). No GL is touched.
std::string HoroscopeReport(const CDateArgument& birth, const CDateArgument& on, bool json);
std::string SkyReport(const CDateArgument& on, bool json);
