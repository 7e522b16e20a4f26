/*
 * Guards the car content against edits that would break saves or the race: fixed ids and names,
 * plausible specifications, enough upgrade steps and tiers, and art files for every sprite. Each
 * test loads its own database, so none depends on the order they run in. ASSERT guards the
 * pointers that later lines dereference and ends the test at once, while EXPECT lets one run
 * report several bad cars.
 */
#include <filesystem>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "framework/Core/ContentFiles.h"
#include "game/Database/ZorvaneDatabase.h"

using namespace DragRacing;

TEST(CarsContent, IdsAreFrozenPositiveAndUnique)
{
    auto database = ZorvaneDatabase::LoadFromContent();
    // The lookup by id below comes after the cache is built; the other tests here walk the car
    // list directly and do without it.
    database->InitializeCache();
    // Saves, backend records and profiles name cars by these ids: never renumber them.
    const std::pair<int, const char*> frozen[] = {{1, "Pico"}, {2, "Vento"}, {3, "Strada"}, {4, "Falco"}, {5, "Aurex"}, {6, "Zenit"},
                                                  {7, "Bolt"}, {8, "Corsa"},  {9, "Ranger"}, {10, "Lancer"}, {11, "Spectra"}, {12, "Vortex"}};
    // Goes through the fixed table and not the database, so a removed or renamed car fails, while
    // a new car with a new id passes.
    for (auto [id, name] : frozen) {
        auto car = database->GetCar(id);
        ASSERT_NE(car, nullptr) << name;
        EXPECT_EQ(car->Name, name);
    }
    std::set<int> ids;
    for (const auto& car : database->Cars) {
        EXPECT_GT(car->ID(), 0);
        // The last handed-out id has to be at least as high as each car's id, or a later car could
        // be given one already in use.
        EXPECT_LE(car->ID(), database->_lastEntityID);
        EXPECT_TRUE(ids.insert(car->ID()).second) << car->ID();
    }
}

TEST(CarsContent, CarsArePlausible)
{
    auto database = ZorvaneDatabase::LoadFromContent();
    std::set<Cars::CarTier> tiers;
    ASSERT_GE(database->Cars.size(), 4u);
    for (const auto& car : database->Cars) {
        SCOPED_TRACE(car->Name);
        ASSERT_TRUE(car->CarSpecAsset && car->CarUpgradesData && car->CarPack);
        const auto& spec = *car->CarSpecAsset;
        tiers.insert(car->CarPack->CarTier);
        EXPECT_FALSE(car->CarPack->Title.empty());
        EXPECT_GE(spec.gearRatios.size(), 4u);
        EXPECT_LE(spec.gearRatios.size(), 7u); // the computer driver plans seven judgements
        // Ratios must fall strictly from gear to gear, so two equal neighbours fail as well;
        // starting at 1 gives every gear a predecessor to compare with.
        for (size_t g = 1; g < spec.gearRatios.size(); ++g) EXPECT_LT(spec.gearRatios[g], spec.gearRatios[g - 1]);
        EXPECT_GT(spec.massBaseKg, 800);
        EXPECT_LT(spec.massBaseKg, 2500);
        // The usable range must exceed 3000 rpm: a car idling at 1000 needs a redline above 4000.
        EXPECT_GT(spec.redlineRpm, spec.idleRpm + 3000);
        for (int c = 0; c < Cars::UpgradeCategoryCount; ++c) {
            const auto& steps = car->CarUpgradesData->GetCategory(static_cast<Cars::UpgradeCategory>(c)).Upgrades;
            EXPECT_GE(steps.size(), 5u);
            EXPECT_LE(steps.size(), 6u);
        }
    }
    EXPECT_GE(tiers.size(), 3u);
}

TEST(CarsContent, EveryTierHasTwoCarsAndEveryCarIsDrawnFromArtThatExists)
{
    auto database = ZorvaneDatabase::LoadFromContent();
    std::map<Cars::CarTier, int> perTier;
    auto exists = [](const std::string& key) {
        return std::filesystem::exists(Korrin::Core::ContentFiles::Directory() / (key + ".svg"));
    };
    for (const auto& car : database->Cars) {
        SCOPED_TRACE(car->Name);
        ++perTier[car->CarPack->CarTier];
        ASSERT_TRUE(car->CarDesignData);
        for (auto layer : {Cars::CarDesignLayers::body, Cars::CarDesignLayers::windows, Cars::CarDesignLayers::chassis,
                           Cars::CarDesignLayers::front_bumper, Cars::CarDesignLayers::rear_wing, Cars::CarDesignLayers::roof_rack}) {
            const auto* parts = car->CarDesignData->GetLayer(layer);
            ASSERT_NE(parts, nullptr) << Cars::CarDesignLayerName(layer);
            // Body, windows and chassis need just one part, while the bumper, wing and roof rack
            // need three each.
            EXPECT_GE(parts->Parts.size(), layer == Cars::CarDesignLayers::body || layer == Cars::CarDesignLayers::windows
                                               || layer == Cars::CarDesignLayers::chassis ? 1u : 3u);
        }
        for (const auto& layer : car->CarDesignData->Layers)
            for (const auto& part : layer.Parts)
                for (const auto& sprite : part->Sprites) EXPECT_TRUE(exists(sprite)) << sprite;
    }
    // Shared parts belong to the database and not to a car, so the loop above doesn't reach their
    // sprites.
    for (const auto& layer : database->Art.SharedDesignData->Layers)
        for (const auto& part : layer.Parts)
            for (const auto& sprite : part->Sprites) EXPECT_TRUE(exists(sprite)) << sprite;
    EXPECT_GE(database->Art.SharedDesignData->GetLayer(Cars::CarDesignLayers::front_rims)->Parts.size(), 3u);
    EXPECT_GE(database->Art.SharedDesignData->GetLayer(Cars::CarDesignLayers::decals)->Parts.size(), 3u);
    EXPECT_GE(database->Art.ColorPalette->Colors.size(), 8u);
    // A tier gets an entry only when a car uses it, so the loop below can't notice an empty tier;
    // this count does.
    EXPECT_EQ(perTier.size(), 6u);
    for (auto [tier, count] : perTier) EXPECT_GE(count, 2) << static_cast<int>(tier);
}
