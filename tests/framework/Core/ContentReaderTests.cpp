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
constexpr std::array<ContentReader::Name<Drive>, 2> DriveNames{{{"FWD", Drive::Front}, {"RWD", Drive::Rear}}};
} // namespace

TEST(ContentReader, ReadsPresentValuesAndFallsBackOnAbsentOnes)
{
    const ContentReader r("Cars.json", "Cars", "3");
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
    const ContentReader r = ContentReader("Cars.json").List("Cars").Record(3);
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
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << c.name << ": " << error.what();
        }
    }
    try {
        ContentReader("Races.json").List("Races").Record("[2]").Fail("has no map");
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "Content file Races.json, Races [2]: has no map.");
    }
}
