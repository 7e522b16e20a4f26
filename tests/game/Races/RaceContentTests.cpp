/*
 * Loads race content from JSON held in memory and checks what is read and what is refused. One
 * small valid document is the base: the first test shows that it loads, and the table of refusals
 * spoils a copy of it in one place per case. Because of that first test, a ContentError in the
 * table can be put down to the spoiled field. The last test stands apart and reads map metadata
 * from short JSON texts.
 */
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "framework/Core/ContentError.h"
#include "game/Races/MapMetaData.h"
#include "game/Races/RaceContent.h"
#include "tests/game/Races/RaceTestWorld.h"

using Json = nlohmann::json;

namespace {

class RaceContentLoading : public Testing::RaceTestWorld {
protected:
    // One race of car 1 (five steps a category) on map 3, paying coins, in a campaign.
    static Json Valid()
    {
        // An upgrade range is a pair of min and max. The 5 for Engine is the highest level car 1
        // allows, so the 6 in the refusal table is the first level past it. Raising or lowering
        // car 1's steps would shift that boundary.
        return Json::parse(R"({
            "Races": [{"ID": 1, "Name": "Race_T", "Title": "T", "Maps": [3],
                       "OpponentDesigns": [{"Car": 1, "CarDesign": {"Parts": [{"Layer": 1, "ID": 0, "ColorID": 2}]}}],
                       "OpponentUpgrades": {"Engine": [0, 5]}, "OpponentAI": {"PerfectShiftChance": 0.5},
                       "Rewards": [{"Item": 1, "Amount": 10}]}],
            "Collections": [{"ID": 1, "Name": "C", "Section": "Campaign", "CounterRPGAttribute": 77, "Races": [1]}],
            "Providers": {"Campaign": 1, "Duel": {"D": 1}}
        })");
    }
};

} // namespace

TEST_F(RaceContentLoading, ReadsAValidFile)
{
    auto content = DragRacing::Races::RaceContent::Load(Valid(), Databases());
    ASSERT_EQ(content->Races.size(), 1u);
    const auto& race = *content->Races[0];
    EXPECT_EQ(race.AnalyticsRaceName(), "T");
    EXPECT_EQ(race.Maps[0]->ID(), 3);
    EXPECT_EQ(race.OpponentUpgrades.Engine.Max, 5);
    EXPECT_EQ(race.OpponentAI.PerfectShiftChance, 0.5f);
    EXPECT_EQ(race.OpponentAI.GoodShiftChance, 0.85f); // the record's default
    // Compares pointers: the providers must point at the collection in the list, not at a second
    // object with the same content. The key "D" of the duels has become a tier by then.
    EXPECT_EQ(content->Campaign, content->Collections[0]);
    EXPECT_EQ(content->Duels.at(DragRacing::Cars::CarTier::D), content->Collections[0]);
}

TEST_F(RaceContentLoading, RefusesRacesThatCannotBeRun)
{
    // Each entry pairs a name, printed when the case does not throw, with a function that changes
    // the document in place. Nitro and Tires are not in the valid document; indexing a mutable
    // JSON object with a missing key inserts it, so these cases add a range where the others alter
    // or extend what is there.
    const struct {
        const char* name;
        std::function<void(Json&)> spoil;
    } cases[] = {
        {"no map", [](Json& j) { j["Races"][0]["Maps"] = Json::array(); }},
        {"an unknown map", [](Json& j) { j["Races"][0]["Maps"] = {99}; }},
        {"no opponent", [](Json& j) { j["Races"][0]["OpponentDesigns"] = Json::array(); }},
        {"an unknown car", [](Json& j) { j["Races"][0]["OpponentDesigns"][0]["Car"] = 99; }},
        {"a level past the upgrade list", [](Json& j) { j["Races"][0]["OpponentUpgrades"]["Nitro"] = {0, 6}; }},
        {"min above max", [](Json& j) { j["Races"][0]["OpponentUpgrades"]["Engine"] = {3, 2}; }},
        {"a negative level", [](Json& j) { j["Races"][0]["OpponentUpgrades"]["Tires"] = {-1, 2}; }},
        {"a chance above 1", [](Json& j) { j["Races"][0]["OpponentAI"]["UseNitroChance"] = 1.5; }},
        {"a reward of no item", [](Json& j) { j["Races"][0]["Rewards"][0]["Item"] = 99; }},
        {"a reward of nothing", [](Json& j) { j["Races"][0]["Rewards"][0]["Amount"] = 0; }},
        {"a design layer twice", [](Json& j) { j["Races"][0]["OpponentDesigns"][0]["CarDesign"]["Parts"].push_back({{"Layer", 1}}); }},
        {"a race id twice", [](Json& j) { j["Races"].push_back(j["Races"][0]); }},
        {"a collection with no races", [](Json& j) { j["Collections"][0]["Races"] = Json::array(); }},
        {"a collection of an unknown race", [](Json& j) { j["Collections"][0]["Races"] = {7}; }},
        {"an unknown counter", [](Json& j) { j["Collections"][0]["CounterRPGAttribute"] = 9999; }},
        {"a provider of no collection", [](Json& j) { j["Providers"]["Campaign"] = 5; }},
        {"an unknown tier", [](Json& j) { j["Providers"]["Duel"] = {{"Q", 1}}; }},
        {"a malformed field", [](Json& j) { j["Races"][0]["Maps"] = "Harbor"; }},
    };
    // Starts each case from a fresh document, so the damage does not add up and a refusal can't be
    // owed to an earlier case.
    for (const auto& c : cases) {
        Json json = Valid();
        c.spoil(json);
        EXPECT_THROW(DragRacing::Races::RaceContent::Load(json, Databases()), Korrin::Core::ContentError) << c.name;
    }
}

// A map's metadata names its length; anything but an object with a known length is refused.
TEST(MapMetaData, ReadsTheLengthAndRefusesWhatItCannotRead)
{
    using DragRacing::Users::RaceLength;
    // Read returns a more general type, so the helper casts it down. If the cast fails it answers
    // with -1, and the comparison fails with a readable message instead of a null access.
    const auto length = [](const char* text) {
        auto metadata = std::dynamic_pointer_cast<DragRacing::Races::MapMetaData>(DragRacing::Races::MapMetaData::Read(Json::parse(text)));
        return metadata ? metadata->Length : static_cast<RaceLength>(-1);
    };
    EXPECT_EQ(length(R"({"Length": "Mile"})"), RaceLength::Mile);
    EXPECT_EQ(length(R"({"Length": "HalfMile"})"), RaceLength::HalfMile);
    // An object without a length is accepted and means a quarter mile. Only a length that is
    // present has to be a known one.
    EXPECT_EQ(length(R"({})"), RaceLength::QuarterMile);
    // Covers a bare string, an array, an unknown name and a number where a name belongs. The first
    // two hold a valid name, yet are refused because they are not objects.
    for (const char* bad : {R"("Mile")", R"(["Mile"])", R"({"Length": "Lap"})", R"({"Length": 2})"})
        EXPECT_THROW(DragRacing::Races::MapMetaData::Read(Json::parse(bad)), Korrin::Core::ContentError) << bad;
}
