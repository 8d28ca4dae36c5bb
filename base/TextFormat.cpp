/*
 * Measures the formatted text first, then writes it.
 */
#include "TextFormat.h"

#include <cstdarg>
#include <cstdio>

std::string FormatText(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    // Measuring uses up its list, so it gets a copy.
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    // The extra byte is the string's own terminator.
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    return text;
}
