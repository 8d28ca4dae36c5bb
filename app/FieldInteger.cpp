#include "FieldInteger.h"

#include <charconv>
#include <string_view>

bool ParseFieldInteger(const QString& text, int& value)
{
    // Any character beyond Latin-1 becomes '?', which no digit matches, and
    // from_chars reads only ASCII digits after an optional '-'.
    const QByteArray latin1 = text.trimmed().toLatin1();
    std::string_view number(latin1.constData(), static_cast<std::size_t>(latin1.size()));
    if (number.starts_with('+')) {
        number.remove_prefix(1);
        if (number.starts_with('-'))
            return false;
    }
    const char* end = number.data() + number.size();
    int parsed = 0;
    const auto [stop, status] = std::from_chars(number.data(), end, parsed);
    if (status != std::errc() || stop != end)
        return false;
    value = parsed;
    return true;
}
