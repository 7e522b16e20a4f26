/*
 * Starts the game's Loader scene and checks what its start-up leaves behind: the order of the
 * steps, the services in the application scope, the save file and the pooled windows. Each test
 * registers the scenes, loads the Loader and steps frames until a chosen service appears, since
 * the services are not expected right after the load. The order checks need no frames, as they
 * read the names of the StartUp group's children. The last test loads the Loader twice in one
 * runtime, with a save in between, to carry state from one start to the next.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/Tasks/SerialTasks.h"
#include "game/Cars/CarsShopService.h"
#include "game/RewardSystems/TrophyRoad.h"
#include "game/Saves/SaveDataManager.h"
#include "game/Services/FuelService.h"
#include "game/Services/OnlineTicketService.h"
#include "game/Services/RedeemCodeService.h"
#include "game/Services/SponsorPayoutsService.h"
#include "game/UI/Claim/ClaimPackPresenter.h"
#include "game/UI/Claim/ClaimRewardsPresenter.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/SceneNames.h"
#include "tests/support/EngineFixture.h"

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

class LoaderSceneTest : public Testing::EngineFixture {
protected:
    // The waits in these tests end as soon as a service is found, so one left in the shared
    // locator by another test would let them pass before this start-up has done anything.
    LoaderSceneTest() { AppServiceLocator::Instance().Clear(); }
    ~LoaderSceneTest() override { AppServiceLocator::Instance().Clear(); }

    // Gives the child names in hierarchy order. It is empty when no SerialTasks object is called
    // StartUp, and then each lookup in it returns 0, which equals the size, so the ASSERT_LT that
    // follows in the tests fails.
    std::vector<std::string> StartUpOrder()
    {
        std::vector<std::string> names;
        for (auto* group : Runtime().FindObjectsOfType<Korrin::Tasks::SerialTasks>(true))
            if (group->GetGameObject()->Name() == "StartUp")
                for (auto* child : group->GetGameObject()->Children()) names.push_back(child->Name());
        return names;
    }
};

TEST_F(LoaderSceneTest, TheSaveManagerLoadsBeforeTheAccountIsRestoredAndItsStateIsSavedOnFocusLoss)
{
    DragRacing::Scenes::RegisterGameScenes(Runtime());
    Runtime().LoadScene(DragRacing::Scenes::LoaderScene);

    auto order = StartUpOrder();
    auto at = [&order](const std::string& name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    // The account step must be present before it is used as an upper bound: a missing name gets
    // the index order.size(), and every step that exists would count as earlier than it. The save
    // manager needs no such guard, because it is also on the left side below, where a missing name
    // fails.
    ASSERT_LT(at("PrepareAccountActor"), static_cast<std::ptrdiff_t>(order.size()));
    EXPECT_LT(at("InitializeItemFactory"), at("PrepareAccountActor"));
    EXPECT_LT(at("SetSaveSystemDisabledState"), at("InitializeSaveDataManager"));
    EXPECT_LT(at("InitializeSaveDataManager"), at("PrepareAccountActor"));

    ASSERT_TRUE(Driver().StepUntil(
        [] { return AppServiceLocator::Instance().Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application) != nullptr; },
        60));
    // No frame is stepped between this call and the file check, so the save has to be written
    // before the call returns. The wait above makes sure there is an account by then.
    Runtime().SendApplicationFocus(false);
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "Save" / "Shared.data"));
    auto saved = AppServiceLocator::Instance().Get<DragRacing::Saves::SaveDataManager>(ServiceLocatorScope::Application);
    ASSERT_NE(saved, nullptr);
    EXPECT_NE(saved->CachedSharedSlotData(), nullptr);
}

TEST_F(LoaderSceneTest, TheEconomyStartsInOrderAndTheTrophyRoadGivesTheLevel)
{
    DragRacing::Scenes::RegisterGameScenes(Runtime());
    Runtime().LoadScene(DragRacing::Scenes::LoaderScene);

    auto order = StartUpOrder();
    auto at = [&order](const std::string& name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    // The users step is only ever an upper bound below, so its presence is checked first; if it
    // were missing, its index would be the size of the list and the trophy road would pass as
    // earlier.
    ASSERT_LT(at("InitializeUsersService"), static_cast<std::ptrdiff_t>(order.size()));
    EXPECT_LT(at("PrepareTimeService"), at("InitializeFuelService"));
    EXPECT_LT(at("InitializeGarageService"), at("InitializeCarsShopService"));
    // With the next two checks this makes a chain: services, remote config, featured offers, shop.
    // A step that falls out of the middle fails the check where it stands on the left.
    EXPECT_LT(at("InitializeVantorServices"), at("InitializeZorvaneRemoteConfig"));
    EXPECT_LT(at("InitializeZorvaneRemoteConfig"), at("InitializeFeaturedShopOfferProvider"));
    EXPECT_LT(at("InitializeFeaturedShopOfferProvider"), at("InitializeCarsShopService"));
    EXPECT_LT(at("PrepareAccountActor"), at("InitializeFuelService"));
    EXPECT_LT(at("PrepareAccountActor"), at("InitializeOnlineTicketService"));
    EXPECT_LT(at("PrepareAccountActor"), at("InitializeTrophyRoad"));
    EXPECT_LT(at("InitializeTrophyRoad"), at("InitializeUsersService"));
    EXPECT_LT(at("InitializeOnlineService"), at("InitializeRedeemCodeService"));
    EXPECT_LT(at("InitializeCarsShopService"), at("InitializeRedeemCodeService"));
    EXPECT_LT(at("InitializeGarageService"), at("InitializeSponsorPayoutsService"));
    EXPECT_LT(at("InitializeOnlineTicketService"), at("InitializeSponsorPayoutsService"));
    EXPECT_LT(at("InitializeSponsorPayoutsService"), at("InitializeDailySeasonQuestsService"));

    auto& locator = AppServiceLocator::Instance();
    // The lookups below run without further frames, so the shop, fuel, tickets, codes and sponsor
    // must all be registered by the time the level provider is.
    ASSERT_TRUE(Driver().StepUntil(
        [&] { return locator.Get<DragRacing::Users::ILocalUserLevelProvider>(ServiceLocatorScope::Application) != nullptr; }, 60));
    auto shop = locator.Get<DragRacing::Cars::CarsShopService>(ServiceLocatorScope::Application);
    ASSERT_NE(shop, nullptr);
    // The shop reads the featured offers the start-up built before it.
    auto featured = shop->GetOffers(DragRacing::ShopSections::Featured);
    // Fatal, unlike the check after it, because featured[0] may not be read from an empty list.
    ASSERT_EQ(featured.size(), 1u);
    EXPECT_EQ(featured[0].OfferId, "starter_fuel");
    auto fuel = locator.Get<DragRacing::Services::FuelService>(ServiceLocatorScope::Application);
    ASSERT_NE(fuel, nullptr);
    EXPECT_TRUE(fuel->Unlimited());
    EXPECT_EQ(fuel->Current(), 999);
    EXPECT_NE(locator.Get<DragRacing::Services::OnlineTicketService>(ServiceLocatorScope::Application), nullptr);
    EXPECT_NE(locator.Get<DragRacing::Services::RedeemCodeService>(ServiceLocatorScope::Application), nullptr);
    auto sponsor = locator.Get<DragRacing::Services::SponsorPayoutsService>(ServiceLocatorScope::Application);
    ASSERT_NE(sponsor, nullptr);
    EXPECT_EQ(sponsor->GetReward().ItemEntity->ID(), 1) << "paid in coins";
    EXPECT_NE(sponsor->GetReward().Rarity, nullptr);
    auto road = locator.Get<DragRacing::RewardSystems::TrophyRoad>(ServiceLocatorScope::Application);
    ASSERT_NE(road, nullptr);
    EXPECT_GE(road->Tiers().size(), 30u);
    // The cast turns the road into a pointer to its interface part, so equal addresses mean that
    // the player's level comes from this very trophy road and not from a second instance.
    EXPECT_EQ(locator.Get<DragRacing::Users::ILocalUserLevelProvider>(ServiceLocatorScope::Application).get(),
              static_cast<DragRacing::Users::ILocalUserLevelProvider*>(road.get()));
    auto* windows = Korrin::UI::WindowManager::Existing();
    ASSERT_NE(windows, nullptr);
    // Both claim windows are looked up below the pool's parent. Only their presence is checked
    // here, not that either of them is shown.
    EXPECT_NE(windows->_windowPoolParent->GetComponentInChildren<DragRacing::UI::Claim::ClaimPackPresenter>(true), nullptr);
    EXPECT_NE(windows->_windowPoolParent->GetComponentInChildren<DragRacing::UI::Claim::ClaimRewardsPresenter>(true), nullptr);
}

TEST_F(LoaderSceneTest, RewardsOfAUsedCodeLeftPendingAreOfferedAtTheNextStart)
{
    using DragRacing::Services::RedeemCodeService;
    using DragRacing::UI::Claim::ClaimRewardsPresenter;
    DragRacing::Scenes::RegisterGameScenes(Runtime());
    Runtime().LoadScene(DragRacing::Scenes::LoaderScene);
    auto& locator = AppServiceLocator::Instance();
    // Asks for the window manager afresh on each call, so the same check works before and after
    // the second load. Without a manager, without a focused window or with another window in focus
    // it answers false.
    auto rewardsOffered = [] {
        auto* windows = Korrin::UI::WindowManager::Existing();
        return windows && dynamic_cast<ClaimRewardsPresenter*>(windows->FocusedWindow()) != nullptr;
    };
    // Waits for the manager as well as the service: without a manager the check below would be
    // false for the wrong reason.
    ASSERT_TRUE(Driver().StepUntil(
        [&] { return locator.Get<RedeemCodeService>(ServiceLocatorScope::Application) && Korrin::UI::WindowManager::Existing(); }, 60));
    // The baseline: a start with nothing pending offers no rewards, so the window seen after the
    // second load must come from the pending data.
    EXPECT_FALSE(rewardsOffered());

    // A used code whose rewards window never got its confirmation, as a kill leaves it.
    DragRacing::Services::RedeemCodeSaveData pending;
    pending.UsedCodes->push_back("WELCOME");
    pending.PendingItems.push_back({1, 5000});
    auto actor = locator.Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application);
    auto shop = locator.Get<DragRacing::Cars::CarsShopService>(ServiceLocatorScope::Application);
    // Registered under the type and scope the tests read the service from, and built on the
    // account and shop of the running game. The local actor pointer keeps the account alive while
    // the service holds its raw address.
    locator.Register(std::make_shared<RedeemCodeService>(nullptr, shop, actor.get(), pending.UsedCodes, &pending),
                     ServiceLocatorScope::Application);
    // Has to come after the new service is registered and before the scene is loaded again, or the
    // second start would find no pending rewards in the save.
    Runtime().SendApplicationFocus(false); // saves

    Runtime().LoadScene(DragRacing::Scenes::LoaderScene);
    ASSERT_TRUE(Driver().StepUntil(rewardsOffered, 120));
    // Opening the window does not use the rewards up. They stay pending until confirmed, so a game
    // ended at this point could offer them again.
    EXPECT_TRUE(locator.Get<RedeemCodeService>(ServiceLocatorScope::Application)->HasPendingContent());
}

} // namespace
