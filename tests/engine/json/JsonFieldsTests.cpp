/*
 * Fixes how JsonFields maps C++ values to JSON members and back. Put appends a member in its wire
 * form; Get fills a variable by name and throws JsonParseError when the value has the wrong type,
 * form or range. Absent members and explicit nulls are treated differently, and callers with
 * default values depend on that.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonFields.h"

using Engine::JsonFields;
using Engine::JsonParseError;
using Json = nlohmann::ordered_json;

TEST(JsonFields, WritesMembersInOrderWithTheirValueForms)
{
    Json j = Json::object();
    // 2^63 is one more than a signed 64-bit number can hold, so it shows that the value is written
    // as unsigned. The key "z" before "a" shows that members keep their insertion order.
    JsonFields::Put(j, "z", std::uint64_t{1} << 63);
    JsonFields::Put(j, "a", std::optional<std::string>{});
    JsonFields::Put(j, "bytes", std::optional<std::vector<std::uint8_t>>{{1, 2, 3, 4}});
    // Empty bytes become "", while the empty optional above becomes null, so a reader can tell
    // them apart.
    JsonFields::Put(j, "empty", std::optional<std::vector<std::uint8_t>>{std::vector<std::uint8_t>{}});
    JsonFields::Put(j, "ids", std::optional<std::vector<std::uint64_t>>{{1, 2}});
    JsonFields::Put(j, "span", std::optional<Engine::TimeSpan>{Engine::TimeSpan(1, 2, 3, 4)});
    // The day part is written when there is one, as in "1.02:03:04"; five minutes give plain
    // "00:05:00".
    JsonFields::Put(j, "short", std::optional<Engine::TimeSpan>{Engine::TimeSpan(0, 0, 5, 0)});
    JsonFields::Put(j, "at", Engine::DateTime(2026, 12, 26, 6, 7, 8, 0, Engine::DateTimeKind::Utc));
    EXPECT_EQ(j.dump(), R"({"z":9223372036854775808,"a":null,"bytes":"AQIDBA==","empty":"","ids":[1,2],)"
                        R"("span":"1.02:03:04","short":"00:05:00","at":"2026-12-26T06:07:08.0000000Z"})");
}

TEST(JsonFields, ReadsFullRangeUnsignedAndRefusesNegativeOrFractionalNumbers)
{
    std::uint64_t value = 0;
    JsonFields::Get(Json::parse(R"({"n":18446744073709551615})"), "n", value);
    EXPECT_EQ(value, UINT64_MAX);
    // 1e3 is a whole number in value, but the parser holds it as floating point, so it is refused.
    // The last entry is UINT64_MAX + 1.
    for (const char* bad : {R"({"n":-1})", R"({"n":1.5})", R"({"n":1e3})", R"({"n":"7"})", R"({"n":null})",
                            R"({"n":18446744073709551616})"})
        EXPECT_THROW(JsonFields::Get(Json::parse(bad), "n", value), JsonParseError) << bad;

    std::int64_t signedValue = 0;
    JsonFields::Get(Json::parse(R"({"n":-9223372036854775808})"), "n", signedValue);
    EXPECT_EQ(signedValue, INT64_MIN);
    EXPECT_THROW(JsonFields::Get(Json::parse(R"({"n":9223372036854775808})"), "n", signedValue), JsonParseError);
}

TEST(JsonFields, MissingMembersKeepDefaultsAndNullsReadAsAbsent)
{
    Json j = Json::parse(R"({"s":null,"b":null,"t":null,"unknown":1})");
    // The variables start with values other than their defaults, so both a reset and an untouched
    // value can be seen.
    std::string s = "keep";
    std::uint64_t n = 5;
    std::optional<std::vector<std::uint8_t>> bytes{{1}};
    std::optional<Engine::DateTime> moment = Engine::DateTime(1);
    JsonFields::Get(j, "s", s);
    JsonFields::Get(j, "missing", n);
    JsonFields::Get(j, "b", bytes);
    JsonFields::Get(j, "t", moment);
    EXPECT_EQ(s, "");
    EXPECT_EQ(n, 5u);
    EXPECT_FALSE(bytes);
    EXPECT_FALSE(moment);
}

TEST(JsonFields, DateTimesNeedAnOffsetAndBytesNeedBase64)
{
    Engine::DateTime moment;
    // 08:00 at +02:00 is 06:00 UTC. Without an offset the text doesn't name one moment, so it is
    // refused below.
    JsonFields::Get(Json::parse(R"({"t":"2026-12-26T08:00:00+02:00"})"), "t", moment);
    EXPECT_EQ(moment, Engine::DateTime(2026, 12, 26, 6, 0, 0));
    EXPECT_THROW(JsonFields::Get(Json::parse(R"({"t":"2026-12-26T08:00:00"})"), "t", moment), JsonParseError);
    std::optional<std::vector<std::uint8_t>> bytes;
    EXPECT_THROW(JsonFields::Get(Json::parse(R"({"b":"@@"})"), "b", bytes), JsonParseError);
    std::optional<Engine::TimeSpan> span;
    JsonFields::Get(Json::parse(R"({"s":"7.00:00:00"})"), "s", span);
    EXPECT_EQ(span, Engine::TimeSpan(7, 0, 0, 0));
    EXPECT_THROW(JsonFields::Get(Json::parse(R"({"s":"soon"})"), "s", span), JsonParseError);
}
