/*
 * Covers what car packs and upgrade steps cost, from the rule that picks prices out of a list to
 * the loader that fills those lists from JSON. The first two tests set up their data by hand and
 * query it. The last one loads a car, applies pack and upgrade prices to it, and resolves item and
 * tag IDs against two small databases. Bad prices must stop that load with a ContentError.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/Core/ContentError.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "game/Cars/CarPackData.h"
#include "game/Cars/CarUpgradesData.h"
#include "game/Database/CarPacksJson.h"

using namespace DragRacing;
using Korrin::RPG::Items::PaymentPriceType;

TEST(CarPackData, PriceRuleGivesOneListedPriceAllOfThemOrNone)
{
    auto coins = std::make_shared<Korrin::RPG::Items::ItemEntity>();
    auto gems = std::make_shared<Korrin::RPG::Items::ItemEntity>();
    Cars::CarPackData pack;
    // Different amounts, so the numbers alone tell which prices came back.
    pack.PaymentData.Prices = {{coins, 100}, {gems, 5}};
    struct Case {
        PaymentPriceType type;
        int index;
        std::vector<int> amounts; // empty: none
    };
    // An index past the end takes the last price, so 7 gives the 5 gems, while a negative one
    // gives none. All returns the whole list for 0 and for 9 alike. Free and Unsellable pick by
    // index just as Selectable does, so a caller has to look at the payment type itself.
    const Case cases[] = {
        {PaymentPriceType::Selectable, 0, {100}}, {PaymentPriceType::Selectable, 1, {5}},
        {PaymentPriceType::Selectable, 7, {5}},   {PaymentPriceType::Selectable, -1, {}},
        {PaymentPriceType::All, 0, {100, 5}},     {PaymentPriceType::All, 9, {100, 5}},
        {PaymentPriceType::All, -1, {}},          {PaymentPriceType::Free, 1, {5}},
        {PaymentPriceType::Unsellable, 0, {100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " at " + std::to_string(c.index));
        pack.PaymentData.PaymentType = c.type;
        auto prices = pack.GetPrices(c.index);
        ASSERT_EQ(prices.has_value(), !c.amounts.empty());
        if (!prices) continue;
        std::vector<int> amounts;
        for (const auto& price : *prices) amounts.push_back(price.Amount);
        EXPECT_EQ(amounts, c.amounts);
    }
    // With an empty list the answer is no value rather than an empty vector, whatever the type.
    pack.PaymentData.Prices.clear();
    for (auto type : {PaymentPriceType::Selectable, PaymentPriceType::All, PaymentPriceType::Free, PaymentPriceType::Unsellable}) {
        pack.PaymentData.PaymentType = type;
        EXPECT_FALSE(pack.GetPrices(0).has_value());
    }
}

TEST(CarUpgradesData, GetReadsTheStepAtTheLevelAndNothingPastTheTable)
{
    Cars::CarUpgradesData table;
    // Step i carries i nitro points, so the points identify the step that was returned.
    for (int i = 1; i <= 5; ++i) table.Nitro.Upgrades.push_back({"Level " + std::to_string(i), {0, 0, 0, 0, i}, {}});
    // A level counts the steps already installed, so used as an index it names the next one to
    // buy. At level 5 of 5 there is none left and the result is null.
    EXPECT_EQ(table.Get(Cars::UpgradeCategory::Nitro, 0)->Upgrades.Nitro, 1);
    EXPECT_EQ(table.Get(Cars::UpgradeCategory::Nitro, 4)->Upgrades.Nitro, 5);
    EXPECT_EQ(table.Get(Cars::UpgradeCategory::Nitro, 5), nullptr);
    EXPECT_EQ(table.Get(Cars::UpgradeCategory::Nitro, -1), nullptr);
    // An unknown category falls back to Engine, as it does in CarUpgradeLevels, so levels and
    // table agree on it.
    EXPECT_EQ(&table.GetCategory(static_cast<Cars::UpgradeCategory>(7)), &table.Engine);
}

TEST(CarPacksJson, NothingCanBeSoldForNothing)
{
    Korrin::RPG::Items::ItemsGameDatabase items;
    auto coin = items.AddItem();
    Korrin::RPG::RPGGameDatabase rpg;
    auto tag = rpg.AddTag();
    // The car has a single Engine step, so exactly one entry of step prices fits it.
    const nlohmann::json car = {{"ID", 1}, {"Name", "Test"}, {"CarPack", {{"Title", "Test"}, {"CarTier", "C"}}},
                                {"CarSpecAsset", nlohmann::json::object()},
                                {"CarUpgradesData", {{"Engine", {{{"Upgrades", {{"Power", 1}}}}}}}}};
    const auto price = [&](int amount) { return nlohmann::json{{"Item", coin->ID()}, {"Amount", amount}}; };
    const auto pack = [&](nlohmann::json payment) {
        return nlohmann::json{{"Car", 1}, {"ID", tag->ID()}, {"PaymentData", payment}};
    };
    // Loads the car afresh on each call, so a refused case leaves nothing behind for the next.
    const auto load = [&](nlohmann::json packs, nlohmann::json stepPrices) {
        auto cars = ZorvaneDatabase::Load({{"Cars", {car}}});
        CarPacksJson::Apply({{"Packs", packs}, {"UpgradePrices", {{{"Car", 1}, {"Engine", stepPrices}}}}}, *cars, {&items, &rpg});
        return cars;
    };
    // The outer list has one entry per upgrade step, and an entry is itself a list of prices.
    const nlohmann::json good = {{price(500)}};
    auto cars = load({pack({{"Prices", {price(100)}}})}, good);
    EXPECT_EQ(cars->GetCar(1)->CarPack->ID, tag);
    EXPECT_EQ(cars->GetCar(1)->CarUpgradesData->Engine.Upgrades[0].PaymentData.Prices[0].Amount, 500);
    // A granted pack needs no price.
    EXPECT_NO_THROW(load({pack({{"PaymentType", "Free"}})}, good));

    using Korrin::Core::ContentError;
    // Leaving the prices out and giving an empty list are both refused; the Free type above is
    // what permits a pack without them.
    EXPECT_THROW(load({pack({{"PaymentType", "Selectable"}})}, good), ContentError);
    EXPECT_THROW(load({pack({{"PaymentType", "All"}, {"Prices", nlohmann::json::array()}})}, good), ContentError);
    EXPECT_THROW(load({pack({{"Prices", {price(0)}}})}, good), ContentError);
    EXPECT_THROW(load({pack({{"Prices", {price(100)}}})}, {nlohmann::json::array()}), ContentError); // a step without a price
    EXPECT_THROW(load({pack({{"Prices", {price(100)}}})}, {{price(500)}, {price(900)}}), ContentError); // more prices than steps
    // The item database holds just the coin, so this ID resolves to nothing and the load fails.
    EXPECT_THROW(load({pack({{"Prices", {{{"Item", 99}, {"Amount", 5}}}}})}, good), ContentError);
}
