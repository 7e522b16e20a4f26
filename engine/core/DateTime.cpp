/*
 * Converts between a tick count and calendar fields, Unix time, file time, local time and text.
 * The ticks are the only stored measure of time: SplitDate works the calendar fields out of them
 * on demand, and DateToTicks goes the other way. Arithmetic ends in AddTicks or DateToTicks, which
 * throw when the range is left, while the zone conversions clamp. Local results depend on the time
 * zone of the process at the moment of the call. ToString writes a pattern, ToIso8601 builds on
 * it, and ParseIso8601 reads that form back, with the calendar constructor as its range check.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace Engine {

namespace {

// One leap day per 4 years gives 1461 days. A century drops one (36524), and every fourth century
// keeps it (146097).
constexpr std::int64_t DaysPer4Years = 365 * 4 + 1;
constexpr std::int64_t DaysPer100Years = DaysPer4Years * 25 - 1;
constexpr std::int64_t DaysPer400Years = DaysPer100Years * 4 + 1;

// Days before each month, with the year's length as the 13th entry, so the length of month m is
// days[m] - days[m - 1] for December too.
constexpr int DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

struct DateParts {
    int year;
    int month;
    int day;
    int dayOfYear; // 1-based
};

// Peels off whole 400-, 100-, 4- and 1-year blocks, then finds the month in the table. Expects
// ticks already in range, since negative ones would index the table wrongly.
DateParts SplitDate(std::int64_t ticks)
{
    std::int64_t n = ticks / TimeSpan::TicksPerDay;
    const std::int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    // The fourth century of a cycle is one day longer than the other three, so day 146096 of a
    // cycle divides to 4. Capping it at 3 keeps that day as December 31 of year 400 instead of a
    // fifth century.
    std::int64_t y100 = n / DaysPer100Years;
    if (y100 == 4) // the last day of a 400-year cycle
        y100 = 3;
    n -= y100 * DaysPer100Years;
    const std::int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    std::int64_t y1 = n / 365;
    if (y1 == 4) // the last day of a leap 4-year cycle
        y1 = 3;
    n -= y1 * 365;

    // y1 == 3 is the fourth year of its group. In group 24 that year ends a century, so it is leap
    // only in the last century of the cycle: 2000 is leap, 1900 is not.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? DaysToMonth366 : DaysToMonth365;
    // Months have at most 31 days, so n / 32 + 1 is never past the right month and the loop only
    // moves forward. Day 59 of a common year starts at month 2, moves to 3 because 59 >= 59, and
    // becomes March 1.
    int month = static_cast<int>(n >> 5) + 1;
    while (n >= days[month])
        ++month;
    return DateParts{static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1), month,
                     static_cast<int>(n - days[month - 1] + 1), static_cast<int>(n + 1)};
}

// Inverse of SplitDate for midnight of the date. The month must be checked before the table is
// indexed with it.
std::int64_t DateToTicks(int year, int month, int day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        throw std::out_of_range("DateTime: year or month out of range");
    const int* days = DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1])
        throw std::out_of_range("DateTime: day out of range");
    const std::int64_t y = year - 1;
    // Counts the days before the date, with one leap day for each leap year already over. For
    // 1970-01-01, y is 1969: 718685 + 492 - 19 + 4 = 719162 days, which gives UnixEpochTicks.
    const std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

std::int64_t CheckedTicks(std::int64_t ticks)
{
    if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks)
        throw std::out_of_range("DateTime: ticks out of range");
    return ticks;
}

// For zone conversions, where a shift of some hours near either end of the range should give the
// end value rather than an exception.
std::int64_t ClampTicks(std::int64_t ticks) { return std::clamp(ticks, DateTime::MinTicks, DateTime::MaxTicks); }

// Division rounding down, where C++ rounds toward zero. One tick before the Unix epoch has to fall
// in second -1; plain division would put it in second 0. The divisor must not be zero.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Seconds east of UTC of the process time zone at a UTC instant (Unix seconds).
std::int64_t LocalOffsetSecondsAt(std::int64_t unixSeconds)
{
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // localtime_r fails when the year does not fit its result; the time then counts as having no
    // offset.
    if (localtime_r(&t, &local) == nullptr)
        return 0;
    return local.tm_gmtoff;
}

std::int64_t UnixSecondsOf(std::int64_t ticks) { return FloorDiv(ticks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond); }

// Offset that applies to a local wall-clock time. The offset is looked up at the wall time
// taken as UTC and corrected once, which settles every instant outside a transition; in a
// skipped or repeated hour it picks one of the two offsets, as any such conversion must.
std::int64_t LocalOffsetSecondsForLocal(std::int64_t localTicks)
{
    const std::int64_t wall = UnixSecondsOf(localTicks);
    const std::int64_t first = LocalOffsetSecondsAt(wall);
    // The second lookup matters near a change. If a zone goes from +1 to +2 hours at 01:00 UTC,
    // wall time 01:30 first finds +2, but 01:30 - 2 h is 23:30 UTC, where +1 applies, which is the
    // right offset.
    const std::int64_t second = LocalOffsetSecondsAt(wall - first);
    return second;
}

// Shared by the Add methods that take a double. Turns the amount into ticks, cut toward zero, and
// leaves the exact range check to AddTicks.
DateTime AddUnits(const DateTime& value, double units, std::int64_t ticksPerUnit)
{
    // Must come first: converting NaN or an infinity to an integer is undefined.
    if (!std::isfinite(units))
        throw std::out_of_range("DateTime: value is not a finite number");
    // Split so large whole values do not lose their fraction to double rounding.
    const double whole = std::trunc(units);
    // A coarse bound that keeps the multiplication below from overflowing. For days it is 3652058
    // + 1, so the product stays near MaxTicks, far below the 64-bit limit.
    const double limit = static_cast<double>(DateTime::MaxTicks / ticksPerUnit) + 1;
    if (std::fabs(whole) > limit)
        throw std::out_of_range("DateTime: value out of range");
    // trunc leaves whole part and fraction with the same sign, so -1.5 days is -1 day plus -0.5
    // day, not -2 plus 0.5.
    const std::int64_t ticks = static_cast<std::int64_t>(whole) * ticksPerUnit
        + static_cast<std::int64_t>((units - whole) * static_cast<double>(ticksPerUnit));
    return value.AddTicks(ticks);
}

// Pads with zeros to at least minDigits and never cuts: 7 with 2 gives "07", 2026 with 2 stays
// "2026". Callers write the sign themselves, because the padding would land in front of it.
void AppendNumber(std::string& text, std::int64_t value, int minDigits)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits)
        text.append(minDigits - digits.size(), '0');
    text += digits;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exactly `count` digits at pos.
std::optional<int> ReadFixed(std::string_view text, std::size_t& pos, int count)
{
    if (pos + count > text.size())
        return std::nullopt;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (!IsDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return value;
}

// Steps over c if it is next. A mismatch leaves pos alone, which lets the parser also probe for
// optional parts such as '.' and 'Z'.
bool Expect(std::string_view text, std::size_t& pos, char c)
{
    if (pos >= text.size() || text[pos] != c)
        return false;
    ++pos;
    return true;
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(CheckedTicks(ticks)), _kind(kind) {}

// Checks the time of day here and leaves the date to DateToTicks. Second 60 is refused, so leap
// seconds cannot be expressed.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _kind(kind)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0
        || millisecond > 999)
        throw std::out_of_range("DateTime: time of day out of range");
    // No CheckedTicks is needed: the largest accepted fields give 9999-12-31 23:59:59.999, which
    // is still below MaxTicks.
    _ticks = DateToTicks(year, month, day) + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute
        + second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year)
{
    if (year < 1 || year > 9999)
        throw std::out_of_range("DateTime: year out of range");
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The month is checked here before it indexes the table; the year is checked inside IsLeapYear.
int DateTime::DaysInMonth(int year, int month)
{
    if (month < 1 || month > 12)
        throw std::out_of_range("DateTime: month out of range");
    const int* days = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return days[month] - days[month - 1];
}

// Each of these getters splits the date anew. Code that needs several fields should call SplitDate
// once, as AddMonths and ToString do.
int DateTime::Year() const { return SplitDate(_ticks).year; }
int DateTime::Month() const { return SplitDate(_ticks).month; }
int DateTime::Day() const { return SplitDate(_ticks).day; }
int DateTime::DayOfYear() const { return SplitDate(_ticks).dayOfYear; }

Engine::DayOfWeek DateTime::DayOfWeek() const
{
    // 0001-01-01 was a Monday.
    return static_cast<Engine::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind); }

DateTime DateTime::AddTicks(std::int64_t ticks) const
{
    // Compares with the room left on each side instead of adding first, because the sum itself
    // could overflow.
    if (ticks > MaxTicks - _ticks || ticks < MinTicks - _ticks)
        throw std::out_of_range("DateTime: result out of range");
    return DateTime(_ticks + ticks, _kind);
}

DateTime DateTime::AddMilliseconds(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerMillisecond); }
DateTime DateTime::AddSeconds(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerSecond); }
DateTime DateTime::AddMinutes(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerMinute); }
DateTime DateTime::AddHours(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerHour); }
DateTime DateTime::AddDays(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerDay); }

DateTime DateTime::AddMonths(int months) const
{
    // Keeps the index below within int. 120000 months is 10000 years, more than the whole range,
    // so no reachable result is refused.
    if (months < -120000 || months > 120000)
        throw std::out_of_range("DateTime: months out of range");
    const DateParts parts = SplitDate(_ticks);
    // 2024-01-31 plus 1 month gives 24288 + 1 = 24289, so year 2024 and month 2, and the day drops
    // from 31 to 29.
    const int index = parts.year * 12 + (parts.month - 1) + months; // months since year 0
    const int year = index / 12; // index is positive for every in-range result
    const int month = index % 12 + 1;
    // An index under 12 means a year before 1. The test must come before year and month are used,
    // since a negative index gives a meaningless month.
    if (index < 12 || year > 9999)
        throw std::out_of_range("DateTime: result out of range");
    const int day = std::min(parts.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + _ticks % TimeSpan::TicksPerDay, _kind);
}

DateTime DateTime::AddYears(int years) const
{
    if (years < -10000 || years > 10000)
        throw std::out_of_range("DateTime: years out of range");
    // Inherits the day clamping: 2024-02-29 plus 1 year is 2025-02-28. The limit above matches the
    // one in AddMonths.
    return AddMonths(years * 12);
}

DateTime DateTime::operator-(TimeSpan span) const
{
    // The smallest 64-bit value has no positive counterpart, so negating it would overflow. No
    // result that far away is in range anyway.
    if (span.Ticks() == INT64_MIN)
        throw std::out_of_range("DateTime: result out of range");
    return AddTicks(-span.Ticks());
}

DateTime DateTime::ToUniversalTime() const
{
    if (_kind == DateTimeKind::Utc)
        return *this;
    const std::int64_t offset = LocalOffsetSecondsForLocal(_ticks) * TimeSpan::TicksPerSecond;
    // Without the clamp, 0001-01-01 00:00 in a zone east of UTC would give negative ticks and the
    // constructor would throw.
    return DateTime(ClampTicks(_ticks - offset), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const
{
    if (_kind == DateTimeKind::Local)
        return *this;
    // One lookup is enough here: the ticks are already taken as UTC, so the instant is known
    // exactly.
    const std::int64_t offset = LocalOffsetSecondsAt(UnixSecondsOf(_ticks)) * TimeSpan::TicksPerSecond;
    return DateTime(ClampTicks(_ticks + offset), DateTimeKind::Local);
}

TimeSpan DateTime::UtcOffset() const
{
    if (_kind == DateTimeKind::Utc)
        return TimeSpan::Zero();
    return TimeSpan(LocalOffsetSecondsForLocal(_ticks) * TimeSpan::TicksPerSecond);
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds)
{
    // Bounds in whole seconds, tested before the multiplication so that it cannot overflow.
    // MinTicks is a whole number of seconds from the epoch, and the upper bound is cut down, so
    // both bounds give valid ticks.
    constexpr std::int64_t min = (MinTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    constexpr std::int64_t max = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (seconds < min || seconds > max)
        throw std::out_of_range("DateTime: Unix seconds out of range");
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds)
{
    constexpr std::int64_t min = (MinTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t max = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (milliseconds < min || milliseconds > max)
        throw std::out_of_range("DateTime: Unix milliseconds out of range");
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixTimeSeconds() const
{
    return FloorDiv(ToUniversalTime()._ticks - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const
{
    return FloorDiv(ToUniversalTime()._ticks - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

std::int64_t DateTime::ToFileTimeUtc() const
{
    // Only a local time is converted. An unmarked one is taken as UTC here, whereas the Unix time
    // methods treat it as local.
    const std::int64_t ticks = (_kind == DateTimeKind::Local ? ToUniversalTime() : *this)._ticks;
    if (ticks < FileTimeEpochTicks)
        throw std::out_of_range("DateTime: before the file time epoch");
    return ticks - FileTimeEpochTicks;
}

std::string DateTime::ToIso8601() const
{
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
    if (_kind == DateTimeKind::Utc) {
        text += 'Z';
    } else if (_kind == DateTimeKind::Local) {
        const std::int64_t minutes = UtcOffset().Ticks() / TimeSpan::TicksPerMinute;
        // The sign is written apart from the digits, because / and % on a negative number would
        // both give negative parts. An offset of -210 minutes becomes magnitude 210 and prints as
        // "-03:30".
        const std::int64_t magnitude = minutes < 0 ? -minutes : minutes;
        text += minutes < 0 ? '-' : '+';
        AppendNumber(text, magnitude / 60, 2);
        text += ':';
        AppendNumber(text, magnitude % 60, 2);
    }
    return text;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text)
{
    std::size_t pos = 0;
    auto year = ReadFixed(text, pos, 4);
    if (!year || !Expect(text, pos, '-'))
        return std::nullopt;
    auto month = ReadFixed(text, pos, 2);
    if (!month || !Expect(text, pos, '-'))
        return std::nullopt;
    auto day = ReadFixed(text, pos, 2);
    if (!day || !Expect(text, pos, 'T'))
        return std::nullopt;
    auto hour = ReadFixed(text, pos, 2);
    if (!hour || !Expect(text, pos, ':'))
        return std::nullopt;
    auto minute = ReadFixed(text, pos, 2);
    if (!minute || !Expect(text, pos, ':'))
        return std::nullopt;
    auto second = ReadFixed(text, pos, 2);
    if (!second)
        return std::nullopt;

    // The fraction is gathered as ticks: up to seven digits, filled up with zeros, so ".5" becomes
    // 5000000. An eighth digit is refused rather than dropped.
    std::int64_t fraction = 0;
    if (Expect(text, pos, '.')) {
        int digits = 0;
        while (pos < text.size() && IsDigit(text[pos]) && digits < 7) {
            fraction = fraction * 10 + (text[pos++] - '0');
            ++digits;
        }
        if (digits == 0 || (pos < text.size() && IsDigit(text[pos])))
            return std::nullopt;
        for (; digits < 7; ++digits)
            fraction *= 10;
    }

    // Stays empty when the text has neither Z nor an offset, which is how the end of the method
    // tells an unmarked time from UTC.
    std::optional<std::int64_t> offsetMinutes;
    if (Expect(text, pos, 'Z')) {
        offsetMinutes = 0;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const bool negative = text[pos++] == '-';
        auto offsetHours = ReadFixed(text, pos, 2);
        if (!offsetHours || !Expect(text, pos, ':'))
            return std::nullopt;
        auto offsetMins = ReadFixed(text, pos, 2);
        // Offsets reach at most 14 hours either way. "+05:30" gives 330 minutes.
        if (!offsetMins || *offsetMins > 59 || *offsetHours * 60 + *offsetMins > 14 * 60)
            return std::nullopt;
        offsetMinutes = (negative ? -1 : 1) * (*offsetHours * 60 + *offsetMins);
    }
    if (pos != text.size())
        return std::nullopt;

    std::int64_t ticks = 0;
    // The fields have only been checked for being digits so far. The constructor refuses dates
    // such as February 30, and its exception becomes an empty result.
    try {
        ticks = DateTime(*year, *month, *day, *hour, *minute, *second).Ticks() + fraction;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
    if (!offsetMinutes)
        return DateTime(ticks, DateTimeKind::Unspecified);
    // The written time is UTC plus the offset, so 12:00+01:00 is 11:00 UTC. The range is tested
    // before construction so that bad text gives an empty result, not an exception.
    const std::int64_t utc = ticks - *offsetMinutes * TimeSpan::TicksPerMinute;
    if (utc < MinTicks || utc > MaxTicks)
        return std::nullopt;
    return DateTime(utc, DateTimeKind::Utc);
}

// Walks the pattern in runs of one repeated character. `run` is both the specifier's width and the
// number of characters consumed, so the quote, escape and '%' cases set it anew before i moves on.
std::string DateTime::ToString(std::string_view format) const
{
    const DateParts date = SplitDate(_ticks);
    std::string text;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        auto numeric = [&](std::int64_t value) {
            // Three or more letters would ask for names such as "MMM", which are not supported.
            if (run > 2)
                throw std::invalid_argument("DateTime: unsupported format pattern");
            AppendNumber(text, value, static_cast<int>(run));
        };
        switch (c) {
        case 'y':
            // One or two letters print the year within its century (2026 gives "26"); longer runs
            // print the whole year, padded to the run.
            AppendNumber(text, run <= 2 ? date.year % 100 : date.year, static_cast<int>(run));
            break;
        case 'M': numeric(date.month); break;
        case 'd': numeric(date.day); break;
        case 'H': numeric(Hour()); break;
        case 'm': numeric(Minute()); break;
        case 's': numeric(Second()); break;
        case 'f': {
            if (run > 7)
                throw std::invalid_argument("DateTime: unsupported format pattern");
            // Starts from all seven digits and drops those not asked for without rounding: 1234567
            // ticks with "fff" print "123".
            std::int64_t fraction = _ticks % TimeSpan::TicksPerSecond;
            for (std::size_t drop = run; drop < 7; ++drop)
                fraction /= 10;
            AppendNumber(text, fraction, static_cast<int>(run));
            break;
        }
        case 'h':
        case 't':
        case 'z':
        case 'K':
        case 'g':
        case 'F':
            throw std::invalid_argument("DateTime: unsupported format pattern");
        case '\'':
        case '"': {
            // Searches from the opening quote, whatever run was counted, so two quotes in a row
            // give an empty literal.
            const std::size_t end = format.find(c, i + 1);
            if (end == std::string_view::npos)
                throw std::invalid_argument("DateTime: unterminated quote in format");
            text.append(format.substr(i + 1, end - i - 1));
            run = end - i + 1;
            break;
        }
        case '\\':
            if (i + 1 >= format.size())
                throw std::invalid_argument("DateTime: format ends with an escape");
            text += format[i + 1];
            run = 2;
            break;
        case '%':
            run = 1; // marks a lone specifier: "%d"
            break;
        default:
            text.append(run, c);
            break;
        }
        i += run;
    }
    return text;
}

} // namespace Engine
