/*
 * Writes floats as fixed-point text with std::to_chars; Seconds pads the result of Fixed to two
 * integer digits.
 */
#include "game/Torvik/GaugeFormat.h"

#include <charconv>
#include <cmath>

namespace DragRacing::GaugeFormat {

void Fixed(std::string& out, float value, int decimals)
{
    char buffer[48];
    // NaN and infinity show as zero.
    if (!std::isfinite(value)) value = 0;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals < 0 ? 0 : decimals);
    out.assign(buffer, result.ptr);
    // A small negative can round to zero: -0.0004 with three decimals gives "-0.000", which
    // becomes "0.000".
    if (out == "-0" || out.find_first_not_of("-0.") == std::string::npos) {
        if (!out.empty() && out[0] == '-') out.erase(0, 1);  // no "-0.0"
    }
}

void Seconds(std::string& out, float seconds)
{
    Fixed(out, seconds, 3);
    const bool negative = !out.empty() && out[0] == '-';
    const std::size_t integerDigits = out.find('.') - (negative ? 1 : 0);
    // The zeros go in after a minus sign: 7.5 becomes "07.500" and -7.5 becomes "-07.500".
    if (integerDigits < 2) out.insert(negative ? 1 : 0, 2 - integerDigits, '0');
}

} // namespace DragRacing::GaugeFormat
