#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/core/MainLoop.h"
#include "engine/input/InputActions.h"
#include "engine/ui/InputActionButton.h"
#include "engine/render/FrameRenderer.h"
#include "engine/core/Transform.h"
#include "engine/io/PreferencesStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/RPG/ItemEntity.h"
#include "framework/RPG/ItemFactory.h"
#include "framework/RPG/UI/ItemView.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "framework/UI/WindowManager.h"
#include "game/Game/CarSimulation.h"
#include "game/Races/DragRaceGameSession.h"
#include "game/Races/DragRaceGameState.h"
#include "game/Races/RaceSession.h"
#include "game/Scenes/RaceScenes.h"
#include "game/Scenes/SceneNames.h"
#include "game/Services/FuelService.h"
#include "game/UI/GameResult/GameResultPresenter.h"
#include "game/UI/Refill/RefillFuelPresenter.h"
#include "game/UI/Refill/RefillOnlineTicketsPresenter.h"
#include "game/UI/Claim/ClaimRewardsPresenter.h"
#include "game/UI/Claim/ClaimWindows.h"
#include "game/Scenes/ClaimWindowsUi.h"
#include "game/Services/OnlineTicketService.h"
#include "game/Services/RedeemCodeService.h"
#include "game/Services/SponsorPayoutsService.h"
#include "game/UI/UserAvatarPresenter.h"
#include "game/UI/UserAvatarView.h"
#include "game/UI/GameResult/GameResultView.h"
#include "game/UI/GameResult/OnlineGameResultWindowPresenter.h"
#include "game/Services/Online/OnlineService.h"
#include "tools/fake-backend/FakeBackend.h"
#include "game/UI/Gameplay/GameplayScreenPresenter.h"
#include "tests/game/Races/RaceTestWorld.h"
#include "tests/support/UiDriver.h"

using namespace DragRacing;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

namespace {

// The race scene from a campaign race's session over an account with a wallet and counters,
// played with the on-screen controls to the result window; the menu is a stub scene.
class RaceFinish : public Testing::RaceTestWorld {
protected:
    void SetUp() override
    {
        Scenes::RegisterRaceScenes(Runtime());
        Runtime().RegisterScene(Scenes::MenuScene, [](Engine::SceneInstance&) { Engine::GameObject::Create("MenuStub"); });
        AppServiceLocator::Instance().Register(items, ServiceLocatorScope::Application);
        // As in the game: items put by their data (a refill's tickets) are made by the factory.
        AppServiceLocator::Instance().Register<Korrin::RPG::Items::IItemFactory>(std::make_shared<Korrin::RPG::Items::ItemFactory>(),
                                                                                 ServiceLocatorScope::Application);
        auto* account = Engine::GameObject::Create("AccountActor");
        auto* actor = account->AddComponent<Korrin::RPG::AccountActor>();
        attributes = account->AddComponent<Korrin::RPG::RPGAttributesComponent>();
        attributes->_attributeSets = std::make_unique<std::vector<std::shared_ptr<Korrin::RPG::RPGAttributeSetEntity>>>(rpg->AttributeSets);
        inventory = account->AddComponent<Korrin::RPG::Items::InventoryComponent>();
        attributes->SetActor(actor);
        inventory->SetActor(actor);
        actor->_actorComponents = {Engine::Ref<Korrin::Core::BaseActorComponent>(attributes), Engine::Ref<Korrin::Core::BaseActorComponent>(inventory)};
        actor->Initialize();
        AppServiceLocator::Instance().Register<Korrin::RPG::AccountActor>(actor, ServiceLocatorScope::Application);
        Runtime().DontDestroyOnLoad(account);  // the account outlives the scenes, as in the game
        finished = UI::GameplayScreenPresenterEvents::OnRaceFinished().SubscribeScoped(
            [this](Races::RaceSession* s, bool won) { events.push_back({s, won}); });
    }
    // Near the redline: the car pulls hardest there.
    static float ShiftAt() { return 0.9f; }
    void TearDown() override { Engine::MainLoop::Shutdown(Runtime()); }

