#pragma once

#include <string>

// printf into a std::string of the length the text needs: no fixed buffer to
// overflow or cut. The C library formats numbers in the process's locale.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
