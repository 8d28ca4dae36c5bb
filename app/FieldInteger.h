#pragma once

#include <QString>

// A whole number as people type it: optional blanks around, an optional sign,
// ASCII digits, within int. Anything else (letters, a fraction, other
// scripts' digits, a number beyond int) is not one.
bool ParseFieldInteger(const QString& text, int& value);
