/*
 * Copies a DateTime's fields into a C tm and lets put_time write them in the locale's own date and
 * time forms.
 */
#include "engine/core/SystemDateTimeText.h"

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace Engine {

std::string SystemDateTimeText(const DateTime& value)
{
    std::tm parts{};
    // tm counts years from 1900 and months and days of the year from 0: 1 March 2024 becomes 124,
    // 2 and 60.
    parts.tm_year = value.Year() - 1900;
    parts.tm_mon = value.Month() - 1;
    parts.tm_mday = value.Day();
    parts.tm_hour = value.Hour();
    parts.tm_min = value.Minute();
    parts.tm_sec = value.Second();
    parts.tm_wday = static_cast<int>(value.DayOfWeek());
    parts.tm_yday = value.DayOfYear() - 1;
    std::locale locale = std::locale::classic();
    try {
        locale = std::locale("");
    } catch (const std::runtime_error&) {
        // The environment names a locale that isn't installed.
    }
    std::ostringstream text;
    text.imbue(locale);
    text << std::put_time(&parts, "%x %X");
    return text.str();
}

} // namespace Engine