    void Start(std::int32_t raceId, float counter, std::shared_ptr<Races::RaceCollectionData> collection = nullptr)
    {
        SetCounter(attributes, *races->Campaign->CounterRPGAttribute, counter);
        auto race = races->FindRace(raceId);
        session = std::make_shared<Races::RaceSession>(race, Cars::CarsService(cars).CreareCarData(1), Races::RaceSession::GetSeed(*race),
                                                       raceId, collection ? collection : races->Campaign);
        // The computer drives the same race every time (every shift early, no nitro): the
        // outcome turns on the player's driving, not on where the shared stream stands after
        // the scene's own draws (the cars' random looks).
        session->OpponentAIData = OpponentAIData{0, 0, 0, session->OpponentAIData->NitroAfterGear, session->OpponentAIData->NitroMinSpeedKPH};
        AppServiceLocator::Instance().Register(session, ServiceLocatorScope::Application);
        Runtime().LoadScene(Scenes::RaceScene);
        ASSERT_TRUE(ui.Until([this] {
            game = AppServiceLocator::Instance().Get<DragRaceGameSession>(ServiceLocatorScope::Scene).get();
            return game && Screen() && Korrin::UI::WindowManager::Existing()->IsOpened(Screen());
        }, 30));
    }
    UI::GameplayScreenPresenter* Screen() { return Runtime().FindObjectOfType<UI::GameplayScreenPresenter>(true); }
    UI::GameResultPresenter* Result() { return Runtime().FindObjectOfType<UI::GameResultPresenter>(true); }
    CarSimulation* Player() const { return game->CarSimulations[0].Get(); }
    CarSimulation* Computer() const { return game->CarSimulations[1].Get(); }
    bool Visible(const char* name) const { return Testing::UiDriver::Find(name) != nullptr; }

    // GAS held by one finger; another taps "+" near the redline, up to the last gear when shifting.
    void Race(bool shift)
    {
        auto* gas = Testing::UiDriver::Find("throttleControl");
        ASSERT_TRUE(ui.PressOn(gas, 0));
        ASSERT_TRUE(Engine::InputActions::Current().ThrottleAction->IsHeld()) << gas->GetComponent<Engine::InputActionButton>()->IsInteractable() << gas->GetComponent<Engine::InputActionButton>()->Interactable() << Engine::InputActions::Current().ThrottleAction->Enabled();
        // With shifting the player also launches: the engine held near the launch speed until "GO".
        bool held = true;
        ASSERT_TRUE(ui.Until([&] {
            const float rpm = Player()->SimContext().State->RPM;
            if (shift && game->CountdownStarted() && held && rpm > 4700) held = (ui.ReleaseOn(gas, 0), false);
            else if (shift && !held && rpm < 4400) held = ui.PressOn(gas, 0);
            return game->GameState->RaceState == RaceState::Started;
        }, 600));
        if (!held) {
            ASSERT_TRUE(ui.PressOn(gas, 0));
        }
        ASSERT_TRUE(ui.Until([&] {
            // One tap per shift: the car ignores taps while it shifts, and a tap sent then would
            // land after the gear change as a second, early shift.
            const auto& state = *Player()->SimContext().State;
            if (shift && !Player()->Finished() && !state.InShiftLatency && state.RPM > ShiftAt() * Player()->SimContext().Spec.RedlineRpm)
                ui.Click(Testing::UiDriver::Find("gearUpControl"), 1);
            if (Player()->Finished() && !Computer()->Finished()) waitedForOpponent = waitedForOpponent || Visible("WaitingForResult");
            return game->GameState->RaceState == RaceState::Finished;
        }, 60 * 90));
        ui.ReleaseOn(gas, 0);
        ui.Seconds(0.5);
    }
    float Coins() const { return inventory->GetAmount(items->GetItemByEntityID(1).get()); }
    std::string Text(const char* path)
    {
        auto* object = Result()->GetGameObject()->Find(path);
        auto* label = object ? object->GetComponent<Engine::TextLabel>() : nullptr;
        return label ? label->Text : std::string("<missing>");
    }

    Testing::UiDriver ui{Driver()};
    Korrin::RPG::RPGAttributesComponent* attributes = nullptr;
    Korrin::RPG::Items::InventoryComponent* inventory = nullptr;
    std::shared_ptr<Races::RaceSession> session;
    DragRaceGameSession* game = nullptr;
    std::vector<std::pair<Races::RaceSession*, bool>> events;
    Engine::ScopedSubscription finished;
    bool waitedForOpponent = false;
};

} // namespace

TEST_F(RaceFinish, BeforeTheFirstTournamentWinAWinShowsNoNextRace)
{
    Start(1, 0);
    Race(true);
    ASSERT_EQ(events.size(), 1u);
    ASSERT_TRUE(events[0].second);
    EXPECT_EQ(attributes->GetCurrentValue(races->Campaign->CounterRPGAttribute.get()), 1);
    EXPECT_FALSE(Result()->GetGameObject()->Find("NextRaceButton")->ActiveSelf());
    EXPECT_FALSE(Result()->NextSession());
}

