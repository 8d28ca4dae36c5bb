#include "InputLines.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;
constexpr char kByteOrderMark[] = "\xef\xbb\xbf";

// What the stream has now, up to size bytes, waiting only when it has
// nothing: a pipe's writer's last line, a terminal's line at Enter, and 0
// at the end of input (one Ctrl-D at a terminal). fread would wait for a
// whole block. A stream without a descriptor (one made in memory) is read
// through stdio.
std::size_t ReadSome(std::FILE* stream, char* buffer, std::size_t size, int& error)
{
    const int descriptor = fileno(stream);
    if (descriptor < 0) {
        const std::size_t got = std::fread(buffer, 1, size, stream);
        if (got == 0 && std::ferror(stream))
            error = errno != 0 ? errno : EIO;
        return got;
    }
    for (;;) {
        const ssize_t got = read(descriptor, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR) {
            error = errno;
            return 0;
        }
    }
}

} // namespace

CInputLines::CInputLines(std::FILE* stream, std::FILE* answers)
    : m_stream(stream)
    , m_answers(answers)
    , m_block(kBlockBytes)
{
}

bool CInputLines::Fill()
{
    // Once ended, a terminal is not read again: it would wait for another
    // Ctrl-D.
    if (m_error != 0 || m_ended)
        return false;
    if (m_answers)
        std::fflush(m_answers); // a failure stays in its error flag, for the writer to see
    m_pos = 0;
    m_end = ReadSome(m_stream, m_block.data(), m_block.size(), m_error);
    m_ended = m_end == 0;
    return !m_ended;
}

bool CInputLines::Next(std::string& line, bool& tooLong)
{
    line.clear();
    tooLong = false;
    bool any = false;
    for (;;) {
        if (m_pos == m_end && !Fill())
            break;
        any = true;
        const char* start = m_block.data() + m_pos;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', m_end - m_pos));
        const std::size_t length = newline ? static_cast<std::size_t>(newline - start) : m_end - m_pos;
        const std::size_t room = kMaxLineBytes - line.size();
        line.append(start, length < room ? length : room);
        tooLong = tooLong || length > room;
        m_pos += length;
        if (newline) {
            ++m_pos;
            break;
        }
    }
    if (!any)
        return false;
    if (++m_number == 1 && line.starts_with(kByteOrderMark))
        line.erase(0, std::strlen(kByteOrderMark));
    return true;
}
