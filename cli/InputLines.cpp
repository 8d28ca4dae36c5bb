#include "InputLines.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;
constexpr char kByteOrderMark[] = "\xef\xbb\xbf";

} // namespace

CInputLines::CInputLines(std::FILE* stream)
    : m_stream(stream)
    , m_block(kBlockBytes)
{
}

bool CInputLines::Fill()
{
    if (m_error != 0)
        return false;
    m_pos = 0;
    m_end = std::fread(m_block.data(), 1, m_block.size(), m_stream);
    if (m_end == 0 && std::ferror(m_stream))
        m_error = errno != 0 ? errno : EIO;
    return m_end > 0;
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