TEST_F(RaceFinish, ALossInFirstGearPaysFiveHundredCoinsAndOffersTheRematch)
{
    Engine::FrameRenderer frames(Runtime());
    Start(3, 2);  // the third campaign race, the counter at it
    EXPECT_TRUE(Visible("StartHint"));
    EXPECT_TRUE(Visible("throttleControl"));
    Race(false);
    EXPECT_TRUE(Korrin::UI::WindowManager::Existing()->IsFocused(Result()));
    EXPECT_EQ(events, (std::vector<std::pair<Races::RaceSession*, bool>>{{session.get(), false}}));
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(attributes->GetCurrentValue(races->Campaign->CounterRPGAttribute.get()), 2);  // a loss moves nothing
    // Under the result window the screen shows the group of the player's finish.
    EXPECT_FALSE(Visible("throttleControl"));

    EXPECT_EQ(Text("PlayerResult/RaceTime"), Engine::Format("{0:0.000}", Player()->RaceTime()));
    EXPECT_FALSE(Result()->GetGameObject()->Find("PlayerResult/Winner")->ActiveSelf());
    EXPECT_TRUE(Result()->GetGameObject()->Find("OpponentResult/Winner")->ActiveSelf());
    EXPECT_EQ(Text("NextRaceButton/Title"), "Rematch");
    EXPECT_EQ(Text("NextRaceButton/NextRaceCard/RaceTitle"), session->RaceData->Title);
    EXPECT_EQ(Result()->GetGameObject()->GetComponent<UI::GameResultView>()->RewardTexts(), std::vector<std::string>{"+500 Coins"});
    // The rewards list: one tile, the coins' icon over the amount.
    auto* rewards = Result()->GetGameObject()->GetComponent<UI::GameResultView>()->_rewardsList.Get();
    ASSERT_TRUE(rewards && rewards->DataModel());
    ASSERT_EQ(rewards->DataModel()->Items.size(), 1u);
    EXPECT_EQ(rewards->DataModel()->Items[0]->Data->Amount(), 500);
    const auto tiles = Result()->GetGameObject()->Find("Rewards/Content")->Children();
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0]->Find("Item/Amount")->GetComponent<Engine::TextLabel>()->Text,
              Korrin::RPG::UI::ItemView::FormatAmount(rewards->DataModel()->Items[0]->Data->ItemEntity()->AmountFormat, 500));
    EXPECT_TRUE(tiles[0]->Find("Item/Entity/Icon")->GetComponent<Engine::Image>()->Sprite);
    EXPECT_FALSE(Result()->_upgradesButton->GetGameObject()->ActiveSelf());  // not the onboarding's first race
    ASSERT_TRUE(frames.SaveScreenshot("race_result_window.png"));
    // No rewards model empties the list.
    auto* resultView = Result()->GetGameObject()->GetComponent<UI::GameResultView>();
    resultView->SetRewards(nullptr);
    EXPECT_TRUE(resultView->RewardTexts().empty());
    EXPECT_TRUE(Result()->GetGameObject()->Find("Rewards/Content")->Children().empty());

    // The back key does not leave the result; the menu button does.
    ui.Back();
    EXPECT_TRUE(Korrin::UI::WindowManager::Existing()->IsFocused(Result()));
    ASSERT_TRUE(ui.Click("MainMenuButton"));
    ASSERT_TRUE(ui.Until([this] { return Runtime().GetSceneByName(Scenes::MenuScene) != nullptr; }, 60));
    EXPECT_EQ(AppServiceLocator::Instance().Get<Races::RaceSession>(ServiceLocatorScope::Application), session);  // kept until replaced
}

TEST_F(RaceFinish, AWinMovesTheCounterGrantsTheRaceRewardsAndTheNextRaceReplacesTheSessionOnce)
{
    Engine::FrameRenderer frames(Runtime());
    SetCounter(attributes, *rpg->GetAttributeByEntityID(76), 1);  // past the first tournament race: the next race is open
    Start(1, 0);
    Race(true);
    ASSERT_EQ(events.size(), 1u);
    ASSERT_TRUE(events[0].second) << Player()->RaceTime() << " vs " << Computer()->RaceTime();
    EXPECT_TRUE(waitedForOpponent);
    EXPECT_EQ(attributes->GetCurrentValue(races->Campaign->CounterRPGAttribute.get()), 1);  // the session's win counter value
    EXPECT_TRUE(Result()->GetGameObject()->Find("PlayerResult/Winner")->ActiveSelf());
    float paid = 0;
    for (const auto& reward : session->Rewards)
        if (reward->ItemEntity()->ID() == 1) paid += reward->Amount();
    EXPECT_EQ(Coins(), paid);
    EXPECT_EQ(Text("NextRaceButton/Title"), "Next Race");
    EXPECT_EQ(Text("NextRaceButton/NextRaceCard/RaceTitle"), races->FindRace(2)->Title);
    ASSERT_TRUE(frames.SaveScreenshot("race_result_won.png"));

    // Two presses before the scene change lands: one new session, and the old one lives on for
    // this scene's screens.
    std::weak_ptr<Races::RaceSession> old = session;
    session.reset();
    auto* window = Result();
    ASSERT_TRUE(Testing::UiDriver::IsUnderPointer(*window->GetGameObject()->Find("NextRaceButton")));
    window->NextRace();  // what the button calls; the frame has not run yet
    auto registered = AppServiceLocator::Instance().Get<Races::RaceSession>(ServiceLocatorScope::Application);
    ASSERT_TRUE(registered);
    EXPECT_EQ(registered->RaceData, races->FindRace(2));
    EXPECT_FALSE(old.expired());
    window->NextRace();
    EXPECT_EQ(AppServiceLocator::Instance().Get<Races::RaceSession>(ServiceLocatorScope::Application), registered);
    ASSERT_TRUE(ui.Until([&] { return game != AppServiceLocator::Instance().Get<DragRaceGameSession>(ServiceLocatorScope::Scene).get(); }, 60));
    EXPECT_TRUE(old.expired());  // gone with the scene that used it
}

