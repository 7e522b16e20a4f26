/*
 * Tests DateTime, a count of 100-nanosecond ticks from the start of year 1 plus a kind that marks
 * it as UTC, local or unspecified. The tests go from calendar fields to ticks and back, then
 * through arithmetic, zone conversion, Unix and file times, and text. Equality looks at ticks
 * alone, so the kind is checked separately wherever it matters. Tests that depend on a time zone
 * set it for the whole process through ScopedTimeZone, so no other thread may use the environment
 * meanwhile.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/DateTime.h"

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

namespace {

// Runs a test in a fixed process time zone (POSIX rules need no zone files).
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz)
    {
        // Copied into a string because the pointer from getenv may not survive the setenv below.
        // If TZ was unset, _old stays without a value, which the destructor needs to know.
        if (const char* old = std::getenv("TZ"))
            _old = old;
        setenv("TZ", tz, 1);
        // The C library keeps the zone rules it has already read; tzset makes it take up the new
        // TZ.
        tzset();
    }
    ~ScopedTimeZone()
    {
        // An unset TZ is removed again, since setting it to an empty text wouldn't be the same
        // state.
        if (_old)
            setenv("TZ", _old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _old;
};

} // namespace

TEST(DateTime, KnownDatesHaveKnownTicks)
{
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(1601, 1, 1).Ticks(), DateTime::FileTimeEpochTicks);
    // A millisecond is 10,000 ticks, so 9,999 more follow the first tick of the last one.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::MaxTicks - 9'999);
    EXPECT_EQ(DateTime().Ticks(), DateTime::MinValue().Ticks());

    const DateTime t(2026, 12, 26, 6, 7, 10, 123, DateTimeKind::Utc);
    EXPECT_EQ(t.Year(), 2026);
    EXPECT_EQ(t.Month(), 12);
    EXPECT_EQ(t.Day(), 26);
    EXPECT_EQ(t.Hour(), 6);
    EXPECT_EQ(t.Minute(), 7);
    EXPECT_EQ(t.Second(), 10);
    EXPECT_EQ(t.Millisecond(), 123);
    EXPECT_EQ(t.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(t.DayOfWeek(), Engine::DayOfWeek::Saturday);
    // In a common year 334 days come before December, and 334 + 26 = 360.
    EXPECT_EQ(t.DayOfYear(), 360);
    EXPECT_EQ(t.Date(), DateTime(2026, 12, 26));
    EXPECT_EQ(t.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 6, 7, 10, 123));
    EXPECT_EQ(DateTime(2000, 1, 1).DayOfWeek(), Engine::DayOfWeek::Saturday);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
}

TEST(DateTime, EveryDayOfFourCenturiesRoundTripsThroughTheCalendar)
{
    // 1600..2400 covers both kinds of century year and a whole 400-year cycle.
    const std::int64_t first = DateTime(1599, 12, 31).Ticks() / TimeSpan::TicksPerDay;
    const std::int64_t last = DateTime(2401, 1, 1).Ticks() / TimeSpan::TicksPerDay;
    // The loop starts on 31 December 1599, so 30 lets the first day pass as 30 + 1.
    int previousDay = 30;
    for (std::int64_t n = first; n <= last; ++n) {
        const DateTime d(n * TimeSpan::TicksPerDay);
        // Three checks for each day: its fields rebuild the same ticks, the day number rises by
        // one or restarts at 1, and DaysInMonth agrees with where it restarts.
        ASSERT_EQ(DateTime(d.Year(), d.Month(), d.Day()).Ticks(), d.Ticks()) << n;
        ASSERT_TRUE(d.Day() == previousDay + 1 || d.Day() == 1) << n;
        ASSERT_EQ(d.Day() == DateTime::DaysInMonth(d.Year(), d.Month()), d.AddDays(1).Day() == 1) << n;
        previousDay = d.Day();
    }
}

TEST(DateTime, LeapYearsFollowTheGregorianRules)
{
    EXPECT_NO_THROW(DateTime(2000, 2, 29));
    EXPECT_NO_THROW(DateTime(2024, 2, 29));
    // 1900 divides by 100 but not by 400, so it has no 29 February, while 2000 does.
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    // The same rule seen through subtraction: in 2100 the two dates are neighbours, in 2400 the
    // 29th lies between them.
    EXPECT_EQ(DateTime(2100, 3, 1) - DateTime(2100, 2, 28), TimeSpan::FromDays(1));
    EXPECT_EQ(DateTime(2400, 3, 1) - DateTime(2400, 2, 28), TimeSpan::FromDays(2));
}

TEST(DateTime, InvalidValuesThrow)
{
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 4, 31), std::out_of_range);
    // Hour 24 isn't taken as the next midnight, and milliseconds end at 999.
    EXPECT_THROW(DateTime(2026, 1, 1, 24), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
    // The range holds for results as well as for constructor arguments: a step past either end
    // throws and doesn't wrap round.
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddDays(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue() - TimeSpan::FromTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddYears(1), std::out_of_range);
    // Converting NaN or a huge double to an integer is undefined behaviour in C++, so such amounts
    // have to be refused before they become ticks.
    EXPECT_THROW(DateTime().AddSeconds(NAN), std::out_of_range);
    EXPECT_THROW(DateTime().AddDays(1e300), std::out_of_range);
}

TEST(DateTime, AddingKeepsTheKindAndClampsMonthEnds)
{
    const DateTime t(2024, 1, 31, 12, 0, 0, 0, DateTimeKind::Local);
    // There is no 31 February, so the day drops to the last of the month: the 29th in 2024, the
    // 28th in 2023.
    EXPECT_EQ(t.AddMonths(1), DateTime(2024, 2, 29, 12, 0, 0));
    EXPECT_EQ(t.AddMonths(1).Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime(2023, 1, 31).AddMonths(1), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // Twelve months back is January 2023, and the thirteenth crosses into December 2022.
    EXPECT_EQ(DateTime(2024, 1, 15).AddMonths(-13), DateTime(2022, 12, 15));
    EXPECT_EQ(t.AddSeconds(1.5) - t, TimeSpan::FromTicks(15'000'000));
    EXPECT_EQ(t.AddHours(-0.25) - t, TimeSpan::FromMinutes(-15));
    EXPECT_EQ(t.AddMilliseconds(0.5) - t, TimeSpan::FromTicks(5'000));
    // About 8.6e17 ticks, far above 2^53, where a double stops holding every whole number, yet the
    // sum must be right to the tick.
    EXPECT_EQ(t.AddDays(1e6 + 0.5) - t, TimeSpan::FromTicks(1'000'000 * TimeSpan::TicksPerDay + TimeSpan::TicksPerDay / 2));
    EXPECT_EQ((t + TimeSpan::FromDays(1)).Kind(), DateTimeKind::Local);
}

TEST(DateTime, ComparesTicksOnly)
{
    const DateTime utc(630'822'816'000'000'000, DateTimeKind::Utc);
    const DateTime local(630'822'816'000'000'000, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_LT(utc, local.AddTicks(1));
    // SpecifyKind only changes the label and moves no hours, unlike ToLocalTime and
    // ToUniversalTime.
    EXPECT_EQ(DateTime::SpecifyKind(local, DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::SpecifyKind(local, DateTimeKind::Utc).Ticks(), local.Ticks());
}

TEST(DateTime, ConvertsThroughTheProcessTimeZone)
{
    // US Eastern rules: five hours behind UTC, and four from the second Sunday in March to the
    // first Sunday in November. POSIX counts offsets westward, so the 5 has no minus sign.
    const ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
    const DateTime winterUtc(2026, 1, 15, 12, 0, 0, 0, DateTimeKind::Utc);
    const DateTime summerUtc(2026, 7, 15, 12, 0, 0, 0, DateTimeKind::Utc);

    // Winter time gives 12 - 5 = 7 o'clock; the summer date below gives 12 - 4 = 8.
    EXPECT_EQ(winterUtc.ToLocalTime(), DateTime(2026, 1, 15, 7, 0, 0));
    EXPECT_EQ(winterUtc.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(summerUtc.ToLocalTime(), DateTime(2026, 7, 15, 8, 0, 0));
    EXPECT_EQ(summerUtc.ToLocalTime().ToUniversalTime(), summerUtc);
    EXPECT_EQ(summerUtc.ToLocalTime().ToUniversalTime().Kind(), DateTimeKind::Utc);
    // A value already marked UTC comes back unchanged.
    EXPECT_EQ(winterUtc.ToUniversalTime(), winterUtc);

    // Unmarked: local when going to UTC, UTC when going to local.
    const DateTime unmarked(2026, 1, 15, 12, 0, 0);
    // Read as local winter time, noon is 12 + 5 = 17 o'clock UTC.
    EXPECT_EQ(unmarked.ToUniversalTime(), DateTime(2026, 1, 15, 17, 0, 0));
    EXPECT_EQ(unmarked.ToLocalTime(), DateTime(2026, 1, 15, 7, 0, 0));
    EXPECT_EQ(DateTime(2026, 7, 15, 8, 0, 0, 0, DateTimeKind::Local).UtcOffset(), TimeSpan::FromHours(-4));

    // The ends of the range clamp instead of throwing.
    EXPECT_EQ(DateTime::MinValue().ToLocalTime(), DateTime::MinValue());
    // MaxValue is unmarked and so read as local; the exact answer would lie five hours beyond the
    // range.
    EXPECT_EQ(DateTime::MaxValue().ToUniversalTime(), DateTime::MaxValue());
}

TEST(DateTime, UnixAndFileTimes)
{
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1'767'225'600'500), DateTime(2026, 1, 1, 0, 0, 0, 500));
    // Half a second before the epoch. Plain integer division of -500 by 1000 would give 0, so
    // whole seconds have to be rounded down to -1.
    const DateTime justBefore = DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).AddMilliseconds(-500);
    EXPECT_EQ(justBefore.ToUnixTimeSeconds(), -1); // toward the past
    EXPECT_EQ(justBefore.ToUnixTimeMilliseconds(), -500);
    EXPECT_EQ(DateTime(2026, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).ToUnixTimeSeconds(), 1'767'225'600);
    // Turning this many seconds into ticks would overflow 64 bits, so the range has to be checked
    // before multiplying.
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(INT64_MAX), std::out_of_range);
    // File times count ticks from the start of 1601, so one second later equals TicksPerSecond,
    // and a moment in 1600 has no file time.
    EXPECT_EQ(DateTime(1601, 1, 1, 0, 0, 1, 0, DateTimeKind::Utc).ToFileTimeUtc(), TimeSpan::TicksPerSecond);
    EXPECT_THROW(DateTime(1600, 12, 31, 0, 0, 0, 0, DateTimeKind::Utc).ToFileTimeUtc(), std::out_of_range);
}

TEST(DateTime, Iso8601TextCarriesTheKind)
{
    const DateTime t = DateTime(2026, 12, 26, 6, 7, 10, 0, DateTimeKind::Utc).AddTicks(1'234'567);
    // Seven decimals are enough for single ticks: 1,234,567 of the 10,000,000 in a second print as
    // .1234567.
    EXPECT_EQ(t.ToIso8601(), "2026-12-26T06:07:10.1234567Z");
    EXPECT_EQ(DateTime::SpecifyKind(t, DateTimeKind::Unspecified).ToIso8601(), "2026-12-26T06:07:10.1234567");
    {
        // The POSIX minus means ahead of UTC, so 06:07 becomes 11:37 and the ISO suffix shows the
        // opposite sign, +05:30.
        const ScopedTimeZone zone("IST-05:30");
        EXPECT_EQ(t.ToLocalTime().ToIso8601(), "2026-12-26T11:37:10.1234567+05:30");
    }
    {
        const ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
        EXPECT_EQ(t.ToLocalTime().ToIso8601(), "2026-12-26T01:07:10.1234567-05:00");
    }
}

TEST(DateTime, ParseIso8601ReadsOffsetsAsUtcMoments)
{
    // An offset is subtracted to reach UTC: 06:07:10.5+02:00 is 04:07:10.5, and 00:30+01:00 on 1
    // January is 23:30 on 31 December. Text without Z or an offset keeps its fields and is
    // Unspecified. The kind has its own column because comparing with expected ignores it.
    const struct {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
    } cases[] = {
        {"2026-12-26T06:07:10Z", DateTime(2026, 12, 26, 6, 7, 10), DateTimeKind::Utc},
        {"2026-12-26T06:07:10.1234567Z", DateTime(2026, 12, 26, 6, 7, 10).AddTicks(1'234'567), DateTimeKind::Utc},
        {"2026-12-26T06:07:10.5+02:00", DateTime(2026, 12, 26, 4, 7, 10, 500), DateTimeKind::Utc},
        {"2026-12-26T06:07:10-03:30", DateTime(2026, 12, 26, 9, 37, 10), DateTimeKind::Utc},
        {"2026-01-01T00:30:00+01:00", DateTime(2025, 12, 31, 23, 30, 0), DateTimeKind::Utc},
        {"2026-12-26T06:07:10", DateTime(2026, 12, 26, 6, 7, 10), DateTimeKind::Unspecified},
        {"2026-12-26T06:07:10.12", DateTime(2026, 12, 26, 6, 7, 10, 120), DateTimeKind::Unspecified},
    };
    for (const auto& c : cases) {
        const auto parsed = DateTime::ParseIso8601(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
        EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
    }
    // Seven ticks fill only the last decimal, so the round trip fails if any digit is dropped.
    const DateTime utc = DateTime(2026, 12, 26, 6, 7, 10, 0, DateTimeKind::Utc).AddTicks(7);
    EXPECT_EQ(DateTime::ParseIso8601(utc.ToIso8601()), utc);
}

TEST(DateTime, ParseIso8601RefusesOtherText)
{
    // Near misses, such as a missing time, an eighth decimal, an offset without its colon or
    // trailing text. The last two are well formed, but their UTC moments fall before year 1 and
    // after year 9999.
    for (const char* text :
         {"", "2026-12-26", "2026-12-26 06:07:10Z", "2026-13-01T00:00:00Z", "2026-02-30T00:00:00Z",
          "2026-12-26T24:00:00Z", "2026-12-26T06:60:10Z", "2026-12-26T06:07:60Z", "2026-12-26T06:07:10.Z",
          "2026-12-26T06:07:10.12345678Z", "2026-12-26T06:07:10+2:00", "2026-12-26T06:07:10+0200",
          "2026-12-26T06:07:10+15:00", "2026-12-26T06:07:10Zjunk", "26-12-26T06:07:10Z",
          "0001-01-01T00:00:00+01:00", "9999-12-31T23:59:59-01:00"}) {
        EXPECT_FALSE(DateTime::ParseIso8601(text).has_value()) << text;
    }
}

TEST(DateTime, CustomFormatPatterns)
{
    const DateTime t = DateTime(2026, 3, 5, 6, 7, 8, 0, DateTimeKind::Utc).AddTicks(1'234'567);
    EXPECT_EQ(t.ToString("yyyyMMdd_HHmmss"), "20260305_060708");
    EXPECT_EQ(t.ToString("yyyy-MM-ddTHH:mm:ssZ"), "2026-03-05T06:07:08Z");
    // A single letter prints without a leading zero, so March is 3 here and 03 with MM.
    EXPECT_EQ(t.ToString("d/M/yy H:m:s.fff"), "5/3/26 6:7:8.123");
    // Quoted text and the character after a backslash are copied as they stand, so this y and d
    // aren't read as date fields.
    EXPECT_EQ(t.ToString("'y' \\d yyyy"), "y d 2026");
    // Letters outside the supported set throw and aren't copied into the output.
    EXPECT_THROW(t.ToString("hh:mm tt"), std::invalid_argument);
    EXPECT_THROW(t.ToString("MMMM"), std::invalid_argument);
}
