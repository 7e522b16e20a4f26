#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "framework/Core/ContentError.h"
#include "framework/Core/ContentFiles.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "game/Cars/CarData.h"
#include "game/Cars/CarDesignData.h"
#include "game/Cars/CarDesignLayers.h"
#include "game/Cars/CarsService.h"
#include "game/Core/ZorvaneItemInfoMetaData.h"
#include "game/Database/CarPacksJson.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;
using Korrin::RPG::Items::PaymentPriceType;

namespace {

// The shipped cars with their packs and step prices, read against the shipped databases.
class CarPacksContent : public Testing::EngineFixture {
protected:
    CarPacksContent()
    {
        Korrin::RPG::Items::ItemInfoMetaDataTypes types;
        Items::ZorvaneItemInfoMetaData::Register(types);
        items = Korrin::RPG::Items::ItemsGameDatabase::LoadFromContent(types);
        rpg = Korrin::RPG::RPGGameDatabase::LoadFromContent();
        cars = ZorvaneDatabase::LoadFromContent();
        packs = CarPacksJson::ApplyFromContent(*cars, {items.get(), rpg.get()});
        cars->InitializeCache();
    }

    std::shared_ptr<Korrin::RPG::Items::ItemsGameDatabase> items;
    std::shared_ptr<Korrin::RPG::RPGGameDatabase> rpg;
    std::shared_ptr<ZorvaneDatabase> cars;
    std::shared_ptr<Cars::CarPackCollection> packs;
};

} // namespace

TEST_F(CarPacksContent, EveryCarIsSoldByItsOwnTaggedPricedPack)
{
    // The rest of the collection are part packs, without a car of their own.
    std::size_t carPacks = 0;
    for (const auto& pack : packs->Packs) carPacks += pack->CarEntity.lock() ? 1 : 0;
    ASSERT_EQ(carPacks, cars->Cars.size());
    std::set<int> tags;
    Cars::CarsService service(cars);
    for (const auto& car : cars->Cars) {
        SCOPED_TRACE(car->Name);
        const auto& pack = *car->CarPack;
        EXPECT_EQ(pack.CarEntity.lock(), car);
        ASSERT_NE(pack.ID, nullptr);
        EXPECT_TRUE(tags.insert(pack.ID->ID()).second) << "an ownership tag is shared";
        EXPECT_TRUE(pack.ShowParams);
        const ShopSections byTier[] = {ShopSections::TierD, ShopSections::TierC, ShopSections::TierB,
                                       ShopSections::TierA, ShopSections::TierS, ShopSections::TierX};
        EXPECT_EQ(pack.ShopSection, byTier[static_cast<int>(pack.CarTier)]);
        ASSERT_EQ(pack.PaymentData.PaymentType, PaymentPriceType::Selectable);
        ASSERT_TRUE(pack.GetPrices(0).has_value());
        // The card shows the index the stock car gets once owned (one point of slack for float rounding).
        auto fresh = service.CreareCarData(car->ID());
        EXPECT_NEAR(pack.PowerIndex, fresh->PowerIndex(), 1);
    }
}

TEST_F(CarPacksContent, EveryStepCostsMoreThanTheOneBefore)
{
    for (const auto& car : cars->Cars)
        for (int c = 0; c < Cars::UpgradeCategoryCount; ++c) {
            const auto& steps = car->CarUpgradesData->GetCategory(static_cast<Cars::UpgradeCategory>(c)).Upgrades;
            for (std::size_t i = 0; i < steps.size(); ++i) {
                SCOPED_TRACE(car->Name + " category " + std::to_string(c) + " step " + std::to_string(i));
                const auto& prices = steps[i].PaymentData.Prices;
                ASSERT_FALSE(prices.empty());
                EXPECT_LE(prices.size(), 2u);
                if (i > 0) {
                    EXPECT_GT(prices[0].Amount, steps[i - 1].PaymentData.Prices[0].Amount);
                }
            }
        }
}

// Every part a pack lists points back to that pack, which locks it until the pack is owned; the
// stock parts (index 0 of each layer) belong to no pack.
TEST_F(CarPacksContent, EveryPackedPartPointsBackToItsOnlyPack)
{
    std::size_t packed = 0;
    for (const auto& pack : packs->Packs)
        for (const auto& part : pack->Parts) {
            SCOPED_TRACE(pack->Title);
            EXPECT_EQ(part->Pack.lock(), pack);
            ++packed;
        }
    EXPECT_GT(packed, 0u);
    auto stock = [](const Cars::CarDesignData& design) {
        for (const auto& layer : design.Layers)
            if (!layer.Parts.empty()) {
                EXPECT_TRUE(layer.Parts[0]->Pack.expired()) << Cars::CarDesignLayerName(layer.LayerID);
            }
    };
    stock(*cars->Art.SharedDesignData);
    for (const auto& car : cars->Cars) stock(*car->CarDesignData);
}

TEST_F(CarPacksContent, APartListedByTwoPacksIsAContentError)
{
    auto json = Korrin::Core::ContentFiles::ReadJson(CarPacksJson::FileName);
    for (auto& pack : json["PartPacks"])
        if (pack["ID"] == 82) pack["Parts"].push_back({{"Layer", "decals"}, {"Index", 1}}); // a stripe of pack 81, read first
    auto fresh = ZorvaneDatabase::LoadFromContent();
    try {
        CarPacksJson::Apply(json, *fresh, {items.get(), rpg.get()});
        ADD_FAILURE() << "no content error";
    } catch (const Korrin::Core::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("part 1 of layer 'decals' is already in pack 81"), std::string::npos) << error.what();
    }
}

// Every card is drawn on its own art, so it reads the same on any window behind it.
TEST_F(CarPacksContent, EveryPacksCardHasALogoAndABackgroundThatExist)
{
    auto exists = [](const std::string& key) {
        return !key.empty() && std::filesystem::exists(Korrin::Core::ContentFiles::Directory() / (key + ".svg"));
    };
    for (const auto& pack : packs->Packs) {
        SCOPED_TRACE(pack->Title);
        EXPECT_TRUE(exists(pack->Logo)) << pack->Logo;
        EXPECT_TRUE(exists(pack->BackgroundSprite)) << pack->BackgroundSprite;
    }
}