// The menu's quick race: two cars and nothing else. Its finish reads no race, map or collection.
// An online race against the fake backend: the time is reported and only then the top of the
// leaderboard is shown, the player in it; a report the backend refuses loads no leaderboard.
TEST_F(RaceFinish, TheOnlineResultReportsTheTimeBeforeItShowsTheLeaderboard)
{
    Tools::FakeBackend backend;
    ASSERT_TRUE(backend.Start());
    auto online = Services::Online::OnlineService::Create(backend.ServerUrl(), "zorvane", std::nullopt);
    auto login = online->WaitForLogin();
    ASSERT_TRUE(ui.Until([&] { return login.IsDone(); }, 600));
    AppServiceLocator::Instance().Register(online, ServiceLocatorScope::Application);
    const auto onlineD = races->Online.at(Cars::CarTier::D);
    const auto window = [this] { return Runtime().FindObjectOfType<UI::OnlineGameResultWindowPresenter>(true); };
    // Row i as it reads: rank and nickname.
    const auto row = [&](std::size_t i) {
        auto* content = window()->GetGameObject()->Find("Leaderboard/Rows/Content");
        if (!content || i >= content->Children().size()) return std::string();
        auto* object = content->Children()[i];
        if (!object->ActiveSelf()) return std::string();
        return object->Find("Rank")->GetComponent<Engine::TextLabel>()->Text + " " +
               object->Find("Player/Nickname")->GetComponent<Engine::TextLabel>()->Text;
    };
    const auto asked = [&](const std::string& action) {
        const auto requests = backend.Requests();
        return std::count_if(requests.begin(), requests.end(), [&](const auto& r) { return r.path.find(action) != std::string::npos; });
    };
    for (bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "the report refused" : "the report taken");
        Start(onlineD->Races[0]->ID, 0, onlineD);
        if (refused) backend.SetMode(Tools::FakeBackend::Mode::ServerError, 1);
        const auto reports = asked("reportScore");
        const auto tops = asked("getTop");
        Race(false);
        ASSERT_TRUE(ui.Until([&] { return window() && window()->IsShowed(); }, 600));
        ASSERT_TRUE(ui.Until([&] { return asked("reportScore") > reports; }, 600));
        if (!refused) {
            ASSERT_TRUE(ui.Until([&] { return row(0).find("Racer1") != std::string::npos; }, 600)) << row(0);
            EXPECT_EQ(row(0).rfind("1.", 0), 0u) << row(0);
            EXPECT_EQ(row(1), "");
            EXPECT_EQ(asked("getTop"), tops + 1);
        } else {
            ui.Frames(60);
            EXPECT_EQ(row(0), "");
            EXPECT_FALSE(window()->GetGameObject()->Find("Leaderboard/Loading")->ActiveSelf());
            EXPECT_EQ(asked("getTop"), tops) << "no leaderboard after a refused report";
        }
        ASSERT_TRUE(ui.Click("MainMenuButton"));
        ui.Frames(5);
    }
}

