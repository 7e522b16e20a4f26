/*
 * Runs the car shop inside the EconomyWorld fixture and checks which packs can be bought, what a
 * purchase takes, when the goods arrive and what a save made in between holds. Buy charges the
 * wallet first and then opens packWindow; the pack, its car and the callback follow only when
 * Confirm is called on that window. Claims without a price go through TryClaimContent and the same
 * windows, one claim at a time, so a later one waits for the earlier. Most purchase tests
 * therefore read the state twice, once with the window open and once after Confirm, and call Step
 * where a window needs frames to close or open.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Storage/PreferencesStorage.h"
#include "game/Services/RedeemCodeService.h"
#include "tests/game/Services/EconomyWorld.h"

namespace {

using namespace DragRacing;
using Korrin::RPG::Items::PaymentPriceType;
using Korrin::RPG::Items::PriceData;

class ShopTest : public Testing::EconomyWorld {
protected:
    // Fills in only the tag and the payment, which is enough for price checks. Each call makes a
    // new object, so a pack made with the default tag is not the same pointer as Pack(57).
    std::shared_ptr<Cars::CarPackData> MakePack(PaymentPriceType type, std::vector<PriceData> prices, int tag = 57)
    {
        auto pack = std::make_shared<Cars::CarPackData>();
        pack->ID = rpg->GetTagByEntityID(tag);
        pack->PaymentData = {std::move(prices), type};
        return pack;
    }
    // Pico's pack: 8000 coins.
    std::shared_ptr<Cars::CarPackData> Pico() const { return Pack(21); }
};

struct SeasonOf final : Cars::ISeasonPacks {
    const Cars::CarPackData* pack = nullptr;
    // Matches by address, so another pack object with the same tag does not count as the season's.
    // The pack must be set before use: while it is null, a null argument matches.
    bool IsCurrentSeasonPack(const Cars::CarPackData* p) const override { return p == pack; }
};

} // namespace

TEST_F(ShopTest, CanBuyFollowsThePaymentRuleAndTheWallet)
{
    // Both balances sit on a boundary: coins are one short of the 100 asked below, gems are
    // exactly the 5 asked. This pins the comparison as "at least", not "more than".
    Give(coins, 99);
    Give(gems, 5);
    const auto selectable = MakePack(PaymentPriceType::Selectable, {{coins, 100}, {gems, 5}});
    // For Selectable the index picks one price; for All every price is due together and the
    // amounts per item are added up. With 99 coins, 60 + 60 = 120 is refused although each half
    // alone would pass, while 40 + 59 = 99 just fits.
    struct Case {
        std::shared_ptr<Cars::CarPackData> pack;
        int index;
        bool buyable;
    } cases[] = {
        {selectable, 0, false},  // 99 of 100 coins
        {selectable, 1, true},   // 5 gems
        {selectable, 7, true},   // past the list: the last price
        {selectable, -1, true},  // no price asked: the free buy
        {selectable, -5, true},
        {MakePack(PaymentPriceType::Unsellable, {{coins, 1}}), -1, false},
        {MakePack(PaymentPriceType::Selectable, {}), 0, false}, // nothing listed is not for sale
        {MakePack(PaymentPriceType::Unsellable, {}), 0, false},
        // A free pack that still lists a price charges it whole: a short balance refuses it.
        {MakePack(PaymentPriceType::Free, {{coins, 1000}}), 0, false},
        {MakePack(PaymentPriceType::Free, {{coins, 99}}), 0, true},
        {MakePack(PaymentPriceType::Free, {}), 0, true},
        {MakePack(PaymentPriceType::All, {{coins, 50}, {gems, 5}}), 0, true},
        {MakePack(PaymentPriceType::All, {{coins, 60}, {coins, 60}}), 0, false}, // one item twice is summed
        {MakePack(PaymentPriceType::All, {{coins, 40}, {coins, 59}}), 0, true},
    };
    for (const auto& c : cases) EXPECT_EQ(shop->CanBuy(c.pack.get(), c.index), c.buyable) << "index " << c.index;
    // CanBuy accepts both pack and offer pointers, so a bare nullptr would be ambiguous; the cast
    // selects the pack overload.
    EXPECT_FALSE(shop->CanBuy(static_cast<const Cars::CarPackData*>(nullptr), 0));

    // The current season's pack is earned, never sold.
    auto season = std::make_shared<SeasonOf>();
    // Index 1 of this same pack was buyable above with 5 gems, so the refusal below can come only
    // from the season rule.
    season->pack = selectable.get();
    shop->SetSeason(season);
    EXPECT_FALSE(shop->CanBuy(selectable.get(), 1));

    Services::CarShopOffer iap;
    iap.Type = Services::CarShopOfferType::IAP;
    // An empty Free pack is buyable when asked for directly, as the table shows, so here the
    // offer's type alone causes the refusal.
    iap.Pack = MakePack(PaymentPriceType::Free, {});
    EXPECT_FALSE(shop->CanBuy(&iap, 0)) << "no store in this build";
}

TEST_F(ShopTest, OffersListTheSectionsPacksInCollectionOrder)
{
    auto paint = shop->GetOffers(ShopSections::Paint);
    ASSERT_EQ(paint.size(), 3u);
    for (const auto& offer : paint) {
        EXPECT_EQ(offer.Type, Services::CarShopOfferType::Pack);
        EXPECT_EQ(offer.Pack->ShopSection, ShopSections::Paint);
        EXPECT_FALSE(offer.PriceOverride.has_value());
    }
    EXPECT_EQ(paint[0].Pack->ID->ID(), 57);
    EXPECT_TRUE(shop->GetOffers(ShopSections::Featured).empty());
    // Cars 1 and 7 start the game; 2 and 8 are the C-class prompt's.
    auto start = shop->GetStartCarsOffer();
    ASSERT_EQ(start.size(), 2u);
    // The pack holds its car through a weak pointer, which has to be locked before the ID can be
    // read.
    EXPECT_EQ(start[1].Pack->CarEntity.lock()->ID(), 7);
    auto cClass = shop->GetCClassCarsOffer();
    ASSERT_EQ(cClass.size(), 2u);
    EXPECT_EQ(cClass[0].Pack->CarEntity.lock()->ID(), 2);
    ASSERT_EQ(shop->GetExpansionOffers(Pico().get()).size(), 1u);
    EXPECT_EQ(shop->GetExpansionOffers(Pico().get())[0].Pack->ID->ID(), 22);
    // An unknown tag gives null, not an exception or an empty pack.
    EXPECT_EQ(shop->GetPack(999), nullptr);
}

TEST_F(ShopTest, PackStatesFollowOwnershipAndRequiredTags)
{
    auto bodyKit = Pack(22); // needs Pico
    // A missing required tag is reported ahead of plain Locked, so the shop can tell "not yet
    // offered" from "not yet bought".
    EXPECT_EQ(shop->GetPackState(bodyKit.get()), Cars::CarPackState::Unavailable);
    EXPECT_EQ(shop->GetPackState(Pico().get()), Cars::CarPackState::Locked);
    // UnlockPack grants directly, with no price and no window. This one call moves two packs: Pico
    // becomes Unlocked, and the body kit goes from Unavailable to Locked because its required tag
    // is now held.
    shop->UnlockPack(Pico());
    EXPECT_EQ(shop->GetPackState(Pico().get()), Cars::CarPackState::Unlocked);
    EXPECT_EQ(shop->GetPackState(bodyKit.get()), Cars::CarPackState::Locked);
}

TEST_F(ShopTest, UnlockPackAddsAndSelectsTheFirstCarOnceAndStoresACockpitsSkin)
{
    shop->UnlockPack(Pico());
    ASSERT_EQ(garage->Cars().size(), 1u);
    const auto car = garage->SelectedCar();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->CarEntity->ID(), 1);
    ASSERT_EQ(car->CarDesigns->size(), 3u);
    // One design is made for each slot, all starting from the pack's own parts.
    for (int slot = 0; slot < 3; ++slot) {
        const auto& design = *(*car->CarDesigns)[static_cast<std::size_t>(slot)];
        EXPECT_EQ(design.DesignSlot, slot);
        EXPECT_TRUE(design.EqualsParts(Pico()->CarDesign.get()));
        EXPECT_FLOAT_EQ(design.SuspensionHeight, 0.75f);
        EXPECT_EQ(design.WindowTransparency, 0);
    }
    // EqualsParts above compares contents, this compares addresses. Both must hold, or tuning one
    // slot would also change the pack's shared definition.
    EXPECT_NE((*car->CarDesigns)[0]->Parts, Pico()->CarDesign->Parts) << "each design owns a copy of the parts";
    shop->UnlockPack(Pico());
    EXPECT_EQ(garage->Cars().size(), 1u) << "an owned pack adds nothing";

    auto cockpit = Pack(158);
    auto skin = [](std::string thumbnail, std::shared_ptr<Cars::CarPackData> pack) {
        ControlSkin::ControlSkinDefinition definition;
        definition.Thumbnail = std::move(thumbnail);
        definition.RequiredPack = std::move(pack);
        return definition;
    };
    // The stored preference is a position in this list, not a tag: the cockpit's skin is fourth,
    // so 3 is expected below. Reordering the list changes the expected value.
    skins->Skins = {skin("Default", nullptr), skin("A", Pack(146)), skin("B", Pack(157)), skin("C", cockpit)};
    shop->UnlockPack(cockpit);
    EXPECT_TRUE(tags->HasTag(cockpit->ID.get()));
    EXPECT_EQ(Korrin::Storage::PreferencesStorage::LoadFromInt(Cars::CarsShopService::ControlSkinPreferenceKey), 3);
}

TEST_F(ShopTest, TryClaimContentShowsTheItemsThenEachPackAndQueuesALaterClaim)
{
    const std::vector<Korrin::RPG::Items::ItemFactoryData> rewards = {{coins, nullptr, 0, 100}, {gems, nullptr, 0, 3}};
    int done = 0, second = 0;
    shop->TryClaimContent(rewards, {Pack(57), Pack(8)}, [&] { ++done; });
    // Called while the first claim's window is still open, so it must neither replace that window
    // nor be lost.
    shop->TryClaimContent({{gems, nullptr, 0, 1}}, {}, [&] { ++second; });
    ASSERT_TRUE(IsOpen(rewardsWindow));
    EXPECT_FALSE(IsOpen(packWindow));
    ASSERT_EQ(rewardsWindow->Rewards()->Items.size(), 2u);
    // Showing the rewards grants nothing; the 100 coins arrive with the confirmation.
    EXPECT_EQ(Held(coins), 0);
    Confirm(rewardsWindow);
    EXPECT_EQ(Held(coins), 100);
    ASSERT_TRUE(IsOpen(packWindow));
    EXPECT_EQ(packWindow->Pack(), Pack(57));
    Confirm(packWindow);
    EXPECT_TRUE(tags->HasTag(Pack(57)->ID.get()));
    // The same window is reused for the next pack, and it is open again as soon as Confirm
    // returns, with no frame stepped.
    ASSERT_TRUE(IsOpen(packWindow));
    EXPECT_EQ(packWindow->Pack(), Pack(8));
    // Two of the three steps are confirmed by now, yet the callback waits for the last pack.
    EXPECT_EQ(done, 0);
    Confirm(packWindow);
    EXPECT_EQ(done, 1);
    // The queued claim runs after the first, with its own callback.
    ASSERT_TRUE(IsOpen(rewardsWindow));
    Confirm(rewardsWindow);
    EXPECT_EQ(second, 1);
    // 3 gems from the first claim plus 1 from the queued one.
    EXPECT_EQ(Held(gems), 4);

    int empty = 0;
    // With nothing to show there is nothing to confirm, so the callback runs before the call
    // returns.
    shop->TryClaimContent({}, {}, [&] { ++empty; });
    EXPECT_EQ(empty, 1);
}

// The first car of a new player, who has no coins: index -1 buys without paying.
TEST_F(ShopTest, ANegativePriceIndexBuysWithoutTakingAnything)
{
    // Far below the 8000 asked, so index 0 is refused and only the free path can succeed.
    Give(coins, 10);
    Services::CarShopOffer offer;
    offer.Pack = Pico();
    ASSERT_FALSE(shop->CanBuy(&offer, 0));
    ASSERT_TRUE(shop->CanBuy(&offer, -1));
    EXPECT_FALSE(shop->GetPrice(&offer, -1));
    int called = 0;
    shop->Buy(&offer, -1, [&] { ++called; });
    ASSERT_TRUE(IsOpen(packWindow));
    EXPECT_EQ(Held(coins), 10);
    // Nothing was taken, so there is no payment to hold while the window is open.
    EXPECT_TRUE(shop->GetPendingPayments().empty());
    Confirm(packWindow);
    EXPECT_EQ(garage->Cars().size(), 1u);
    EXPECT_EQ(Held(coins), 10);
    EXPECT_EQ(called, 1);

    // A list finds a card by its offer: the same pack, id, kind and override presence.
    Services::CarShopOffer same = offer;
    EXPECT_TRUE(same == offer);
    // The override is empty and still breaks equality, because only its presence is compared.
    same.PriceOverride = Korrin::RPG::Items::PaymentData{};
    EXPECT_FALSE(same == offer);

    // An override price is skipped the same way.
    offer.PriceOverride = Korrin::RPG::Items::PaymentData{{{coins, 500}}, PaymentPriceType::Selectable};
    EXPECT_FALSE(shop->CanBuy(&offer, 0));
    EXPECT_TRUE(shop->CanBuy(&offer, -1));
}

TEST_F(ShopTest, BuyTakesThePriceAndUnlocksOnlyOnConfirm)
{
    Give(coins, 10000);
    int bought = 0;
    shop->OnPurchased.Subscribe([&](const std::shared_ptr<Cars::CarPackData>&) { ++bought; });
    ASSERT_TRUE(shop->CanBuy(Pico().get(), 0));
    int called = 0;
    shop->Buy(Pico(), 0, [&] { ++called; });
    // 10000 - 8000: the price leaves the wallet at Buy, before the window is confirmed.
    EXPECT_EQ(Held(coins), 2000);
    ASSERT_TRUE(IsOpen(packWindow));
    EXPECT_TRUE(garage->Cars().empty());
    Confirm(packWindow);
    EXPECT_FALSE(IsOpen(packWindow));
    EXPECT_EQ(garage->Cars().size(), 1u);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(shop->GetPendingPayments().empty());
}

TEST_F(ShopTest, AConfirmedPurchaseIsSaved)
{
    Testing::SaveRequests saves;
    Give(coins, 10000);
    shop->Buy(Pico(), 0, nullptr);
    ASSERT_TRUE(IsOpen(packWindow));
    // Read after Buy, so that save requests made during the payment cannot satisfy the check
    // below.
    const int beforeConfirm = saves.count;
    Confirm(packWindow);
    EXPECT_GT(saves.count, beforeConfirm) << "the unlocked pack and its car must reach the save";
}

// Every pay-first flow: whatever the player does with the open window, the money or the goods.
TEST_F(ShopTest, APaidPackSurvivesTheBackKeyADoubleTapAndARestart)
{
    // Enough for two Picos, so a second charge would go through and leave 4000. The 12000 expected
    // below therefore proves that the repeat was ignored, not refused for lack of coins.
    Give(coins, 20000);
    shop->Buy(Pico(), 0, nullptr);
    ASSERT_TRUE(IsOpen(packWindow));

    PressBack();
    EXPECT_TRUE(IsOpen(packWindow)) << "the back key must not drop a paid pack";
    EXPECT_FALSE(manager->_closeLayer->ActiveSelf());

    // A double tap buys the pack once.
    EXPECT_TRUE(shop->IsPurchasing(Pico().get()));
    shop->Buy(Pico(), 0, nullptr);
    EXPECT_EQ(Held(coins), 12000);

    // A save now (and so a restart) finds the money, not a loss.
    auto whileOpen = SaveNow();
    // The wallet holds 12000 at this moment, but the save counts the pending 8000 back in.
    // Together with the missing tag 21, the save holds the money or the pack, never both.
    EXPECT_EQ(SavedAmount(*whileOpen, 1), 20000);
    EXPECT_FALSE(whileOpen->AccountTags.contains(21));

    Confirm(packWindow);
    EXPECT_FALSE(IsOpen(packWindow));
    auto afterConfirm = SaveNow();
    EXPECT_EQ(SavedAmount(*afterConfirm, 1), 12000);
    EXPECT_EQ(afterConfirm->AccountTags.at(21), 1);
    EXPECT_EQ(afterConfirm->Garage.Cars.size(), 1u);
}

TEST_F(ShopTest, APurchaseWhileAnotherClaimIsOpenWaitsItsTurn)
{
    Give(coins, 50000);
    int first = 0, second = 0;
    shop->Buy(Pico(), 0, [&] { ++first; });
    // Payment does not wait for the queue: this pack is charged at once and only its window is
    // held back.
    shop->Buy(Pack(27), 0, [&] { ++second; });
    EXPECT_EQ(Held(coins), 12000); // both paid: 8,000 and 30,000
    ASSERT_TRUE(IsOpen(packWindow));
    EXPECT_EQ(packWindow->Pack(), Pico());
    Confirm(packWindow);
    EXPECT_EQ(first, 1);
    // The pack is checked as well as the window, since an open window could still be showing Pico.
    // The frame limit ends the loop if the second claim never appears, and the assertion after it
    // then fails.
    for (int frame = 0; frame < 60 && !(IsOpen(packWindow) && packWindow->Pack() == Pack(27)); ++frame) Step();
    ASSERT_TRUE(IsOpen(packWindow));
    EXPECT_EQ(packWindow->Pack(), Pack(27));
    Confirm(packWindow);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(tags->HasTag(Pack(27)->ID.get()));
    EXPECT_TRUE(shop->GetPendingPayments().empty());
}

TEST_F(ShopTest, APurchaseInASceneWithoutAClaimWindowOrWithAShortBalanceTakesNothing)
{
    Give(coins, 10000);
    // A short balance of the price taken: nothing is taken down to what is held.
    shop->Buy(Pack(27), 0, nullptr);
    EXPECT_EQ(Held(coins), 10000);
    EXPECT_FALSE(IsOpen(packWindow));
    // Removes the window at once instead of at the end of the frame. The balance covers Pico, so
    // the missing window is the only reason left to refuse.
    Engine::Object::DestroyImmediate(packWindow->GetGameObject());
    shop->Buy(Pico(), 0, nullptr);
    EXPECT_EQ(Held(coins), 10000);
    EXPECT_FALSE(shop->IsPurchasing(Pico().get()));
}

TEST_F(ShopTest, AClaimWhoseWindowGoesUnconfirmedIsShownAgainAndLaterClaimsStillRun)
{
    int first = 0, second = 0;
    shop->TryClaimContent({}, {Pack(57)}, [&] { ++first; });
    shop->TryClaimContent({{gems, nullptr, 0, 2}}, {}, [&] { ++second; });
    ASSERT_TRUE(IsOpen(packWindow));
    // Closed without its confirmation, as a scene change does.
    manager->CloseFocusedWindow({}, false);
    // Waits for the close first; otherwise the next loop would see the still-open window and stop
    // before any reopening had happened.
    for (int frame = 0; frame < 30 && IsOpen(packWindow); ++frame) Step();
    for (int frame = 0; frame < 30 && !IsOpen(packWindow); ++frame) Step();
    ASSERT_TRUE(IsOpen(packWindow)) << "the unconfirmed pack is offered again";
    EXPECT_EQ(packWindow->Pack(), Pack(57));
    // Closing without confirmation grants nothing, even though the window was shown.
    EXPECT_FALSE(tags->HasTag(Pack(57)->ID.get()));
    Confirm(packWindow);
    EXPECT_TRUE(tags->HasTag(Pack(57)->ID.get()));
    EXPECT_EQ(first, 1);
    for (int frame = 0; frame < 30 && !IsOpen(rewardsWindow); ++frame) Step();
    ASSERT_TRUE(IsOpen(rewardsWindow));
    Confirm(rewardsWindow);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Held(gems), 2);
}

TEST_F(ShopTest, AClaimOpensAndConfirmsWhileGameTimeIsStopped)
{
    Give(coins, 10000);
    // No frame is stepped in this test, so opening and confirming have to complete with game time
    // standing still.
    Engine::Time::SetTimeScale(0);
    shop->Buy(Pico(), 0, nullptr);
    ASSERT_TRUE(IsOpen(packWindow));
    Confirm(packWindow);
    // The time scale is engine-wide state, so it is put back to normal here.
    Engine::Time::SetTimeScale(1);
    EXPECT_FALSE(IsOpen(packWindow));
    EXPECT_TRUE(tags->HasTag(Pico()->ID.get()));
}

TEST_F(ShopTest, APackPaidButNotYetConfirmedIsSavedAsAPendingGrantNotAsMoney)
{
    auto redeem = std::make_shared<Services::RedeemCodeService>(nullptr, shop, actor, nullptr, nullptr);
    // Registering this service changes what a save made before confirmation holds. In the restart
    // test above the price is counted back into the balance; here the save keeps the reduced
    // balance, 10000 - 8000 = 2000, and lists pack 21 as still owed.
    Korrin::Architecture::AppServiceLocator::Instance().Register(redeem, Korrin::Architecture::ServiceLocatorScope::Application);
    Give(coins, 10000);
    shop->Buy(Pico(), 0, nullptr);
    ASSERT_TRUE(IsOpen(packWindow));
    auto whileOpen = SaveNow();
    EXPECT_EQ(SavedAmount(*whileOpen, 1), 2000);
    EXPECT_EQ(whileOpen->RedeemCode.PendingPacks, (std::vector<std::int32_t>{21}));
    Confirm(packWindow);
    auto afterConfirm = SaveNow();
    // The confirmation moves the pack from the pending list to the account tags, so a later load
    // finds it once.
    EXPECT_TRUE(afterConfirm->RedeemCode.PendingPacks.empty());
    EXPECT_EQ(afterConfirm->AccountTags.at(21), 1);
}
