#pragma once

#include "ArgumentParsing.h"
#include "FuzzCheck.h"

// Each check reads the input after the first byte (which picked it): the
// ints it needs first, 4 bytes each, little-endian, then the text. The
// seeds in fuzz/seeds follow this layout.

// The command line (ArgumentChecks.cpp).
void CheckDateArgument(CFuzzInput& input, DateKind kind);
void CheckIntArgument(CFuzzInput& input);
void CheckSizeArgument(CFuzzInput& input);

// The birth date (BirthDateChecks.cpp).
void CheckFieldIntegerUtf8(CFuzzInput& input);
void CheckFieldIntegerUtf16(CFuzzInput& input);
void CheckBirthDateNumbers(CFuzzInput& input);
