/*
 * Checks additive map loading and the content database behind it. The fixture loads a base scene
 * "Race" with a player pawn and a map handler, and registers "Track" as the map scene; loading and
 * unloading then run over stepped frames and report through callbacks. The database tests need no
 * scene: they build entities by hand or load JSON, then check the links between worlds, regions,
 * maps and locations and the errors for bad content.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "framework/Core/BaseActorComponent.h"
#include "framework/Core/ContentError.h"
#include "framework/Core/Pawn.h"
#include "framework/Core/Scene.h"
#include "framework/Worlds/AdditiveSceneMapHandler.h"
#include "framework/Worlds/Location.h"
#include "framework/Worlds/WorldsGameDatabase.h"
#include "tests/support/EngineFixture.h"

using namespace Korrin;

namespace {

// Counts how often its actor really initialises it.
class InitCounter final : public Core::BaseActorComponent {
public:
    void Initialize() override { ++initializations; }
    int initializations = 0;
};

// Wires the counter to its pawn by hand, in both directions, so that initialising the pawn can
// reach it. The pawn itself is found again through the counter's Actor().
InitCounter* MakePawn(const char* name)
{
    auto* object = Engine::GameObject::Create(name);
    auto* pawn = object->AddComponent<Core::Pawn>();
    auto* counter = object->AddComponent<InitCounter>();
    counter->SetActor(pawn);
    pawn->_actorComponents.push_back(counter);
    return counter;
}

class MapLoading : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        // Registering just stores the builder. It runs when "Track" is loaded, so mapPawns is
        // empty until then.
        Runtime().RegisterScene("Track", [this](Engine::SceneInstance&) {
            mapPawns.push_back(MakePawn("PawnA"));
            mapPawns.push_back(MakePawn("PawnB"));
        });
        LoadScene("Race", [this](Engine::SceneInstance&) {
            Core::Scene::Instance();
            basePawn = MakePawn("Player");
            handler = Engine::GameObject::Create("Map")->AddComponent<Worlds::AdditiveSceneMapHandler>();
        });
        // Brings the player to a count of 1 before any map is loaded, so a map load that
        // initialised the base scene's pawns again would show up as 2.
        basePawn->Actor()->Initialize();
    }

    Worlds::AdditiveSceneMapHandler* handler = nullptr;
    InitCounter* basePawn = nullptr;
    std::vector<InitCounter*> mapPawns;
};

} // namespace

TEST_F(MapLoading, LoadInitialisesTheMapsPawnsBeforeCompleting)
{
    Worlds::AdditiveSceneMapHandlerData data;
    data.Scene = "Track";
    std::vector<int> seen;
    bool done = false;
    // The counts are copied inside the callback. Read after it, they could also include an
    // initialisation that came too late.
    handler->Load(data, [&](bool ok) {
        done = ok;
        for (auto* p : mapPawns) seen.push_back(p->initializations);
    });
    ASSERT_TRUE(Driver().StepUntil([&] { return done; }, 10));
    EXPECT_EQ(seen, (std::vector<int>{1, 1}));
    EXPECT_EQ(basePawn->initializations, 1);
    // The map is added beside the base scene, which stays loaded and active.
    EXPECT_EQ(Runtime().LoadedScenes().size(), 2u);
    EXPECT_EQ(Runtime().ActiveScene()->Name(), "Race");

    bool unloaded = false;
    handler->Unload([&](bool ok) { unloaded = ok; });
    ASSERT_TRUE(Driver().StepUntil([&] { return unloaded; }, 10));
    EXPECT_EQ(Runtime().GetSceneByName("Track"), nullptr);
}

// With nothing loaded the handler has an empty scene name. The unload is logged as failed and the
// callback isn't called during the five frames, so a caller must not wait for it.
TEST_F(MapLoading, UnloadBeforeAnyLoadAsksForASceneWithNoName)
{
    bool called = false;
    handler->Unload([&](bool) { called = true; });
    Step(5);
    EXPECT_FALSE(called);
    EXPECT_TRUE(Logs().Contains("Scene '' couldn't be unloaded"));
}

TEST_F(MapLoading, UnknownMapSceneCompletesAsFailedWithAClearError)
{
    Worlds::AdditiveSceneMapHandlerData data;
    data.Scene = "Nowhere";
    int calls = 0;
    // Starts as true, so the false checked below has to come from the callback.
    bool result = true;
    handler->Load(data, [&](bool ok) {
        ++calls;
        result = ok;
    });
    Step(5);
    EXPECT_EQ(calls, 1);  // nobody waits forever
    EXPECT_FALSE(result);
    EXPECT_TRUE(Logs().Contains("The map scene 'Nowhere' could not be loaded."));
    // The name is kept although the load failed, so LoadedScene tells what was asked for, not that
    // it is there.
    EXPECT_EQ(handler->LoadedScene(), "Nowhere");
}

TEST(WorldsGameDatabase, ValidateLocationsListsEachLocationOnceUnderItsMap)
{
    Engine::LogCapture logs;
    Worlds::WorldsGameDatabase database;
    auto map = database.AddMap();
    auto placed = database.AddLocation();
    auto orphan = database.AddLocation();
    // Maps and locations draw ids from one sequence: the map gets 1, the placed location 2 and the
    // orphan 3.
    EXPECT_EQ(map->ID(), 1);
    EXPECT_EQ(orphan->ID(), 3);
    // Sets the location's side of the link alone. Filling the map's list is left to
    // ValidateLocations.
    placed->Map = map;
    orphan->Name = "Pit";

    database.ValidateLocations();
    // Run twice to show that the location isn't added to its map's list again.
    database.ValidateLocations();
    ASSERT_EQ(map->Locations.size(), 1u);
    EXPECT_EQ(map->Locations[0], placed);
    // A location without a map is reported by name in the log and doesn't stop the validation.
    EXPECT_TRUE(logs.Contains("Missing MapEntity reference in Pit"));
    EXPECT_EQ(map->FileName(), "Map_");
}

TEST_F(MapLoading, ApplyLocationNameUsesTheEntityOrMissing)
{
    auto* location = Engine::GameObject::Create("X")->AddComponent<Worlds::Location>();
    location->ApplyLocationName();
    EXPECT_EQ(location->GetGameObject()->Name(), "Location - Missing");
    // The entity is assigned directly, and the name changes on the next ApplyLocationName call.
    location->_locationEntity = std::make_shared<Worlds::LocationEntity>();
    location->_locationEntity->Name = "Start";
    location->ApplyLocationName();
    EXPECT_EQ(location->GetGameObject()->Name(), "Location - Start");
}

TEST(WorldsGameDatabase, LoadsMapsWithTheirSceneAndRefusesWhatItCannotLoad)
{
    // Entities refer to each other by id, and the ids are unique across all four lists, not just
    // within one.
    const auto valid = nlohmann::json::parse(R"({
        "Worlds": [{"ID": 1, "Name": "W", "Regions": [2]}],
        "Regions": [{"ID": 2, "Name": "R", "Maps": [3]}],
        "Maps": [{"ID": 3, "Name": "M", "HandlerData": {"Type": "AdditiveSceneMapHandlerData", "Scene": "Map_M"}}],
        "Locations": [{"ID": 4, "Name": "L", "Map": 3}]
    })");
    auto database = Worlds::WorldsGameDatabase::Load(valid);
    auto map = database->FindMap(3);
    ASSERT_TRUE(map);
    EXPECT_EQ(database->Regions[0]->Maps[0], map);
    EXPECT_EQ(std::dynamic_pointer_cast<Worlds::AdditiveSceneMapHandlerData>(map->HandlerData)->Scene, "Map_M");
    ASSERT_EQ(map->Locations.size(), 1u); // listed under its map at load
    // The link back to the map is a weak one and has to be locked before it can be compared.
    EXPECT_EQ(map->Locations[0]->Map.lock(), map);
    // The highest id that was loaded, here the location's 4.
    EXPECT_EQ(database->_lastEntityID, 4);

    const std::pair<const char*, const char*> spoiled[] = {
        {"an unknown handler kind", "/Maps/0/HandlerData/Type"},
        {"a map without a scene", "/Maps/0/HandlerData/Scene"},
        {"a region of an unknown map", "/Regions/0/Maps/0"},
        {"a location of an unknown map", "/Locations/0/Map"},
        {"an id used twice across lists", "/Locations/0/ID"},
    };
    // Matched to spoiled by index, so the two arrays must keep the same order and length. The last
    // pair gives the location the id 3, which map M already has.
    const nlohmann::json values[] = {"Teleport", "", 99, 99, 3};
    for (std::size_t i = 0; i < std::size(spoiled); ++i) {
        // A new copy in each pass keeps it to one fault at a time, so an earlier one can't cause
        // the throw.
        auto json = valid;
        json[nlohmann::json::json_pointer(spoiled[i].second)] = values[i];
        EXPECT_THROW(Worlds::WorldsGameDatabase::Load(json), Core::ContentError) << spoiled[i].first;
    }
}

// A map's metadata is the game's own record: read by the reader the game hands in, left out
// without one.
TEST(WorldsGameDatabase, AMapsMetadataComesFromTheGamesReader)
{
    struct Length final : Worlds::BaseMapMetadata {
        int meters = 0;
    };
    const auto json = nlohmann::json::parse(R"({
        "Maps": [{"ID": 3, "Name": "M", "Metadata": {"Meters": 402}}, {"ID": 4, "Name": "N"}]
    })");
    // The reader may refuse a record by throwing ContentError, and otherwise returns the game's
    // own type through the base pointer.
    const Worlds::WorldsGameDatabase::MapMetadataReader reader = [](const nlohmann::json& data) {
        if (!data.contains("Meters")) throw Core::ContentError("no meters");
        auto length = std::make_shared<Length>();
        length->meters = data.at("Meters").get<int>();
        return length;
    };
    auto database = Worlds::WorldsGameDatabase::Load(json, reader);
    auto length = std::dynamic_pointer_cast<Length>(database->FindMap(3)->Metadata);
    ASSERT_TRUE(length);
    EXPECT_EQ(length->meters, 402);
    EXPECT_FALSE(database->FindMap(4)->Metadata);
    EXPECT_FALSE(Worlds::WorldsGameDatabase::Load(json)->FindMap(3)->Metadata);

    auto spoiled = json;
    // An empty object is still metadata, so it goes to the reader, which refuses it. Map N above
    // has no Metadata member at all and loads without any.
    spoiled["Maps"][0]["Metadata"] = nlohmann::json::object();
    EXPECT_THROW(Worlds::WorldsGameDatabase::Load(spoiled, reader), Core::ContentError);
}

TEST(WorldsGameDatabase, NumbersThatDontFitNameTheFileListRecordAndMember)
{
    // A record is named by its id, or by its position, as in "Maps [0]", when the id itself is
    // what can't be read. 2e10 is a whole number but lies beyond 2147483647, so it is refused for
    // its range, while 0.5 is refused for its fraction.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Worlds": [{"ID": 1, "Regions": [2e10]}]})", "Content file Worlds.json, Worlds, id 1: Regions is out of range."},
        {R"({"Locations": [{"ID": 1, "Map": 0.5}]})", "Content file Worlds.json, Locations, id 1: Map is not a whole number."},
        {R"({"Maps": [{"ID": 1.1e63}]})", "Content file Worlds.json, Maps [0]: ID is out of range."},
    };
    for (const auto& [text, message] : cases) {
        try {
            Worlds::WorldsGameDatabase::Load(nlohmann::json::parse(text));
            // Reached when nothing was thrown. An exception of another type isn't caught below and
            // fails the test too.
            ADD_FAILURE() << text << " loaded";
        } catch (const Core::ContentError& error) {
            EXPECT_STREQ(error.what(), message) << text;
        }
    }
}
