#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The lines of a stream read as they come, up to a block at a time, each
// kept up to kMaxLineBytes: the rest of a longer line is skipped unread into
// memory, so a stream of any shape takes the same few KiB. A UTF-8
// byte-order mark before the first line (editors on other systems write
// one) is skipped.
class CInputLines
{
public:
    // Far longer than a birth date with blanks around it could ever be.
    static constexpr std::size_t kMaxLineBytes = 4096;

    // answers, when given, is flushed before each wait for more input, so
    // that whoever writes a line and waits for its answer (a co-process, a
    // person at a terminal) has it before writing the next.
    explicit CInputLines(std::FILE* stream, std::FILE* answers = nullptr);

    // The next line without its "\n"; tooLong when more than kMaxLineBytes
    // were cut off. False at the end of the stream or on a read error.
    bool Next(std::string& line, bool& tooLong);

    // The number of the line Next gave last, from 1: 64 bits, which no
    // stream read at any speed fills.
    unsigned long long Number() const { return m_number; }

    // Whether a read error ended the lines, and its errno.
    bool Failed() const { return m_error != 0; }
    int Error() const { return m_error; }

private:
    bool Fill();

    std::FILE* m_stream;
    std::FILE* m_answers;
    std::vector<char> m_block;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    unsigned long long m_number = 0;
    int m_error = 0;
    bool m_ended = false;
};
