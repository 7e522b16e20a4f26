/*
 * Checks the item layer below the inventory: making items from fixed data or from a random recipe,
 * change events on an item, and the binary form of a saved item. The recipe's methods take the
 * roll as an argument, so thresholds and rounding are tested with exact numbers, and only the seed
 * test goes through the factory's own random source. Most cases are plain tests; the seeded one
 * uses the engine fixture.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "framework/RPG/GenerateItemData.h"
#include "framework/RPG/ItemFactory.h"
#include "framework/RPG/ItemSaveData.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Korrin::RPG::Items;

std::shared_ptr<ItemRarityEntity> MakeRarity(int id)
{
    auto rarity = std::make_shared<ItemRarityEntity>();
    // The id is set directly because no database assigns one here.
    rarity->_id = id;
    return rarity;
}

std::shared_ptr<Item> Create(ItemFactory& factory, float amount)
{
    std::shared_ptr<Item> made;
    bool called = false;
    factory.CreateItem(std::make_shared<ItemEntity>(), nullptr, 1, amount, [&](std::shared_ptr<Item> item) {
        called = true;
        made = std::move(item);
    });
    EXPECT_TRUE(called); // answered inside the call
    return made;
}

// Zero, a negative amount and NaN still answer the callback, but with null. There is no lower
// limit above zero: 0.0001 makes an item.
TEST(ItemFactory, MakesAnItemOnlyForAPositiveAmount)
{
    ItemFactory factory;
    EXPECT_EQ(Create(factory, 0), nullptr);
    EXPECT_EQ(Create(factory, -1), nullptr);
    EXPECT_EQ(Create(factory, NAN), nullptr);
    auto item = Create(factory, 0.0001f);
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->Amount(), 0.0001f);
    factory.CreateItem(ItemFactoryData{std::make_shared<ItemEntity>(), nullptr, 0, 1}, nullptr); // no callback is fine
}

// The first threshold not below the roll wins, so 0.5 is still common and 0.51 is rare. A roll
// above the last threshold, 0.31 against 0.3, gives no rarity, and so does an empty list.
TEST(GenerateItemData, RarityChancesAreCumulativeThresholds)
{
    auto common = MakeRarity(1);
    auto rare = MakeRarity(2);
    GenerateItemData two;
    two.Rarities = {{common, 0.5f}, {rare, 1.0f}};
    EXPECT_EQ(two.GetRarity(0.5f), common);
    EXPECT_EQ(two.GetRarity(0.51f), rare);
    GenerateItemData one;
    one.Rarities = {{common, 0.3f}};
    EXPECT_EQ(one.GetRarity(0.31f), nullptr);
    EXPECT_EQ(GenerateItemData{}.GetRarity(0), nullptr);
}

// The roll runs linearly from minimum to maximum before rounding: 1 + 0.99 * 2 = 2.98 becomes 2,
// and only a full roll reaches 3. Without whole numbers, 1 + 0.25 * 2 = 1.5 is kept.
TEST(GenerateItemData, WholeNumberAmountsRoundDown)
{
    GenerateItemData recipe;
    recipe.ItemEntity = std::make_shared<ItemEntity>();
    recipe.ItemEntity->AmountAsWholeNumber = true;
    recipe.MinAmount = 1;
    recipe.MaxAmount = 3;
    EXPECT_EQ(recipe.GetAmmount(0), 1);
    EXPECT_EQ(recipe.GetAmmount(0.99f), 2);
    EXPECT_EQ(recipe.GetAmmount(1), 3);
    EXPECT_EQ(recipe.GetAmmount(7), 3); // the roll is clamped
    recipe.ItemEntity->AmountAsWholeNumber = false;
    EXPECT_FLOAT_EQ(recipe.GetAmmount(0.25f), 1.5f);

    recipe.Comment = "Coins";
    recipe.Chance = 0.25f;
    EXPECT_EQ(recipe.Title(), "Coins 25%");
}

class ItemFactoryRandomTest : public Testing::EngineFixture {};

TEST_F(ItemFactoryRandomTest, TheSameSeedGivesTheSameItem)
{
    GenerateItemData recipe;
    recipe.ItemEntity = std::make_shared<ItemEntity>();
    recipe.Rarities = {{MakeRarity(1), 0.5f}, {MakeRarity(2), 1.0f}};
    recipe.MinAmount = 1;
    recipe.MaxAmount = 100;
    ItemFactory factory;
    std::vector<std::shared_ptr<Item>> made;
    // Both passes use the seed 1234 and share one recipe, so the rarities can be compared as
    // pointers.
    for (int i = 0; i < 2; ++i) factory.CreateItem(recipe, [&](std::shared_ptr<Item> item) { made.push_back(item); }, 1234);
    ASSERT_EQ(made.size(), 2u);
    ASSERT_TRUE(made[0] && made[1]);
    EXPECT_EQ(made[0]->Rarity(), made[1]->Rarity());
    EXPECT_EQ(made[0]->Amount(), made[1]->Amount());
    EXPECT_EQ(made[0]->Level(), 1);
}

TEST(Item, SettersRaiseOnlyOnRealChanges)
{
    Item item(std::make_shared<ItemEntity>(), nullptr, 1, 5);
    std::vector<float> amounts;
    std::vector<int> levels;
    item.OnAmountChanged.Subscribe([&](float from, float to) { amounts.insert(amounts.end(), {from, to}); });
    item.OnLevelChanged.Subscribe([&](int from, int to) { levels.insert(levels.end(), {from, to}); });
    // Setting the present amount or level, or changing the amount by 0, raises nothing. Only 5 + 2
    // = 7 and the level step from 1 to 3 are recorded.
    item.SetAmount(5);
    item.ChangeAmount(0);
    item.ChangeAmount(2);
    item.SetLevel(1);
    item.SetLevel(3);
    EXPECT_EQ(amounts, (std::vector<float>{5, 7}));
    EXPECT_EQ(levels, (std::vector<int>{1, 3}));
    EXPECT_EQ(item.MaxLevel(), 0);
}

TEST(ItemSaveData, SixteenBytesWithMinusOneForNoRarity)
{
    Engine::BinaryWriter writer;
    ItemSaveData{7, 4, 0, 5.0f}.Serialize(writer);
    ItemSaveData{1, std::nullopt, 2, 0.5f}.Serialize(writer);
    ASSERT_EQ(writer.Size(), 2 * ItemSaveData::SerializedSize);
    const std::vector<std::uint8_t> first(writer.Data().begin(), writer.Data().begin() + 16);
    // Four fields of four bytes, lowest byte first: item id 7, rarity id 4, level 0, then the
    // float 5.0, whose bits are 0x40A00000.
    EXPECT_EQ(first, (std::vector<std::uint8_t>{7, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xA0, 0x40}));
    // Offset 20 is the 16 bytes of the first record plus the 4 of the second one's item id.
    EXPECT_EQ(writer.Data()[20], 0xFF); // rarity -1

    Engine::BinaryReader reader(writer.Data());
    EXPECT_EQ(ItemSaveData::Load(reader), (ItemSaveData{7, 4, 0, 5.0f}));
    EXPECT_EQ(ItemSaveData::Load(reader), (ItemSaveData{1, std::nullopt, 2, 0.5f}));
    // Both records have been read, so a third load meets the end of the data and must throw
    // instead of returning a default.
    EXPECT_THROW(ItemSaveData::Load(reader), Engine::EndOfStream);
}

} // namespace
