/*
 * Reads a setting as an int by way of 64 bits, so a missing, unconvertible or out-of-range value
 * gives nullopt.
 */
#include "UserSettings.h"

#include <limits>

std::optional<int> StoredInt(const QSettings& settings, const QString& key)
{
    bool ok = false;
    const qlonglong value = settings.value(key).toLongLong(&ok);
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}
