/*
 * Checks the shipped item database: ids unique across its three lists, the currencies and
 * consumables that game code refers to by number, and the pictures items name. Each test loads a
 * fresh copy through one helper, which registers the game's own item data type first and builds
 * the lookup cache afterwards.
 */
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "game/Core/ZorvaneItemInfoMetaData.h"

namespace {

using namespace Korrin::RPG::Items;
using DragRacing::Items::ZorvaneItemInfoMetaData;

std::shared_ptr<ItemsGameDatabase> LoadShippedItems()
{
    ItemInfoMetaDataTypes types;
    // Registered before loading, since the loader is handed these types; the tests below expect
    // each item's data to cast to this one.
    ZorvaneItemInfoMetaData::Register(types);
    auto database = ItemsGameDatabase::LoadFromContent(types);
    database->InitializeCache();
    return database;
}

TEST(ItemsContent, IdsArePositiveAndUniqueAcrossRaritiesTagsAndItems)
{
    auto database = LoadShippedItems();
    // One set serves all three lists, so a tag and an item with the same id fail, which a check
    // list by list would miss.
    std::set<std::int32_t> ids;
    auto take = [&](const Korrin::Core::GameDatabaseEntity& e) {
        EXPECT_GT(e.ID(), 0) << e.Name;
        EXPECT_LE(e.ID(), database->_lastEntityID) << e.Name;
        EXPECT_TRUE(ids.insert(e.ID()).second) << "id " << e.ID() << " twice";
    };
    for (const auto& e : database->Rarities) take(*e);
    for (const auto& e : database->Tags) take(*e);
    for (const auto& e : database->Items) take(*e);
}

TEST(ItemsContent, TheGameFindsItsCurrenciesAndConsumables)
{
    auto database = LoadShippedItems();
    // Ids the game names: coins 1 and premium currency 3 (cloud-save summary), fuel 7 with
    // rarity 4 (the first-run grant); the rest are frozen once shipped.
    const struct {
        std::int32_t id;
        const char* name;
    } expected[] = {{1, "Coins"}, {3, "Gems"}, {5, "OnlineTicket"}, {6, "SeasonBooster"}, {7, "Fuel"}, {8, "TrophyRoadPoint"}};
    for (const auto& e : expected) {
        auto item = database->GetItemByEntityID(e.id);
        ASSERT_NE(item, nullptr) << e.name;
        EXPECT_EQ(item->Name, e.name);
        EXPECT_TRUE(item->Stackable) << e.name; // one wallet stack each
        EXPECT_TRUE(item->AmountAsWholeNumber) << e.name;
        // The cast gives null when the data is missing or of another type, so the assertion below
        // covers both cases.
        auto* info = dynamic_cast<ZorvaneItemInfoMetaData*>(item->InfoMetaData.get());
        ASSERT_NE(info, nullptr) << e.name;
        EXPECT_FALSE(info->Thumbnail.empty());
        EXPECT_FALSE(info->ThumbnailFlat.empty());
    }
    // Asserted first because the next line dereferences the result.
    ASSERT_NE(database->GetRarityByEntityID(4), nullptr);
    EXPECT_EQ(database->GetRarityByEntityID(4)->Name, "Consumable");
    // With no tags at all, at(0) throws and the test fails, where plain indexing would be
    // undefined behaviour.
    EXPECT_EQ(database->GetItemByEntityID(1)->Tags.at(0)->Name, "Currency");
}

// Every picture an item names is in the art, so no widget showing an item asks for a missing one.
TEST(ItemsContent, EveryItemPictureIsInTheArt)
{
    auto database = LoadShippedItems();
    const std::filesystem::path root = Engine::Assets::DefaultContentRoot();
    for (const auto& item : database->Items) {
        auto* info = dynamic_cast<ZorvaneItemInfoMetaData*>(item->InfoMetaData.get());
        ASSERT_NE(info, nullptr) << item->Name;
        // An empty key is skipped as a picture the item doesn't name; a filled one must exist
        // under the content root with ".svg" added.
        for (const std::string* key : {&info->Thumbnail, &info->ThumbnailFlat, &info->ThumbnailFlatColor})
            if (!key->empty()) {
                EXPECT_TRUE(std::filesystem::exists(root / (*key + ".svg"))) << item->Name << ": " << *key;
            }
    }
}

} // namespace
