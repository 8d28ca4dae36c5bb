#pragma once

#include <string>

// Sign index: 0 Aquarius, 1 Pisces, ... 11 Capricorn. The same order is used
// by the sign combo box and the scene's constellation list.
constexpr int kSignCount = 12;

// The labels in sign-index order, English (the JSON "label"); the trailing
// blank belongs to the text. SkyWords gives them in the reader's language.
extern const char* const g_signLabels[kSignCount];
// The label without its blank: "GEMINI".
std::string SignName(int sign);

// The sign of a birth date, 0..11, for any day, month and year: days past a
// month's end count on into the next month, as the day number does.
int SignOfBirthDate(int day, int month, int year);