TEST_F(RaceFinish, AQuickRaceWithoutRaceDataFinishesIntoTheResultWindow)
{
    auto quick = std::make_shared<Races::RaceSession>();
    quick->PlayerCar = Cars::CarsService(cars).CreareCarData(1);
    quick->AICar = Cars::CarsService(cars).CreareCarData(1);
    session = quick;
    AppServiceLocator::Instance().Register(quick, ServiceLocatorScope::Application);
    Runtime().LoadScene(Scenes::RaceScene);
    ASSERT_TRUE(ui.Until([this] {
        game = AppServiceLocator::Instance().Get<DragRaceGameSession>(ServiceLocatorScope::Scene).get();
        return game && Screen() && Korrin::UI::WindowManager::Existing()->IsOpened(Screen());
    }, 30));
    ui.HoldAction(Engine::InputActions::Throttle);  // in first gear all the way
    game->StartCountdown();
    game->StartRace();
    ASSERT_TRUE(ui.Until([this] { return game->GameState->RaceState == RaceState::Finished; }, 60 * 90));
    ui.ReleaseAction(Engine::InputActions::Throttle);
    ui.Frames(2);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, quick.get());
    EXPECT_TRUE(Korrin::UI::WindowManager::Existing()->IsFocused(Result()));
    EXPECT_FALSE(Result()->GetGameObject()->Find("NextRaceButton")->ActiveSelf());  // no collection, no next race
    EXPECT_FALSE(events[0].second);
    EXPECT_EQ(Coins(), 500);
}

// The race places its controls by the profile and the stored overrides when the screen shows,
// and again when asked to refresh.
TEST_F(RaceFinish, TheInRaceControlsStandWhereTheControlsWindowLeftThem)
{
    Engine::PreferencesStore::Current().SetString("ui.controls.layout.override:drag_default",
        R"({"profileId":"drag_default","profileVersion":1,"entries":[{"id":"throttle","hasPosition":true,"normalizedPosition":{"x":0.5,"y":0.5},"hasScale":true,"scale":1.25}]})");
    Start(3, 2);
    auto* throttle = Testing::UiDriver::Find("throttleControl");
    ASSERT_NE(throttle, nullptr);
    auto* rect = throttle->GetComponent<Engine::RectTransform>();
    auto* area = throttle->Parent()->GetComponent<Engine::RectTransform>();
    Engine::Canvas::ForceUpdateCanvases();
    const auto home = area->InverseTransformPoint(rect->WorldPosition());
    EXPECT_NEAR((home.x - area->GetRect().x) / area->GetRect().width, 0.5f, 1e-4f);
    EXPECT_EQ(throttle->Transform().LocalScale().x, 1.25f);

    rect->AnchoredPosition = {0, 0};
    Engine::PreferencesStore::Current().DeleteKey("ui.controls.layout.override:drag_default");
    Screen()->RefreshControlLayout();
    Engine::Canvas::ForceUpdateCanvases();
    const auto placed = area->InverseTransformPoint(rect->WorldPosition());
    EXPECT_NEAR((placed.x - area->GetRect().x) / area->GetRect().width, 0.85f, 1e-4f);  // the profile's place
    EXPECT_EQ(throttle->Transform().LocalScale().x, 1);
}

// The next race needs fuel the tank doesn't hold: the result window opens the fuel refill over
// itself and keeps the finished race's session.
TEST_F(RaceFinish, ANextRaceWithoutItsFuelOpensTheFuelRefillInsteadOfStarting)
{
    auto fuel = std::make_shared<Services::FuelService>(AppServiceLocator::Instance().Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application).get(),
                                                        items->GetItemByEntityID(7), nullptr, nullptr, Engine::DateTime(), Engine::TimeSpan(),
                                                        items->GetItemByEntityID(3), false);
    AppServiceLocator::Instance().Register(fuel, ServiceLocatorScope::Application);
    ASSERT_EQ(fuel->Current(), 0);
    SetCounter(attributes, *rpg->GetAttributeByEntityID(76), 1); // past the first tournament race: the next race is open
    Start(1, 0);
    Race(true);
    ASSERT_EQ(events.size(), 1u);
    ASSERT_TRUE(events[0].second);
    auto* window = Result();
    ASSERT_TRUE(window->NextSession());
    ASSERT_GT(window->NextSession()->RaceData->Fuel, 0);
    auto* refill = Runtime().FindObjectOfType<UI::Refill::RefillFuelPresenter>(true);
    ASSERT_NE(refill, nullptr);
    ASSERT_TRUE(ui.Click(window->GetGameObject()->Find("NextRaceButton")));
    ASSERT_TRUE(ui.Until([&] { return Korrin::UI::WindowManager::Existing()->IsFocused(refill); }, 60));
    EXPECT_EQ(AppServiceLocator::Instance().Get<Races::RaceSession>(ServiceLocatorScope::Application), session);
    // Closed again, the result window is back with its next race still offered.
    ui.Seconds(0.5);
    ui.Back();
    ASSERT_TRUE(ui.Until([&] { return Korrin::UI::WindowManager::Existing()->IsFocused(window); }, 60));
    EXPECT_TRUE(window->GetGameObject()->Find("NextRaceButton")->ActiveSelf());
}

