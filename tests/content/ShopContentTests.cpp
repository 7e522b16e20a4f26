/*
 * Checks what the shop sells and what the reward tracks give against the shipped items, attributes
 * and cars. The fixture loads in order of dependence: items and attributes first, then cars, then
 * the packs applied to those cars, and last the trophy road, which refers to the packs. Tests then
 * cross-check the results, for example that a pack without a price can be earned on the road. The
 * daily login and the seasons are loaded inside their own tests from the same databases.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "game/Cars/CarsShopService.h"
#include "game/Core/ZorvaneItemInfoMetaData.h"
#include "game/Database/CarPacksJson.h"
#include "game/RewardSystems/RewardSystemData.h"
#include "framework/Core/ContentError.h"
#include "game/RewardSystems/SeasonRewardStorage.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;
using Korrin::RPG::Items::PaymentPriceType;

namespace {

// The shop's packs and the trophy road, read against the shipped databases.
class ShopContent : public Testing::EngineFixture {
protected:
    ShopContent()
    {
        // Registered before the item load, which takes these types as its argument.
        Korrin::RPG::Items::ItemInfoMetaDataTypes types;
        Items::ZorvaneItemInfoMetaData::Register(types);
        items = Korrin::RPG::Items::ItemsGameDatabase::LoadFromContent(types);
        rpg = Korrin::RPG::RPGGameDatabase::LoadFromContent();
        cars = ZorvaneDatabase::LoadFromContent();
        // Takes the car database by reference and the other two by pointer, so all three must be
        // loaded by now. The tests below rely on each car having its CarPack after this step.
        packs = CarPacksJson::ApplyFromContent(*cars, {items.get(), rpg.get()});
        // Needs the packs from the line above; moving it up would pass a null pointer for them.
        road = RewardSystems::RewardSystemData::LoadFromContent("TrophyRoad.json", {items.get(), rpg.get(), packs.get()});
        items->InitializeCache();
    }

    std::shared_ptr<Korrin::RPG::Items::ItemsGameDatabase> items;
    std::shared_ptr<Korrin::RPG::RPGGameDatabase> rpg;
    std::shared_ptr<ZorvaneDatabase> cars;
    std::shared_ptr<Cars::CarPackCollection> packs;
    std::shared_ptr<RewardSystems::RewardSystemData> road;
};

} // namespace

TEST_F(ShopContent, EverySectionSellsPacksAndEveryCarHasAPartPackThatNeedsIt)
{
    std::map<ShopSections, int> sold;
    std::set<int> tags;
    for (const auto& pack : packs->Packs) {
        SCOPED_TRACE(pack->Title);
        ASSERT_NE(pack->ID, nullptr);
        // No two packs may share an id tag, whatever section they are in.
        EXPECT_TRUE(tags.insert(pack->ID->ID()).second);
        // A pack needs a title of its own or a car. The car is held weakly, so lock() gives null
        // both when none was set and when it is gone.
        EXPECT_FALSE(pack->Title.empty() && !pack->CarEntity.lock());
        // An unsellable pack has no price to check and must not count as stock for its section, so
        // it is skipped after its source is checked.
        if (pack->PaymentData.PaymentType == PaymentPriceType::Unsellable) {
            EXPECT_EQ(pack->GetInfoType, Cars::CarPackGetInfoType::TrophyRoad) << "an unsellable pack must be earned somewhere";
            continue;
        }
        ASSERT_FALSE(pack->PaymentData.Prices.empty());
        for (const auto& price : pack->PaymentData.Prices) EXPECT_GT(price.Amount, 0);
        // Only priced packs get this far, so the counts below cover what can really be bought.
        ++sold[pack->ShopSection];
    }
    for (auto section : {ShopSections::TierD, ShopSections::TierC, ShopSections::TierB, ShopSections::TierA, ShopSections::TierS,
                         ShopSections::TierX, ShopSections::Extras, ShopSections::Paint, ShopSections::Wheels, ShopSections::Decals,
                         ShopSections::Neons, ShopSections::Cockpits, ShopSections::Roofracks, ShopSections::Avatar})
        EXPECT_GT(sold[section], 0) << "section " << static_cast<int>(section) << " sells nothing";
    for (const auto& car : cars->Cars) {
        SCOPED_TRACE(car->Name);
        ASSERT_FALSE(car->CarPack->ExpansionPacks.empty());
        for (const auto& part : car->CarPack->ExpansionPacks) {
            // A part pack must require exactly one tag, the id of the pack that holds its own car.
            // A second tag, or another car's tag, fails.
            ASSERT_EQ(part->RequiredTags.size(), 1u);
            EXPECT_EQ(part->RequiredTags[0], car->CarPack->ID);
        }
    }
}

// A start car races the onboarding's tier-D races; the C-class prompt offers tier-C cars.
TEST_F(ShopContent, TheStartCarsAreTierDAndTheCClassOfferIsTierC)
{
    // Both pairs must deduce to the same type for this list to compile, so the two id lists have
    // to share one type as well.
    for (const auto& [ids, tier] : {std::pair{Cars::CarsShopService::START_CAR_IDS, Cars::CarTier::D},
                                    std::pair{Cars::CarsShopService::C_CLASS_CAR_IDS, Cars::CarTier::C}}) {
        EXPECT_GE(ids.size(), 2u);
        for (int id : ids) {
            SCOPED_TRACE(id);
            auto car = cars->GetCar(id);
            // Checked as one condition because the next lines go through both pointers.
            ASSERT_TRUE(car && car->CarPack);
            EXPECT_EQ(car->CarPack->CarTier, tier);
            EXPECT_TRUE(car->CarPack->ShowParams) << "the prompts list packs that show their parameters";
        }
    }
}

TEST_F(ShopContent, TheTrophyRoadClimbsThirtyTiersWithRealRewards)
{
    ASSERT_GE(road->Tiers.size(), 30u);
    // A result with a value in it means the road has a problem, so the optional must come back
    // empty.
    EXPECT_EQ(road->Validate(), std::nullopt);
    ASSERT_NE(road->PointItemEntity, nullptr);
    EXPECT_EQ(road->PointItemEntity->Name, "TrophyRoadPoint");
    std::set<const Cars::CarPackData*> earned;
    // Counts the packs that carry a car, and hides the fixture's car database of the same name for
    // the rest of this test.
    int cars = 0;
    for (const auto& tier : road->Tiers) {
        SCOPED_TRACE(tier.Title());
        // Only the free slot has to hold something here; an empty bonus slot is accepted.
        EXPECT_FALSE(tier.Rewards.Free.Empty());
        for (const auto* slot : {&tier.Rewards.Free, &tier.Rewards.Bonus})
            for (const auto& pack : slot->Packs) {
                // Stores the address of the pack, which works because the road and the shop are
                // expected to share the same pack objects. If the road held copies, the search at
                // the end would find none of them.
                earned.insert(pack.get());
                cars += pack->CarEntity.lock() ? 1 : 0;
                EXPECT_EQ(pack->GetInfoType, Cars::CarPackGetInfoType::TrophyRoad);
            }
    }
    EXPECT_GE(cars, 1);
    // Every unsellable pack can be earned here.
    for (const auto& pack : packs->Packs) {
        if (pack->PaymentData.PaymentType == PaymentPriceType::Unsellable) {
            EXPECT_TRUE(earned.contains(pack.get())) << pack->Title;
        }
    }
}

TEST_F(ShopContent, FuelAndTicketsAreConsumablesOfTheServiceRarity)
{
    // The Loader gives the fuel and ticket services these ids.
    const auto consumable = items->GetRarityByEntityID(4);
    ASSERT_NE(consumable, nullptr);
    EXPECT_EQ(consumable->Name, "Consumable");
    // Both names become const char* when the pair is deduced, so texts of different length still
    // fit in one list.
    for (auto [id, name] : {std::pair{7, "Fuel"}, std::pair{5, "OnlineTicket"}}) {
        auto item = items->GetItemByEntityID(id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Name, name);
        EXPECT_TRUE(item->Stackable);
    }
    EXPECT_EQ(items->GetItemByEntityID(3)->Name, "Gems"); // the refill currency
}

TEST_F(ShopContent, TheDailyLoginAndTheSeasonClimbWithRealRewards)
{
    const RewardSystems::RewardSystemData::Databases databases{items.get(), rpg.get(), packs.get()};
    auto login = RewardSystems::RewardSystemData::LoadFromContent("DailyLogin.json", databases);
    ASSERT_TRUE(login->PointAttributeEntity);
    EXPECT_EQ(login->PointAttributeEntity->ID(), 104);
    EXPECT_GE(login->Tiers.size(), 7u);
    // Tier 0 needs 1 point, tier 1 needs 2 and tier 6 needs 7, so a gap, a repeat or a wrong order
    // fails.
    for (std::size_t i = 0; i < login->Tiers.size(); ++i) EXPECT_EQ(login->Tiers[i].RequiredPoints, static_cast<int>(i) + 1) << "a tier per day";

    auto seasons = RewardSystems::SeasonRewardStorage::LoadFromContent(databases);
    auto track = seasons->GetRewardsById(1);
    ASSERT_TRUE(track);
    EXPECT_EQ(track->Tiers.size(), 30u);
    ASSERT_TRUE(track->PointItemEntity);
    EXPECT_EQ(track->PointItemEntity->Name, "SeasonPoint");
    EXPECT_TRUE(seasons->GetLogoById(1));
    // Stricter than the trophy road: both the free and the bonus slot of each tier must hold a
    // reward.
    for (const auto& tier : track->Tiers)
        for (const auto* slot : {&tier.Rewards.Free, &tier.Rewards.Bonus}) {
            EXPECT_FALSE(slot->Empty()) << tier.Tier;
            for (const auto& pack : slot->Packs)
                EXPECT_NE(pack->PaymentData.PaymentType, PaymentPriceType::Unsellable) << "the season's pack is sold again once it ends";
        }
}

TEST_F(ShopContent, ASeasonFileOfTheWrongShapeIsAContentError)
{
    const RewardSystems::RewardSystemData::Databases databases{items.get(), rpg.get(), packs.get()};
    // All four texts are valid JSON, so parsing succeeds and the error has to come from Load. They
    // are a bare number, a list at the top, Entries that is not a list, and an entry that is not
    // an object.
    for (const char* text : {"7", "[]", R"({"Entries": 3})", R"({"Entries": [5]})"})
        EXPECT_THROW(RewardSystems::SeasonRewardStorage::Load(nlohmann::json::parse(text), databases, "Seasons.json"), Korrin::Core::ContentError)
            << text;
}
