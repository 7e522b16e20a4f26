/*
 * Builds an account with real fuel and ticket services, charges it for a race whose map id is
 * unknown, and loads the race scene to see the failure handled. The balances are read from the
 * services before and after, so the refund is checked where the player would notice it. The
 * account, both services and the session must be registered before the scene loads, since the
 * failure handling gets no arguments from the test.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemFactory.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "game/Cars/CarsService.h"
#include "game/Races/RaceSession.h"
#include "game/Scenes/RaceScenes.h"
#include "game/Services/FuelService.h"
#include "game/Services/OnlineTicketService.h"
#include "tests/game/Races/RaceTestWorld.h"

using namespace DragRacing;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

// A race whose map never loads: the fuel and tickets its selection took come back, and the
// game heads for the menu instead of standing dark.
namespace {
class RaceStartFailure : public Testing::RaceTestWorld {};
} // namespace

TEST_F(RaceStartFailure, AMapThatNeverLoadsGivesBackTheFuelAndTicketsAndHeadsForTheMenu)
{
    auto& locator = AppServiceLocator::Instance();
    locator.Register<Korrin::RPG::Items::IItemFactory>(std::make_shared<Korrin::RPG::Items::ItemFactory>(), ServiceLocatorScope::Application);
    auto* object = Engine::GameObject::Create("AccountActor");
    auto* actor = object->AddComponent<Korrin::RPG::AccountActor>();
    auto* inventory = object->AddComponent<Korrin::RPG::Items::InventoryComponent>();
    // The component list is filled by hand before Initialize, because this actor is put together
    // in code.
    actor->_actorComponents = {Engine::Ref<Korrin::Core::BaseActorComponent>(inventory)};
    actor->Initialize();
    locator.Register<Korrin::RPG::AccountActor>(actor, ServiceLocatorScope::Application);
    // The services keep using this actor for their balances, so it has to survive the scene loads
    // that follow.
    Runtime().DontDestroyOnLoad(object);
    auto consumable = items->GetRarityByEntityID(4);
    auto fuel = std::make_shared<Services::FuelService>(actor, items->GetItemByEntityID(7), consumable, nullptr, Engine::DateTime::MaxValue(),
                                                         Engine::TimeSpan::FromMinutes(20), items->GetItemByEntityID(3), false);
    locator.Register(fuel, ServiceLocatorScope::Application);
    auto tickets = std::make_shared<Services::OnlineTicketService>(items->GetItemByEntityID(5), items->GetItemByEntityID(3), consumable, actor);
    locator.Register(tickets, ServiceLocatorScope::Application);
    // GiveBack also serves to set the opening balances of 5 and 3.
    fuel->GiveBack(5);
    tickets->GiveBack(3);
    ASSERT_EQ(fuel->Current(), 5);
    ASSERT_EQ(tickets->Current(), 3);

    // The race selection took its price; the race's map is unknown.
    auto race = std::make_shared<Races::RaceData>(*races->FindRace(3));
    race->Fuel = 2;
    race->OnlineTickets = 1;
    auto session = std::make_shared<Races::RaceSession>(race, Cars::CarsService(cars).CreareCarData(1), 7, 3, races->Campaign);
    // Overrides the map that the session took from the race; no map is expected under this id.
    session->MapID = 987654;
    locator.Register(session, ServiceLocatorScope::Application);
    fuel->ConsumeFuel(race->Fuel, false);
    tickets->ConsumeFuel(race->OnlineTickets, false);
    Step();
    ASSERT_EQ(fuel->Current(), 3);

    Scenes::RegisterRaceScenes(Runtime());
    Runtime().LoadScene(Scenes::RaceScene);
    // The log line marks the end of the failure handling. After it, fuel must be back from 3 to 3
    // + 2 = 5 and tickets from 2 to 2 + 1 = 3.
    ASSERT_TRUE(Driver().StepUntil([&] { return Logs().Contains("back to the menu"); }, 30));
    Step(2);
    EXPECT_EQ(fuel->Current(), 5);
    EXPECT_EQ(tickets->Current(), 3);

    // Unlimited fuel takes nothing from a race, so nothing comes back either.
    auto unlimited = std::make_shared<Services::FuelService>(actor, items->GetItemByEntityID(7), consumable, nullptr,
                                                             Engine::DateTime::MaxValue(), Engine::TimeSpan::FromMinutes(20),
                                                             items->GetItemByEntityID(3), true);
    // This service reads the same balance of 5. If the refund were honoured, the result would be
    // 7.
    unlimited->GiveBack(2);
    Step();
    EXPECT_EQ(unlimited->Current(), 5);
}
