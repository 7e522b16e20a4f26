/*
 * Checks how typed values are read from JSON content records and how a bad value is reported. A
 * reader carries its position, made of file, list and record, and puts it in front of each
 * message, so the tests compare the message text as well as the error type. The failure cases are
 * tables of a read and its expected message, run in one loop.
 */
#include <array>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "framework/Core/ContentReader.h"

using Korrin::Core::ContentError;
using Korrin::Core::ContentReader;
using Json = nlohmann::json;

namespace {
enum class Drive { Front, Rear };
// The order matters to the messages: the error for an unknown name lists the names as they stand
// here, "FWD, RWD".
constexpr std::array<ContentReader::Name<Drive>, 2> DriveNames{{{"FWD", Drive::Front}, {"RWD", Drive::Rear}}};
} // namespace

TEST(ContentReader, ReadsPresentValuesAndFallsBackOnAbsentOnes)
{
    const ContentReader r("Cars.json", "Cars", "3");
    // 1200.5 and 0.25 have exact float values, so the checks below can compare for equality
    // without a tolerance.
    const Json json = Json::parse(R"({"mass": 1200.5, "name": "Pico", "drive": "RWD", "chance": 0.25})");
    EXPECT_EQ(r.Finite(json, "mass", 0), 1200.5f);
    EXPECT_EQ(r.Finite(json, "missing", 7), 7);
    EXPECT_EQ(r.Required<std::string>(json, "name"), "Pico");
    EXPECT_EQ(r.Optional(json, "missing", std::string("x")), "x");
    EXPECT_EQ(r.Enum(json, "drive", DriveNames, Drive::Front), Drive::Rear);
    EXPECT_EQ(r.Enum(json, "missing", DriveNames, Drive::Front), Drive::Front);
    EXPECT_EQ(r.InRange(json, "chance", 0, 0, 1), 0.25f);
}

TEST(ContentReader, EveryFailureIsAContentErrorNamingFileListAndId)
{
    // Builds the position step by step and reaches the same "Cars, id 3" as the three-argument
    // constructor. A number given to Record is written as an id.
    const ContentReader r = ContentReader("Cars.json").List("Cars").Record(3);
    // 1e39 is a valid double but lies above the largest float, about 3.4e38, so it is finite in
    // the JSON and not finite once read as a float.
    const Json json = Json::parse(R"({"mass": "heavy", "big": 1e39, "drive": "4WD", "chance": 1.5, "list": [1]})");
    const struct {
        const char* name;
        std::function<void()> read;
        const char* message;
    } cases[] = {
        {"missing", [&] { r.Required<float>(json, "name"); }, "Content file Cars.json, Cars, id 3: name is missing."},
        {"wrong type", [&] { r.Finite(json, "mass", 0); }, "Content file Cars.json, Cars, id 3: mass has a value of the wrong type."},
        {"not finite", [&] { r.Finite(json, "big", 0); }, "Content file Cars.json, Cars, id 3: big is not a finite number."},
        {"out of range", [&] { r.InRange(json, "chance", 0, 0, 1); }, "Content file Cars.json, Cars, id 3: chance lies outside 0..1."},
        {"unknown name", [&] { r.Enum(json, "drive", DriveNames, Drive::Front); },
         "Content file Cars.json, Cars, id 3: drive '4WD' is not one of FWD, RWD."},
        {"library error", [&] { r.Guard([&] { return json.at("list").at(4).get<int>(); }); }, "Content file Cars.json, Cars, id 3: "},
    };
    for (const auto& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const ContentError& error) {
            // Compares only the start of the text. The library error ends in the JSON library's
            // own wording, so its case gives just the position that Guard puts in front.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << c.name << ": " << error.what();
        }
    }
    try {
        // A text given to Record is used as it stands, which suits a record that is known by its
        // place in the list and not by an id.
        ContentReader("Races.json").List("Races").Record("[2]").Fail("has no map");
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "Content file Races.json, Races [2]: has no map.");
    }
}

TEST(ContentReader, WholeNumberMembersRefuseFractionsAndValuesThatDoNotFit)
{
    const ContentReader r("Cars.json", "Upgrades", "3");
    // 4.0 counts as whole although it is written with a fraction. 4294967296 is 2^32, which fits
    // 64 bits but not an int or a byte, and -2147483649 is one below the smallest 32-bit int.
    const Json json = Json::parse(
        R"({"whole": 4.0, "huge": 1.26667e+126, "half": 2.5, "big": 4294967296, "negative": -1, "small": -2147483649})");
    EXPECT_EQ(r.Optional(json, "whole", 0), 4);
    EXPECT_EQ(r.Optional<std::int64_t>(json, "big", 0), 4294967296);
    EXPECT_EQ(r.Optional(json, "negative", 0), -1);
    // The fallback's type chooses the range: with 0 the value must fit an int, with 0u an
    // unsigned, so -1 passes the first and fails the second.
    const struct {
        const char* key;
        std::function<void()> read;
        const char* message;
    } cases[] = {
        {"huge", [&] { r.Optional(json, "huge", 0); }, "huge is out of range"},
        {"half", [&] { r.Required<int>(json, "half"); }, "half is not a whole number"},
        {"big", [&] { r.Optional(json, "big", 0); }, "big is out of range"},
        {"small", [&] { r.Optional(json, "small", 0); }, "small is out of range"},
        {"negative unsigned", [&] { r.Optional(json, "negative", 0u); }, "negative is out of range"},
        {"byte", [&] { r.Optional<std::uint8_t>(json, "big", 0); }, "big is out of range"},
        {"huge as int64", [&] { r.Optional<std::int64_t>(json, "huge", 0); }, "huge is out of range"},
    };
    for (const auto& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << c.key << ": no error";
        } catch (const ContentError& error) {
            EXPECT_EQ(std::string(error.what()), std::string("Content file Cars.json, Upgrades, id 3: ") + c.message + ".") << c.key;
        }
    }
}
