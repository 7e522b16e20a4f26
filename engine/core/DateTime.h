#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace Engine {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A moment as 100 ns ticks since 0001-01-01 00:00 (proleptic Gregorian calendar), with a kind
// telling whether it is UTC, local wall-clock time or unmarked. The saves store the ticks.
// Comparison and equality look at the ticks only, never the kind. Anything that would leave
// 0001-01-01 .. 9999-12-31 throws std::out_of_range.
// The current time is not here: the runtime's clock (Engine::Time) hands it out.
class DateTime final {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000; // 1970-01-01
    static constexpr std::int64_t FileTimeEpochTicks = 504'911'232'000'000'000; // 1601-01-01

    DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value._ticks, kind); }

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    Engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const; // midnight of the same day, same kind
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    DateTime AddTicks(std::int64_t ticks) const;
    // Fractions are kept to the tick.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is clamped to the last day of the resulting month (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }

    // Conversions through the process time zone (TZ). An unmarked time counts as local when
    // going to UTC and as UTC when going to local. Results that would leave the range are
    // clamped to it.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    // The local time's offset from UTC at this moment (zero for a UTC time).
    TimeSpan UtcOffset() const;

    // Unix time of the moment (an unmarked time counts as local), rounded toward the past.
    static DateTime FromUnixTimeSeconds(std::int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;
    // 100 ns intervals since 1601-01-01 UTC; throws std::out_of_range before that.
    std::int64_t ToFileTimeUtc() const;

    // "2026-12-26T06:07:10.1234567Z" for UTC, "...+01:00" for local, no suffix when unmarked.
    std::string ToIso8601() const;
    // "yyyy-MM-ddTHH:mm:ss[.f{1,7}][Z|+hh:mm|-hh:mm]". With Z or an offset the result is the
    // UTC moment; without, an unmarked time. Nothing when the text is not in that form.
    static std::optional<DateTime> ParseIso8601(std::string_view text);

    // Custom pattern with the specifiers yyyy, MM, M, dd, d, HH, H, mm, m, ss, s and f..fffffff;
    // text in quotes or after a backslash is copied, every other character too ("-", ":", "T",
    // "Z", "_"). Other pattern letters throw std::invalid_argument rather than print wrongly.
    std::string ToString(std::string_view format) const;

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace Engine