// An online race finished without a ticket for the next one: the result window opens the
// ticket refill over itself; a refill for gems is granted in the race scene's claim window,
// back returns to the result with its next race and the finished race's session, and the next
// race then starts, paying its ticket.
TEST_F(RaceFinish, ANextOnlineRaceWithoutItsTicketOpensTheTicketRefillGrantedInTheScenesClaimWindow)
{
    Engine::FrameRenderer frames(Runtime());
    auto* actor = AppServiceLocator::Instance().Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application).get();
    const auto gems = items->GetItemByEntityID(3);
    auto tickets = std::make_shared<Services::OnlineTicketService>(items->GetItemByEntityID(5), gems, items->GetRarityByEntityID(4), actor);
    AppServiceLocator::Instance().Register(tickets, ServiceLocatorScope::Application);
    inventory->Put(Korrin::RPG::Items::ItemFactoryData{gems, nullptr, 0, 30}, nullptr);
    const auto onlineD = races->Online.at(Cars::CarTier::D);
    Start(onlineD->Races[0]->ID, 0, onlineD);
    Race(false);
    auto* manager = Korrin::UI::WindowManager::Existing();
    auto* window = Runtime().FindObjectOfType<UI::OnlineGameResultWindowPresenter>(true);
    ASSERT_TRUE(ui.Until([&] { return window && manager->IsFocused(window); }, 600));
    // The race's hints stay under the result: a player who never shifted gets no "Shift now!" over it.
    const auto* hint = frames.LastFrame().FindText("Shift now!");
    ASSERT_TRUE(hint);
    EXPECT_LT(frames.LastFrame().IndexOf(hint), frames.LastFrame().IndexOf(frames.LastFrame().FindText("Race result")));
    // No backend, no period end: no reset countdown.
    EXPECT_FALSE(window->GetGameObject()->Find("Reset")->ActiveSelf());
    ASSERT_TRUE(window->NextSession());
    const int cost = window->NextSession()->RaceData->OnlineTickets;
    ASSERT_GT(cost, 0);
    ASSERT_EQ(tickets->Current(), 0);
    auto* refill = Runtime().FindObjectOfType<UI::Refill::RefillOnlineTicketsPresenter>(true);
    auto* claim = Runtime().FindObjectOfType<UI::Claim::ClaimRewardsPresenter>(true);
    ASSERT_TRUE(refill && claim);

    ASSERT_TRUE(ui.Click(window->GetGameObject()->Find("NextRaceButton")));
    ASSERT_TRUE(ui.Until([&] { return manager->IsFocused(refill); }, 60));
    EXPECT_EQ(AppServiceLocator::Instance().Get<Races::RaceSession>(ServiceLocatorScope::Application), session);
    ui.Seconds(0.5);
    ASSERT_TRUE(frames.SaveScreenshot("online_result_ticket_refill.png"));
    ASSERT_TRUE(ui.Click(refill->GetGameObject()->Find("CurrencyRefill/CurrencyRefillButton")));
    ASSERT_TRUE(ui.Until([&] { return manager->IsFocused(claim); }, 60));
    EXPECT_EQ(inventory->GetAmount(gems.get()), 5);  // the price goes at once
    EXPECT_EQ(tickets->Current(), 0);                // the tickets on the confirmation
    ui.Seconds(2);
    ASSERT_TRUE(frames.SaveScreenshot("online_result_ticket_claim.png"));
    ui.Back();  // what is paid for waits behind the claim: back leaves it open
    ui.Frames(5);
    EXPECT_TRUE(manager->IsFocused(claim));
    ASSERT_TRUE(ui.Click(claim->GetGameObject()->Find("ConfirmButton")));
    ASSERT_TRUE(ui.Until([&] { return manager->IsFocused(refill); }, 60));
    EXPECT_EQ(tickets->Current(), 5);

    ui.Back();
    ASSERT_TRUE(ui.Until([&] { return manager->IsFocused(window); }, 60));
    EXPECT_EQ(AppServiceLocator::Instance().Get<Races::RaceSession>(ServiceLocatorScope::Application), session);
    ASSERT_TRUE(window->GetGameObject()->Find("NextRaceButton")->ActiveSelf());
    ASSERT_TRUE(ui.Click(window->GetGameObject()->Find("NextRaceButton")));
    ASSERT_TRUE(ui.Until([&] { return game != AppServiceLocator::Instance().Get<DragRaceGameSession>(ServiceLocatorScope::Scene).get(); }, 60));
    EXPECT_EQ(tickets->Current(), 5 - cost);
}

