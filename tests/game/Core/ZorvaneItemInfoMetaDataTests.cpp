/*
 * Loads two items from JSON and checks that the type name in the metadata picks the game's own
 * class, while metadata without a type name falls back to the plain one.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/RPG/ItemsGameDatabase.h"
#include "game/Core/ZorvaneItemInfoMetaData.h"

namespace {

using namespace Korrin::RPG::Items;
using DragRacing::Items::ZorvaneItemInfoMetaData;

TEST(ZorvaneItemInfoMetaData, ContentNamesTheGamesKindByType)
{
    ItemInfoMetaDataTypes types;
    // Has to come before the load, which looks the type name up in this registry.
    ZorvaneItemInfoMetaData::Register(types);
    auto database = ItemsGameDatabase::Load(nlohmann::json::parse(R"({"Items": [
        {"ID": 1, "Name": "Coins", "InfoMetaData": {"$type": "ZorvaneItemInfoMetaData", "Thumbnail": "a", "ThumbnailFlat": "b", "ThumbnailFlatColor": "c"}},
        {"ID": 2, "Name": "Plain", "InfoMetaData": {"Thumbnail": "d"}}]})"),
                                                types);
    auto* game = dynamic_cast<ZorvaneItemInfoMetaData*>(database->Items[0]->InfoMetaData.get());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Thumbnail, "a");
    EXPECT_EQ(game->ThumbnailFlat, "b");
    EXPECT_EQ(game->ThumbnailFlatColor, "c");
    auto* plain = database->Items[1]->InfoMetaData.get();
    // A null cast shows that the plain item did not become the game's kind, though its thumbnail
    // is still read.
    EXPECT_EQ(dynamic_cast<ZorvaneItemInfoMetaData*>(plain), nullptr);
    EXPECT_EQ(plain->Thumbnail, "d");
}

} // namespace
