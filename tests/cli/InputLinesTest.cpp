#include "InputLines.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>

namespace {

#ifdef __GLIBC__
// A stream of `blank` empty lines and then one line "last", made as it is
// read, so that billions of lines take no memory.
struct SBlankLines
{
    unsigned long long blank;
    bool lastGiven = false;
};

ssize_t ReadBlankLines(void* cookie, char* buffer, std::size_t size)
{
    auto& lines = *static_cast<SBlankLines*>(cookie);
    if (lines.blank > 0) {
        const std::size_t count = lines.blank < size ? static_cast<std::size_t>(lines.blank) : size;
        std::memset(buffer, '\n', count);
        lines.blank -= count;
        return static_cast<ssize_t>(count);
    }
    if (lines.lastGiven || size < 5)
        return 0;
    lines.lastGiven = true;
    std::memcpy(buffer, "last\n", 5);
    return 5;
}

// The line number was an int: the line after 2^31 - 1 of them, as a
// batch fed for long enough reaches, overflowed it (undefined behaviour; a
// negative number in practice). Reading 2^31 + 1 lines takes 15 to 40
// seconds, too long for every run: run it by hand with
// --gtest_also_run_disabled_tests --gtest_filter=InputLines.*
TEST(InputLines, DISABLED_TheLineCountGoesPastTheLargestInt)
{
    SBlankLines source{static_cast<unsigned long long>(INT_MAX) + 1};
    cookie_io_functions_t functions{ReadBlankLines, nullptr, nullptr, nullptr};
    std::FILE* stream = fopencookie(&source, "r", functions);
    ASSERT_NE(stream, nullptr);
    CInputLines lines(stream);
    std::string line;
    bool tooLong = false;
    while (lines.Next(line, tooLong) && line.empty()) {}
    EXPECT_EQ(line, "last");
    EXPECT_EQ(lines.Number(), static_cast<unsigned long long>(INT_MAX) + 2);
    EXPECT_FALSE(lines.Failed());
    std::fclose(stream);
}
#endif

} // namespace