// Claims waiting for a free window (a shop claim queued in the menu, a redeemed code's rewards
// offered again) never show over the race or its result: the race scene's claim window is kept
// for the scene's own. They stay pending and show in the menu's window once the scene is left.
TEST_F(RaceFinish, ClaimsWaitingForAWindowSkipTheRaceSceneAndShowInTheMenu)
{
    Runtime().RegisterScene(Scenes::MenuScene, [](Engine::SceneInstance&) {
        auto* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        auto* stack = Engine::GameObject::Create("Windows", canvas);
        stack->AddComponent<Engine::RectTransform>()->Stretch();
        auto* pool = Engine::GameObject::Create("WindowPool", canvas);
        pool->AddComponent<Engine::RectTransform>()->Stretch();
        pool->SetActive(false);
        auto* windows = Engine::GameObject::Create("WindowManager")->AddComponent<Korrin::UI::WindowManager>();
        windows->_windowStackParent = stack;
        windows->_windowPoolParent = pool;
        Scenes::BuildClaimWindows(*pool);
        for (auto* window : pool->GetComponentsInChildren<Korrin::UI::IWindowPresenter>(true))
            if (auto* presenter = dynamic_cast<Korrin::Architecture::MVP::Presenter*>(window)) presenter->InvokeInitialization(AppServiceLocator::Instance());
    });
    const auto gems = items->GetItemByEntityID(3);
    const std::vector<Korrin::RPG::Items::ItemFactoryData> twoGems{{gems, nullptr, 0, 2}};
    Services::RedeemCodeSaveData pending;
    pending.PendingItems = {{3, 2}};
    std::shared_ptr<Services::RedeemCodeService> redeem;
    int confirmed = 0;
    const std::function<void()> claims[] = {
        [&] {
            UI::Claim::ShowClaim<UI::Claim::ClaimRewardsPresenter>(
                [&twoGems](UI::Claim::ClaimRewardsPresenter& window, std::function<void()> done) { window.SetData(&twoGems, std::move(done)); },
                [&] {
                    ++confirmed;
                    UI::Claim::CloseClaimWindow();
                });
        },
        [&] {
            redeem = std::make_shared<Services::RedeemCodeService>(
                nullptr, nullptr, AppServiceLocator::Instance().Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application).get(), nullptr, &pending);
            redeem->TryClaimContent([&] { ++confirmed; });
        },
    };
    for (std::size_t source = 0; source < std::size(claims); ++source) {
        SCOPED_TRACE(source == 0 ? "a shop claim" : "a redeemed code");
        Start(3, 2);
        auto* claim = Runtime().FindObjectOfType<UI::Claim::ClaimRewardsPresenter>(true);
        ASSERT_TRUE(claim && UI::Claim::ClaimWindowAvailable<UI::Claim::ClaimRewardsPresenter>());
        const float held = inventory->GetAmount(gems.get());
        confirmed = 0;
        claims[source]();
        Race(false);
        EXPECT_TRUE(Korrin::UI::WindowManager::Existing()->IsFocused(Result()));
        EXPECT_FALSE(Korrin::UI::WindowManager::Existing()->IsOpened(claim));

        ASSERT_TRUE(ui.Click("MainMenuButton"));
        UI::Claim::ClaimRewardsPresenter* menuClaim = nullptr;
        ASSERT_TRUE(ui.Until([&] {
            auto* manager = Korrin::UI::WindowManager::Existing();
            menuClaim = Runtime().FindObjectOfType<UI::Claim::ClaimRewardsPresenter>(true);
            return Runtime().GetSceneByName(Scenes::MenuScene) && menuClaim && manager && manager->IsFocused(menuClaim);
        }, 120));
        ASSERT_EQ(menuClaim->Rewards()->Items.size(), 1u);
        EXPECT_EQ(menuClaim->Rewards()->Items[0]->Data->Amount(), 2);
        EXPECT_EQ(confirmed, 0);
        menuClaim->Confirm();
        ui.Frames(5);
        EXPECT_EQ(confirmed, 1);
        EXPECT_EQ(inventory->GetAmount(gems.get()), held + (source == 1 ? 2 : 0));  // the redeemed code grants its own
    }
}

