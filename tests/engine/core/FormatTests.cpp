/*
 * Tests Format, which fills {index,width:format} items in a text, and FormatNumber, which prints
 * one double by a standard letter format or a custom digit pattern. Malformed items and formats
 * that don't suit the argument throw std::invalid_argument. The number table fixes the rounding
 * rules, and the last test makes sure that floats and 64-bit integers keep their own precision on
 * the way through Format.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/TimeSpan.h"

using Engine::Format;
using Engine::FormatNumber;

TEST(Format, CompositeItemsIndicesEscapesAndAlignment)
{
    EXPECT_EQ(Format("SLOT_{0}", -2), "SLOT_-2");
    EXPECT_EQ(Format("{0}_{1}", "a", std::string("b")), "a_b");
    EXPECT_EQ(Format("{1}{0}{1}", 1, 2), "212");
    // Doubled braces print as one, so in {{{0}}} the outer pairs are text and the inner pair is
    // the item.
    EXPECT_EQ(Format("{{{0}}} {{}}", 7), "{7} {}");
    // A positive width pads on the left, a negative one on the right.
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
    EXPECT_EQ(Format("[{0,6:F2}]", 1.5), "[  1.50]");
    EXPECT_EQ(Format("[{0,3}]", "ö"), "[  ö]"); // padding counts characters, not bytes
    EXPECT_EQ(Format("added={0} {1}", true, false), "added=True False");
    EXPECT_EQ(Format("{0}", std::string_view("view")), "view");
    // std::uint8_t prints as a number although C++ streams treat it as a character; char stays a
    // character.
    EXPECT_EQ(Format("{0}{1}", 'x', std::uint8_t{200}), "x200");
    EXPECT_EQ(Format("{0}", Engine::TimeSpan::FromSeconds(90)), "00:01:30");
    EXPECT_EQ(Format("no items"), "no items");
    EXPECT_EQ(Format("[{0}]", static_cast<const char*>(nullptr)), "[]");
}

TEST(Format, MalformedCompositeThrows)
{
    // Covers an index without an argument, unclosed and stray braces, a missing or non-numeric
    // index, an empty width and formats the value can't take.
    EXPECT_THROW(Format("{1}", 0), std::invalid_argument);
    EXPECT_THROW(Format("{0}"), std::invalid_argument);
    EXPECT_THROW(Format("{0", 0), std::invalid_argument);
    EXPECT_THROW(Format("0}", 0), std::invalid_argument);
    EXPECT_THROW(Format("{}", 0), std::invalid_argument);
    EXPECT_THROW(Format("{a}", 0), std::invalid_argument);
    EXPECT_THROW(Format("{0,}", 0), std::invalid_argument);
    EXPECT_THROW(Format("{0:D2}", 1.5), std::invalid_argument); // D is for integers
    EXPECT_THROW(Format("{0:Q}", 1), std::invalid_argument);
}

TEST(Format, NumberFormatsTable)
{
    // Rounding goes by decimal digits: 1.005 is stored slightly below its written value, yet F2
    // gives 1.01. A result that rounds to zero loses its minus sign. In custom patterns 0 forces a
    // digit and # shows one only if needed; a comma right before the point divides by 1000, so
    // 1500 becomes 1.5, and % multiplies by 100. Semicolons separate the patterns for positive,
    // negative and zero values.
    const struct {
        double value;
        const char* format;
        const char* expected;
    } cases[] = {
        // default: 15 significant digits
        {0.1 + 0.2, "", "0.3"},
        {1.0 / 3.0, "", "0.333333333333333"},
        {123456789.0, "", "123456789"},
        {1e15, "", "1E+15"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {-0.0, "", "0"},
        {-2.5, "", "-2.5"},
        // standard
        {1234.5, "N0", "1,235"},
        {1234.5, "N2", "1,234.50"},
        {-1234567.891, "N2", "-1,234,567.89"},
        {0.5, "N0", "1"},
        {2.5, "F0", "3"},
        {0.125, "F2", "0.13"},
        {1.005, "F2", "1.01"},
        {12.345, "F1", "12.3"},
        {-0.001, "F2", "0.00"},
        {3.0, "F", "3.00"},
        {1234.5, "G", "1234.5"},
        {1234.5, "G2", "1.2E+03"},
        // custom
        {1.0, "0.#", "1"},
        {1.5, "0.#", "1.5"},
        {1.24, "0.#", "1.2"},
        {1.25, "0.#", "1.3"},
        {0.0, "0.##", "0"},
        {2.0 / 3.0, "0.##", "0.67"},
        {1.5, "0.00", "1.50"},
        {12.3456, "0.000", "12.346"},
        {5.1234, "00.000", "05.123"},
        {-3.5, "00.000", "-03.500"},
        {1234.0, "#,0", "1,234"},
        {1234567.891, "#,##0.##", "1,234,567.89"},
        {0.5, "#,##0.##", "0.5"},
        {999.999, "#,##0.##", "1,000"},
        {7.0, "00", "07"},
        {123.0, "00", "123"},
        {1500.0, "0,.0", "1.5"},
        {0.256, "0%", "26%"},
        {-0.4, "0", "0"},
        {2.0, "x0 'km'", "x2 km"},
        {-5.0, "0;(0)", "(5)"},
        {0.0, "0;(0);zero", "zero"},
        // not numbers
        {NAN, "F2", "NaN"},
        {INFINITY, "", "Infinity"},
        {-INFINITY, "0.#", "-Infinity"},
    };
    // The pattern is printed with a failure because many rows share a value and differ only in
    // format.
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " with \"" << c.format << '"';
}

TEST(Format, ArgumentKindsKeepTheirPrecision)
{
    EXPECT_EQ(Format("{0}", 0.1f), "0.1"); // a float shows 7 digits, not its double expansion
    EXPECT_EQ(Format("{0}", 1.1f), "1.1");
    EXPECT_EQ(Format("x{0:0.#}", 1.24f), "x1.2");
    // Eight digits are one more than a float shows, so the value is rounded and moves to exponent
    // form.
    EXPECT_EQ(Format("{0}", 16777216.0f), "1.677722E+07");
    // Negating INT64_MIN would overflow, and UINT64_MAX has no exact double, so integers can't be
    // printed by either of those shortcuts.
    EXPECT_EQ(Format("{0}", INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(Format("{0}", UINT64_MAX), "18446744073709551615");
    EXPECT_EQ(Format("{0:N0}", 1234567), "1,234,567");
    EXPECT_EQ(Format("{0:0.00}", 5), "5.00");
    // The width of D counts digits only; the minus sign comes on top, so -42 with D5 is -00042.
    EXPECT_EQ(Format("{0:D5}|{1:D2}|{2:D}", -42, 7, 0), "-00042|07|0");
    EXPECT_EQ(Format("{0:#,##0.##}", 1000000), "1,000,000");
    EXPECT_EQ(Format("Gear: {0}>{1}\tRPM: {2:F0}/{3:F0}\tTime: {4:F2}s", 1, 2, 4499.6f, 7000.0f, 3.14159f),
              "Gear: 1>2\tRPM: 4500/7000\tTime: 3.14s");
}
