/*
 * Checks a signed time span counted in ticks of 100 nanoseconds. The tests cover splitting it into
 * components and totals, building it from doubles, arithmetic at the limits and a fixed text form.
 * Results outside the range raise an exception, while text that does not fit the form gives an
 * empty optional.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/TimeSpan.h"

using Engine::TimeSpan;

TEST(TimeSpan, ComponentsCarryTheSignAndTotalsAreFractional)
{
    const TimeSpan span(1, 2, 3, 4, 5);
    // One day is 864,000,000,000 ticks, 2 h 72,000,000,000, 3 min 1,800,000,000, 4 s 40,000,000
    // and 5 ms 50,000, which add up to this.
    EXPECT_EQ(span.Ticks(), 937'840'050'000);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    EXPECT_EQ((-span).Hours(), -2);
    EXPECT_EQ((-span).Milliseconds(), -5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromTicks(15'000).TotalMilliseconds(), 1.5);
}

TEST(TimeSpan, FromDoubleKeepsTicksAndRefusesWhatDoesNotFit)
{
    EXPECT_EQ(TimeSpan::FromSeconds(1.23456789).Ticks(), 12'345'678); // truncated to the tick
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.5).Ticks(), 5'000);
    EXPECT_EQ(TimeSpan::FromDays(-0.5).Ticks(), -TimeSpan::TicksPerDay / 2);
    // Not-a-number is a bad argument, while infinity counts as a value too large to hold, so the
    // exception types differ.
    EXPECT_THROW(TimeSpan::FromDays(NAN), std::invalid_argument);
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(-INFINITY), std::overflow_error);
}

TEST(TimeSpan, ArithmeticOverflowThrowsInsteadOfWrapping)
{
    EXPECT_EQ(TimeSpan::FromSeconds(2) - TimeSpan::FromSeconds(3), TimeSpan::FromSeconds(-1));
    EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan::Zero());
    EXPECT_EQ(TimeSpan::FromSeconds(-3).Duration(), TimeSpan::FromSeconds(3));
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan::FromTicks(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan::FromTicks(1), std::overflow_error);
    // The minimum is one tick further from zero than the maximum, so its negation has no
    // representation.
    EXPECT_THROW(-TimeSpan::MinValue(), std::overflow_error);
}

TEST(TimeSpan, ConstantFormatRoundTrips)
{
    // Days appear when they are not zero, and a fraction always has seven digits: 5 ms is 50,000
    // ticks, hence .0050000. The minimum needs care when parsing, since its digits without the
    // sign exceed the maximum.
    const struct {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan::FromSeconds(1.5), "00:00:01.5000000"},
        {TimeSpan::FromTicks(1), "00:00:00.0000001"},
        {TimeSpan(0, 23, 59, 59), "23:59:59"},
        {-TimeSpan(1, 2, 3, 4, 5), "-1.02:03:04.0050000"},
        {TimeSpan::FromDays(400), "400.00:00:00"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.span.ToString(), c.text);
        EXPECT_EQ(TimeSpan::TryParse(c.text), c.span) << c.text;
    }
    // Parsing accepts a shorter fraction than formatting writes; .5 means 5,000,000 ticks.
    EXPECT_EQ(TimeSpan::TryParse("00:00:01.5"), TimeSpan::FromSeconds(1.5));
}

TEST(TimeSpan, TryParseRefusesOtherForms)
{
    // Covers missing parts, fields past their limit such as hour 24, eight fraction digits, outer
    // spaces, a plus sign and a day count beyond the range.
    for (const char* text : {"", "-", "abc", "1:2", "12:00", "24:00:00", "00:60:00", "00:00:60",
                             "00:00:00.12345678", "00:00:00.", "1.", "1.24:00:00", " 00:00:00",
                             "00:00:00 ", "99999999.00:00:00", "+00:00:01"}) {
        EXPECT_FALSE(TimeSpan::TryParse(text).has_value()) << text;
    }
}