// The leaderboard's rows show each player as the profile badge does: the avatar (face and
// border) and the level beside the nickname. A reply that comes after the scene was left reaches
// nothing.
TEST_F(RaceFinish, OnlineLeaderboardRowsShowThePlayersAvatarAndLevelAndALateReplyReachesNothing)
{
    Engine::FrameRenderer frames(Runtime());
    Tools::FakeBackend backend;
    ASSERT_TRUE(backend.Start());
    auto online = Services::Online::OnlineService::Create(backend.ServerUrl(), "zorvane", std::nullopt);
    auto login = online->WaitForLogin();
    ASSERT_TRUE(ui.Until([&] { return login.IsDone(); }, 600));
    auto level = online->PlayerSetLevel(12);
    auto avatar = online->PlayerSetAvatarData("3,2");
    ASSERT_TRUE(ui.Until([&] { return level.IsDone() && avatar.IsDone(); }, 600));
    AppServiceLocator::Instance().Register(online, ServiceLocatorScope::Application);
    const auto onlineD = races->Online.at(Cars::CarTier::D);
    Start(onlineD->Races[0]->ID, 0, onlineD);
    Race(true);
    auto* window = Runtime().FindObjectOfType<UI::OnlineGameResultWindowPresenter>(true);
    auto* content = window->GetGameObject()->Find("Leaderboard/Rows/Content");
    ASSERT_TRUE(ui.Until([&] { return !content->Children().empty() && content->Children()[0]->ActiveSelf(); }, 600));
    auto* row = content->Children()[0];
    EXPECT_EQ(row->Find("Player/Nickname")->GetComponent<Engine::TextLabel>()->Text.rfind("Racer", 0), 0u);
    EXPECT_EQ(row->Find("Player/Level/Value")->GetComponent<Engine::TextLabel>()->Text, "12");
    auto* face = row->Find("Player/Avatar")->GetComponent<UI::UserAvatarPresenter>();
    ASSERT_TRUE(face && face->BoundAvatar());
    EXPECT_EQ(face->BoundAvatar()->FaceId(), 3);
    ASSERT_TRUE(ui.Until([&] { return face->LoadedController() != nullptr; }, 120));
    EXPECT_EQ(face->LoadedController()->Name, "Avatars/Face03");
    auto* avatarView = row->Find("Player/Avatar")->GetComponent<UI::UserAvatarView>();
    std::shared_ptr<UI::UserAvatarBorderDefinition> border;
    ASSERT_TRUE(avatarView->_borderCatalog && avatarView->_borderCatalog->TryGetBorder(2, border));
    EXPECT_EQ(avatarView->_borderImage->Sprite, border->BorderSprite);
    ui.Seconds(0.5);
    ASSERT_TRUE(frames.SaveScreenshot("online_result_leaderboard.png"));
    ASSERT_TRUE(ui.Click("MainMenuButton"));
    ui.Frames(5);

    // The next result's replies held until its scene is gone.
    Start(onlineD->Races[0]->ID, 0, onlineD);
    backend.HoldReplies(true);
    Race(true);
    window = Runtime().FindObjectOfType<UI::OnlineGameResultWindowPresenter>(true);
    ASSERT_TRUE(ui.Until([&] { return window && window->IsShowed(); }, 600));
    ASSERT_TRUE(ui.Click("MainMenuButton"));
    ASSERT_TRUE(ui.Until([this] { return Runtime().GetSceneByName(Scenes::MenuScene) != nullptr; }, 60));
    backend.HoldReplies(false);
    ui.Seconds(2);
    EXPECT_EQ(Runtime().FindObjectOfType<UI::OnlineGameResultWindowPresenter>(true), nullptr);
}

// A won race offers the sponsor payout in the result window; its coins are granted in the race
// scene's claim window on the confirmation, and the panel goes.
TEST_F(RaceFinish, TheSponsorPayoutAfterAWinIsClaimedInTheScenesClaimWindow)
{
    auto sponsor = std::make_shared<Services::SponsorPayoutsService>(
        AppServiceLocator::Instance().Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application).get(), nullptr,
        items->GetItemByEntityID(1), items->GetRarityByEntityID(2));
    AppServiceLocator::Instance().Register(sponsor, ServiceLocatorScope::Application);
    Start(1, 0);
    Race(true);
    ASSERT_TRUE(events.size() == 1 && events[0].second) << Player()->RaceTime() << " vs " << Computer()->RaceTime();
    auto* manager = Korrin::UI::WindowManager::Existing();
    auto* panel = Result()->GetGameObject()->Find("SponsorSlot/SponsorPayouts");
    ASSERT_TRUE(panel && panel->ActiveInHierarchy());
    const float coins = Coins();
    ASSERT_TRUE(ui.Click(panel->Find("ClaimButton")));
    auto* claim = Runtime().FindObjectOfType<UI::Claim::ClaimRewardsPresenter>(true);
    ASSERT_TRUE(ui.Until([&] { return manager->IsFocused(claim); }, 60));
    EXPECT_EQ(Coins(), coins);
    ASSERT_TRUE(ui.Click(claim->GetGameObject()->Find("ConfirmButton")));
    ASSERT_TRUE(ui.Until([&] { return manager->IsFocused(Result()); }, 60));
    EXPECT_EQ(Coins(), coins + Services::SponsorPayoutsService::CoinsPerTier);  // a tier-D car's payout
    EXPECT_EQ(sponsor->GetUsedClaims(), 1);
    EXPECT_FALSE(panel->ActiveInHierarchy());
}
