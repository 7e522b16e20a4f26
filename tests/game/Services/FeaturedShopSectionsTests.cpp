/*
 * Runs the car shop with its featured offers end to end: the shipped offers, a fetched override
 * laid over them, the list the shop builds from both, and the purchase that ends in the claim
 * window. Override() pushes one value into the remote configuration, after which the shop or a
 * provider is asked again. Tests of the shop's own list call StartUp() first, because it swaps the
 * fixture's shop for the one the start-up tasks registered; the last test builds its providers by
 * hand instead. Payment and grants are read from the wallet and the tags.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/FileRemoteConfigPlatform.h"
#include "framework/Saves/ISaveable.h"
#include "framework/Saves/SaveSystem.h"
#include "game/Cars/InitializeCarsShopService.h"
#include "game/Services/FeaturedShopOfferProvider.h"
#include "game/Services/ZorvaneRemoteConfig.h"
#include "game/Tasks/InitializeFeaturedShopOfferProvider.h"
#include "tests/game/Services/EconomyWorld.h"

namespace {

using namespace DragRacing;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Services::CarShopOfferType;

// The shipped featured offers, the remote overrides of a file-backed remote configuration, and
// the Loader's two start-up tasks in its order: the offers first, then the shop that lists them.
class FeaturedShop : public Testing::EconomyWorld {
protected:
    FeaturedShop()
    {
        remote = std::make_shared<Services::ZorvaneRemoteConfig>(
            "production", "", std::make_shared<Engine::FileRemoteConfigPlatform>(DataDir() / "remote.json", DataDir() / "cache.json"));
        // Registered here, before StartUp(), so that the tasks can find this remote configuration
        // in the application scope when they are activated.
        AppServiceLocator::Instance().Register(remote, ServiceLocatorScope::Application);
    }

    // Fills in the fields of both tasks by hand and then runs them. A failed ASSERT returns from
    // this method alone and not from the calling test.
    void StartUp()
    {
        auto* offers = Engine::GameObject::Create("Offers")->AddComponent<Services::InitializeFeaturedShopOfferProvider>();
        offers->_packs = packs;
        offers->_storage = Services::FeaturedShopStorage::LoadFromContent();
        auto* shopTask = Engine::GameObject::Create("Shop")->AddComponent<Cars::InitializeCarsShopService>();
        shopTask->_packCollection = packs;
        shopTask->_claimWindows = std::make_shared<UI::Claim::ShopClaimWindows>();
        // The casts give both pointers one type, without which the braced list could not be
        // deduced. The order matters: the second task is activated only after the first has
        // reported Success, so the offers are in place when the shop is set up.
        for (Korrin::Tasks::BaseTask* task : {static_cast<Korrin::Tasks::BaseTask*>(offers), static_cast<Korrin::Tasks::BaseTask*>(shopTask)}) {
            task->Initialize();
            task->Activate();
            ASSERT_EQ(task->State(), Korrin::Tasks::State::Success);
        }
        // The inherited pointer is moved to the shop the task registered, so the tests talk to the
        // one that lists the featured offers.
        shop = AppServiceLocator::Instance().Get<Cars::CarsShopService>(ServiceLocatorScope::Application);
    }

    // One fetched value of "OverrideOfferData".
    void Override(const std::string& offers)
    {
        // The argument is a JSON array, wrapped here in an object, so [] becomes {"Offers":[]}.
        // The snapshot carries this one key, and each call replaces the earlier overrides instead
        // of adding to them.
        Engine::RuntimeConfig config;
        config.values["OverrideOfferData"] = R"({"Offers":)" + offers + "}";
        // The counter is raised before use, so each snapshot has a later time than the one before
        // it, starting with DateTime(1).
        remote->ApplySnapshot(&config, Engine::ConfigRequestStatus::Success, Engine::DateTime(++fetches));
    }

    // The result points into the list passed in, so the caller must keep that list alive while
    // using it. Null means that no offer has the id.
    static const Services::CarShopOffer* Find(const Cars::CarsShopService::OfferList& offers, const std::string& id)
    {
        for (const auto& offer : offers)
            if (offer.OfferId == id) return &offer;
        return nullptr;
    }
    // Keeps the order of the list, so a comparison with the result checks the order of the offers
    // too.
    static std::vector<std::string> Ids(const Cars::CarsShopService::OfferList& offers)
    {
        std::vector<std::string> ids;
        for (const auto& offer : offers) ids.push_back(offer.OfferId);
        return ids;
    }

    std::shared_ptr<Services::ZorvaneRemoteConfig> remote;
    std::int64_t fetches = 0;
};

// starter_fuel now also grants the street paints (pack 57, 2000 coins in the shop) for 5 gems.
const char* StarterWithPaints =
    R"([{"OfferId":"starter_fuel","PayloadJson":"{\"Items\":[{\"ItemID\":7,\"Count\":10}],\"Packs\":[57]}",)"
    R"("PriceJson":"{\"Currency\":{\"PaymentType\":0,\"Prices\":[{\"ItemId\":3,\"Amount\":5}]}}"}])";

// Counts how often it is asked to save; the flag is ignored and success is reported each time.
class CountingSaveable final : public Korrin::Saves::ISaveable {
public:
    bool Save(bool) override
    {
        ++saves;
        return true;
    }
    int saves = 0;
};

} // namespace

TEST_F(FeaturedShop, AnOverriddenOfferShowsInTheFeaturedSectionAndSellsForGemsThroughTheClaimWindow)
{
    StartUp();
    auto featured = shop->GetOffers(ShopSections::Featured);
    // Before any override the shipped offer is a currency offer priced in coins, with no pack
    // attached.
    ASSERT_EQ(Ids(featured), std::vector<std::string>{"starter_fuel"});
    EXPECT_EQ(featured[0].Type, CarShopOfferType::Currency);
    EXPECT_EQ(featured[0].Pack, nullptr);
    ASSERT_TRUE(featured[0].PriceOverride);
    EXPECT_EQ(featured[0].PriceOverride->Prices.at(0).ItemEntity, coins);
    EXPECT_EQ(Ids(shop->GetOffers(ShopSections::Currencies)), (std::vector<std::string>{"coins_small", "coins_large", "gems_pile"}));

    // The shop asks the provider each time, so a fetched override shows at once.
    Override(StarterWithPaints);
    featured = shop->GetOffers(ShopSections::Featured);
    ASSERT_EQ(featured.size(), 1u);
    // A copy, so the pointer given to CanBuy and Buy stays valid until the claim is confirmed.
    const auto offer = featured[0];
    EXPECT_EQ(offer.OfferId, "starter_fuel");
    EXPECT_EQ(offer.Type, CarShopOfferType::Currency);
    EXPECT_EQ(offer.Pack, Pack(57));
    EXPECT_TRUE(offer.IAP.empty());
    ASSERT_TRUE(offer.PriceOverride);
    EXPECT_EQ(offer.PriceOverride->Prices.at(0).ItemEntity, gems);
    EXPECT_EQ(offer.PriceOverride->Prices.at(0).Amount, 5);

    // 5000 coins would cover the pack's own 2000, but the offer asks for 5 gems and none are held
    // yet.
    Give(coins, 5000);
    EXPECT_FALSE(shop->CanBuy(&offer, 0)) << "the override's price, not the pack's";
    Give(gems, 5);
    ASSERT_TRUE(shop->CanBuy(&offer, 0));
    int bought = 0;
    // The gems go at once, from 5 to 0, while the pack's tag is granted only when the window is
    // confirmed. The coins staying at 5000 shows that the pack's own price is not charged on top.
    shop->Buy(&offer, 0, [&] { ++bought; });
    EXPECT_EQ(Held(gems), 0);
    EXPECT_EQ(Held(coins), 5000);
    ASSERT_TRUE(IsOpen(packWindow));
    EXPECT_EQ(packWindow->Pack(), Pack(57));
    EXPECT_FALSE(tags->HasTag(Pack(57)->ID.get()));
    Confirm(packWindow);
    EXPECT_TRUE(tags->HasTag(Pack(57)->ID.get()));
    EXPECT_EQ(bought, 1);
}

TEST_F(FeaturedShop, AnOfferNamingAnUnknownItemOrPackIsDroppedFromTheShop)
{
    StartUp();
    // Emptied first, so the messages found below can only come from the override and not from the
    // start-up.
    Logs().Clear();
    // An override that cannot be resolved takes its offer out of the shop altogether; the shipped
    // version does not step in. Currencies falls from three offers to two, and Featured, which had
    // one, becomes empty.
    Override(R"([{"OfferId":"coins_small","PayloadJson":"{\"Items\":[{\"ItemID\":999,\"Count\":1}]}"},)"
             R"({"OfferId":"starter_fuel","PayloadJson":"{\"Packs\":[4242]}"}])");
    EXPECT_EQ(Ids(shop->GetOffers(ShopSections::Currencies)), (std::vector<std::string>{"coins_large", "gems_pile"}));
    EXPECT_TRUE(shop->GetOffers(ShopSections::Featured).empty());
    EXPECT_TRUE(Logs().Contains("[FeaturedShop] Offer 'coins_small' references unknown item id '999'."));
    EXPECT_TRUE(Logs().Contains("[FeaturedShop] Offer 'starter_fuel' references unknown pack id '4242'."));
}

TEST_F(FeaturedShop, RealMoneyOffersAreListedButNeverSold)
{
    StartUp();
    // A store offer that also names a pack must not sell the pack at the pack's own price.
    Override(R"([{"OfferId":"gems_pile","PayloadJson":"{\"Packs\":[57]}"}])");
    // Kept in a variable because Find returns a pointer into it.
    const auto currencies = shop->GetOffers(ShopSections::Currencies);
    const auto* pile = Find(currencies, "gems_pile");
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile->Type, CarShopOfferType::IAP);
    EXPECT_EQ(pile->IAP, "zorvane.gems.pile");
    EXPECT_EQ(pile->Pack, Pack(57));
    EXPECT_FALSE(pile->PriceOverride);

    // More than the pack's 2000 coins, so the refusal below cannot come from an empty wallet.
    Give(coins, 5000);
    Give(gems, 500);
    EXPECT_FALSE(shop->CanBuy(pile, 0));
    int called = 0;
    shop->Buy(pile, 0, [&] { ++called; });
    // A frame passes before the checks, so a window that opens late would be noticed as well.
    Step();
    EXPECT_FALSE(IsOpen(packWindow));
    EXPECT_EQ(Held(coins), 5000);
    EXPECT_EQ(Held(gems), 500);
    EXPECT_FALSE(tags->HasTag(Pack(57)->ID.get()));
    EXPECT_EQ(called, 0);
}

TEST_F(FeaturedShop, TryCreateOfferTakesItsTypeFromThePriceThenThePrimaryPack)
{
    auto payload = [](std::vector<std::int32_t> packIds) {
        auto p = std::make_shared<Services::FeaturedShopOfferPayload>();
        p->Packs = std::move(packIds);
        return p;
    };
    const Korrin::RPG::Items::PaymentData price{{{gems, 5}}, Korrin::RPG::Items::PaymentPriceType::Selectable};
    // One row of inputs with the offer expected from them. A store id gives IAP, and a price gives
    // Currency even when the pack is unknown; with neither, a known pack is needed or there is no
    // offer. For the ids 4242 and 57 the pack stays null although 57 exists, because only the
    // first id is looked up.
    struct Case {
        const char* name;
        std::shared_ptr<const Services::FeaturedShopOfferPayload> payload;
        std::optional<std::string> iap;
        std::optional<Korrin::RPG::Items::PaymentData> price;
        std::optional<CarShopOfferType> type; // none: no offer
        int pack;                             // 0: none
    } cases[] = {
        {"store", payload({57}), "store.x", std::nullopt, CarShopOfferType::IAP, 57},
        {"currency", payload({8, 57}), std::nullopt, price, CarShopOfferType::Currency, 8}, // the first id
        {"unknown first", payload({4242, 57}), std::nullopt, price, CarShopOfferType::Currency, 0},
        {"pack only", payload({57}), std::nullopt, std::nullopt, CarShopOfferType::Pack, 57},
        {"no pack list", nullptr, std::nullopt, std::nullopt, std::nullopt, 0},
        {"unknown pack only", payload({4242}), std::nullopt, std::nullopt, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        // The section and the zero are the same in all rows, and the name merely becomes the
        // offer's id, so payload, store id and price decide the outcome.
        Services::FeaturedShopOfferData source{c.name, ShopSections::Featured, 0, c.payload, c.iap, c.price};
        const auto offer = shop->TryCreateOffer(source);
        ASSERT_EQ(offer.has_value(), c.type.has_value()) << c.name;
        // Here both sides agree that there is no offer, so nothing is left to compare.
        if (!offer) continue;
        EXPECT_EQ(offer->OfferId, c.name);
        EXPECT_EQ(offer->Type, *c.type) << c.name;
        EXPECT_EQ(offer->Pack, c.pack ? Pack(c.pack) : nullptr) << c.name;
        EXPECT_EQ(offer->IAP, c.iap.value_or("")) << c.name;
        EXPECT_EQ(offer->PriceOverride.has_value(), c.price.has_value()) << c.name;
    }
}

TEST_F(FeaturedShop, TheProviderOverTheGamesServicesReadsTheirSectionPacksItemsAndSaves)
{
    Engine::GameObject::Create("SaveSystem")->AddComponent<Korrin::Saves::SaveSystem>();
    CountingSaveable saveable;
    // Registered by address, so this local has to be taken out again before the test returns,
    // which the last statement does.
    Korrin::Saves::SaveSystem::Register(&saveable);
    Override(StarterWithPaints);
    {
        // StartUp() is not used here: the provider is handed the remote configuration, the
        // fixture's shop and the item database directly.
        Services::FeaturedShopOfferProvider provider(Services::FeaturedShopStorage::LoadFromContent(), nullptr, remote, shop, items);
        std::shared_ptr<const Services::FeaturedShopOfferData> offer;
        ASSERT_TRUE(provider.TryGetOffer("starter_fuel", offer));
        EXPECT_TRUE(offer->Payload->Packs == std::vector<std::int32_t>{57}); // the override, its pack known to the shop
        EXPECT_EQ(offer->CurrencyPrice->Prices.at(0).ItemEntity, gems);  // the database's item
        EXPECT_EQ(provider.GetOffers(ShopSections::Currencies)->size(), 3u);
        // Noting when an offer was last shown asks the save system for one save, which the
        // registered counter sees.
        provider.SetLastShownUtc("starter_fuel", Engine::DateTime(2026, 1, 2, 3, 4, 5, 0, Engine::DateTimeKind::Utc));
        EXPECT_EQ(saveable.saves, 1);
        // An empty list takes the override away. The offer is looked up again, since the pointer
        // held so far was obtained before the change.
        Override("[]");
        ASSERT_TRUE(provider.TryGetOffer("starter_fuel", offer));
        EXPECT_FALSE(offer->Payload->Packs.has_value()); // back to the shipped payload
    }
    // Without any service no item can be checked, so every shipped offer is dropped; nothing fails.
    Services::FeaturedShopOfferProvider bare(Services::FeaturedShopStorage::LoadFromContent(), nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(bare.GetOffers(ShopSections::Featured)->empty());
    EXPECT_TRUE(bare.GetOffers(ShopSections::Currencies)->empty());
    Korrin::Saves::SaveSystem::UnregisterAll();
}
