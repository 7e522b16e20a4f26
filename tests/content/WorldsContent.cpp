/*
 * Registers the shipped worlds with the shared content tests through a static object built before
 * main runs. It supplies a loader, a function that names the four entity lists, and an extra check
 * on the maps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/Worlds/AdditiveSceneMapHandlerData.h"
#include "framework/Worlds/WorldsGameDatabase.h"
#include "game/Races/MapMetaData.h"
#include "game/Scenes/RaceScenes.h"
#include "tests/content/ContentRegistry.h"

namespace {

using Korrin::Worlds::WorldsGameDatabase;

const Testing::ContentRegistration registration{{
    "Worlds",
    [] { return WorldsGameDatabase::LoadFromContent(DragRacing::Races::MapMetaData::Read); },
    [](const Korrin::Core::GameDatabase& database) {
        const auto& worlds = static_cast<const WorldsGameDatabase&>(database);
        return std::vector<Testing::ContentDatabase::List>{{"Worlds", Testing::Entities(worlds.Worlds)},
                                                           {"Regions", Testing::Entities(worlds.Regions)},
                                                           {"Maps", Testing::Entities(worlds.Maps)},
                                                           {"Locations", Testing::Entities(worlds.Locations)}};
    },
    [](const Korrin::Core::GameDatabase& database) {
        // Every map loads a track scene the game registers and says how long its strip is.
        for (const auto& map : static_cast<const WorldsGameDatabase&>(database).Maps) {
            // The cast gives null both for missing metadata and for metadata of another type, so
            // either one fails.
            EXPECT_TRUE(std::dynamic_pointer_cast<DragRacing::Races::MapMetaData>(map->Metadata)) << map->Name;
            auto data = std::dynamic_pointer_cast<Korrin::Worlds::AdditiveSceneMapHandlerData>(map->HandlerData);
            // Returns from this lambda only, so the first map without scene data ends the check
            // and later maps go unchecked in that run.
            ASSERT_TRUE(data) << map->Name;
            const auto& scenes = DragRacing::Scenes::TrackMapScenes;
            EXPECT_TRUE(std::find(scenes.begin(), scenes.end(), data->Scene) != scenes.end()) << map->Name << ": " << data->Scene;
        }
    },
}};

} // namespace
