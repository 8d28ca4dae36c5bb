#pragma once

#include "ArgumentParsing.h"

#include <string>

// The bodies and the constellations at a date, as text for people or as one
// JSON object. Doubles carry 17 significant digits, which Qt's JSON writer
// (shortest form that reads back the same) does not keep, so this one is
// written by hand. No GL is touched.
std::string SkyReport(const CDateArgument& on, bool json);
