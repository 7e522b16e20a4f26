/*
 * Builds, combines, prints and parses time spans held as one signed 64-bit count of ticks. Results
 * that don't fit that count are refused instead of wrapping: construction and arithmetic throw,
 * while parsing returns nothing. ToString and TryParse share one text form, so what the first
 * writes the second reads back to the same tick.
 */
#include "engine/core/TimeSpan.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

TimeSpan FromUnits(double value, std::int64_t ticksPerUnit)
{
    // NaN would fail the range test below too, as comparisons with it are false; testing it first
    // reports a bad argument instead of an overflow.
    if (std::isnan(value))
        throw std::invalid_argument("TimeSpan: value is NaN");
    const double ticks = value * static_cast<double>(ticksPerUnit);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (!(ticks < 9223372036854775808.0) || !(ticks >= -9223372036854775808.0))
        throw std::overflow_error("TimeSpan: value is too large or too small");
    // The cast drops any part of a tick, toward zero. It must follow the range test, since casting
    // a double that doesn't fit is undefined.
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads 1 to maxDigits digits at pos; nothing when there is no digit.
std::optional<std::int64_t> ReadNumber(std::string_view text, std::size_t& pos, int maxDigits)
{
    std::int64_t value = 0;
    int digits = 0;
    while (pos < text.size() && IsDigit(text[pos]) && digits < maxDigits) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    // A digit left over means the number is too long: with maxDigits 2, "123" stops after 12, sees
    // the 3 and gives nothing.
    if (digits == 0 || (pos < text.size() && IsDigit(text[pos])))
        return std::nullopt;
    return value;
}

} // namespace

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
{
    // The sum needs 128 bits, as a large day count alone can pass the 64-bit range. Parts may
    // exceed their usual limits or differ in sign: 1 hour and -30 minutes make 30 minutes.
    const __int128 ticks = static_cast<__int128>(days) * TicksPerDay + static_cast<__int128>(hours) * TicksPerHour
        + static_cast<__int128>(minutes) * TicksPerMinute + static_cast<__int128>(seconds) * TicksPerSecond
        + static_cast<__int128>(milliseconds) * TicksPerMillisecond;
    if (ticks > INT64_MAX || ticks < INT64_MIN)
        throw std::overflow_error("TimeSpan: value is too large or too small");
    _ticks = static_cast<std::int64_t>(ticks);
}

TimeSpan TimeSpan::FromMilliseconds(double value) { return FromUnits(value, TicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromUnits(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromUnits(value, TicksPerMinute); }
TimeSpan TimeSpan::FromHours(double value) { return FromUnits(value, TicksPerHour); }
TimeSpan TimeSpan::FromDays(double value) { return FromUnits(value, TicksPerDay); }

// Throws for the minimum value, through the negation.
TimeSpan TimeSpan::Duration() const { return _ticks < 0 ? -*this : *this; }

TimeSpan TimeSpan::operator-() const
{
    // The minimum's magnitude is 2^63, one more than the largest value a signed 64-bit count
    // holds.
    if (_ticks == INT64_MIN)
        throw std::overflow_error("TimeSpan: negating the minimum value");
    return TimeSpan(-_ticks);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const
{
    std::int64_t result = 0;
    if (__builtin_add_overflow(_ticks, other._ticks, &result))
        throw std::overflow_error("TimeSpan: sum is too large or too small");
    return TimeSpan(result);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const
{
    std::int64_t result = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &result))
        throw std::overflow_error("TimeSpan: difference is too large or too small");
    return TimeSpan(result);
}

std::string TimeSpan::ToString() const
{
    // Work on the magnitude unsigned so the minimum value formats too.
    const std::uint64_t magnitude = _ticks < 0 ? 0 - static_cast<std::uint64_t>(_ticks) : static_cast<std::uint64_t>(_ticks);
    const std::uint64_t days = magnitude / TicksPerDay;
    // Each remainder removes what the larger unit already shows: 90,061 seconds come out as 1 day,
    // 1 hour, 1 minute and 1 second, "1.01:01:01".
    const std::uint64_t hours = magnitude / TicksPerHour % 24;
    const std::uint64_t minutes = magnitude / TicksPerMinute % 60;
    const std::uint64_t seconds = magnitude / TicksPerSecond % 60;
    const std::uint64_t fraction = magnitude % TicksPerSecond;

    std::string text;
    if (_ticks < 0)
        text += '-';
    if (days != 0)
        text += std::to_string(days) + '.';
    auto two = [&text](std::uint64_t value) {
        text += static_cast<char>('0' + value / 10);
        text += static_cast<char>('0' + value % 10);
    };
    two(hours);
    text += ':';
    two(minutes);
    text += ':';
    two(seconds);
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        text += '.';
        // Restores the leading zeros to_string leaves out: 500 ticks must read ".0000500", as
        // ".500" would mean half a second.
        text.append(7 - digits.size(), '0');
        text += digits;
    }
    return text;
}

// Accepts an optional minus, optional days with a dot, then hours, minutes and seconds, and an
// optional fraction. Spaces and missing parts give nothing.
std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text)
{
    std::size_t pos = 0;
    const bool negative = pos < text.size() && text[pos] == '-';
    if (negative)
        ++pos;

    // Either "d." or the hours come first: look ahead for the dot before the first colon.
    const std::size_t colon = text.find(':', pos);
    const std::size_t dot = text.find('.', pos);
    std::int64_t days = 0;
    // In "1.02:03:04" the dot comes before the first colon, so 1 is the days; in "02:03:04.5" the
    // colon comes first and the dot is left for the fraction.
    if (dot != std::string_view::npos && (colon == std::string_view::npos || dot < colon)) {
        auto d = ReadNumber(text, pos, 8);
        if (!d || pos >= text.size() || text[pos] != '.')
            return std::nullopt;
        days = *d;
        ++pos;
    }

    std::int64_t parts[3] = {};
    const std::int64_t limits[3] = {23, 59, 59};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (pos >= text.size() || text[pos] != ':')
                return std::nullopt;
            ++pos;
        }
        auto value = ReadNumber(text, pos, 2);
        // Values past the limit are refused, not carried over: "24:00:00" gives nothing, while
        // "1.00:00:00" is a day.
        if (!value || *value > limits[i])
            return std::nullopt;
        parts[i] = *value;
    }

    std::int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        const std::size_t start = pos;
        auto value = ReadNumber(text, pos, 7);
        if (!value)
            return std::nullopt;
        fraction = *value;
        // The digits count from the left of the fraction, so short ones are scaled up to ticks:
        // ".5" reads 5 and is multiplied by ten six times, to 5,000,000.
        for (std::size_t digits = pos - start; digits < 7; ++digits)
            fraction *= 10;
    }
    // Text left after a complete value makes the whole input invalid.
    if (pos != text.size())
        return std::nullopt;

    // Eight digits of days can exceed 64 bits, so the sum is made in 128 and tested afterwards.
    const __int128 ticks = static_cast<__int128>(days) * TicksPerDay + parts[0] * TicksPerHour
        + parts[1] * TicksPerMinute + parts[2] * TicksPerSecond + fraction;
    // The sign goes on before the range test, so the minimum value still parses although its
    // magnitude alone wouldn't fit.
    const __int128 signedTicks = negative ? -ticks : ticks;
    if (signedTicks > INT64_MAX || signedTicks < INT64_MIN)
        return std::nullopt;
    return TimeSpan(static_cast<std::int64_t>(signedTicks));
}

} // namespace Engine
