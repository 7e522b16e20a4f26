/*
 * Checks how a controller takes and releases pawns, how a player manager numbers its players, and
 * what a game mode publishes in the service locator. The tests build their objects by hand, fill
 * the fields first and then drive the public calls. Hooks and scoped subscriptions write into
 * journals, so the order of events is checked as well as the end state. In the last test two modes
 * share one locator, and its second half depends on the entries the first mode left there.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/DefaultGameMode.h"
#include "framework/Core/Pawn.h"
#include "framework/Core/PlayerController.h"
#include "framework/Core/PlayersManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::GameObject;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Korrin::Core::Pawn;
using Korrin::Core::PlayerController;

// Notes the possession hooks.
class NotedController : public PlayerController {
public:
    std::vector<std::string> notes;

protected:
    // Both hooks dereference the pawn without a null check, so the controller has to call them
    // with a real pawn. Possess(nullptr) must therefore reach the release hook alone.
    void OnBeforePawnUnpossessed(Pawn* pawn) override { notes.push_back("release:" + pawn->Name()); }
    void OnPawnPossessed(Pawn* pawn) override { notes.push_back("possess:" + pawn->Name()); }
};

class GameModeTest : public Testing::EngineFixture {
protected:
    static Pawn* MakePawn(const std::string& name) { return GameObject::Create(name)->AddComponent<Pawn>(); }
};

TEST_F(GameModeTest, PossessReleasesTheOldPawnThenTakesTheNewOne)
{
    auto* controller = GameObject::Create("Controller")->AddComponent<NotedController>();
    Pawn* a = MakePawn("A");
    Pawn* b = MakePawn("B");
    std::vector<Pawn*> changes;
    // The scoped handle has to stay alive across the Possess calls, or the changes would no longer
    // be recorded.
    auto subscription = controller->OnControlledPawnChanged.SubscribeScoped([&](Pawn* p) { changes.push_back(p); });

    controller->Possess(a);
    controller->Possess(b);
    EXPECT_FALSE(a->IsPossessed());
    EXPECT_EQ(b->Controller(), controller);
    controller->Possess(nullptr);

    // Three calls leave four notes: the first Possess has nothing to release and the last has
    // nothing to take.
    EXPECT_EQ(controller->notes, (std::vector<std::string>{"possess:A", "release:A", "possess:B", "release:B"}));
    // The change event also fires for the null pawn, so listeners must accept nullptr.
    EXPECT_EQ(changes, (std::vector<Pawn*>{a, b, nullptr}));
    EXPECT_FALSE(b->IsPossessed());
    EXPECT_EQ(controller->ControlledPawn(), nullptr);
}

TEST_F(GameModeTest, PlayersAreNamedByTheCountBeforeThemAndMoveDownWhenOneIsRemoved)
{
    auto* controllerTemplate = GameObject::Create("Template")->AddComponent<PlayerController>();
    auto* parent = GameObject::Create("Mode");
    Korrin::Core::PlayersManager players(controllerTemplate, parent);
    std::vector<std::string> events;
    auto created = players.OnPlayerCreated().SubscribeScoped(
        [&](int index, PlayerController* c) { events.push_back(std::to_string(index) + ":" + c->GetGameObject()->Name()); });
    auto removed = players.OnPlayerRemoved().SubscribeScoped([&](int index) { events.push_back("removed:" + std::to_string(index)); });

    PlayerController* first = players.CreateLocalPlayer();
    PlayerController* second = players.CreateLocalPlayer();
    EXPECT_EQ(first->GetGameObject()->Parent(), parent->Find("PlayerControllers"));
    // Removing index 0 moves the second player from 1 to 0. One player is left, so the next one is
    // created at index 1 and gets the name PlayerController_1 again.
    players.RemoveLocalPlayer(0);
    // Indices outside the list, above or below, change nothing and raise no event.
    players.RemoveLocalPlayer(5);
    players.RemoveLocalPlayer(-1);
    PlayerController* third = players.CreateLocalPlayer();

    EXPECT_EQ(players.GetPlayer(0), second);
    EXPECT_EQ(players.GetPlayer(1), third);
    EXPECT_EQ(players.GetPlayer(2), nullptr);
    EXPECT_EQ(third->GetGameObject()->Name(), "PlayerController_1");
    EXPECT_NE(first->GetGameObject(), nullptr); // the removed controller's object is left in place
    EXPECT_EQ(events, (std::vector<std::string>{"0:PlayerController_0", "1:PlayerController_1", "removed:0", "1:PlayerController_1"}));
}

TEST_F(GameModeTest, InitializePublishesThePawnAndTheSceneObjects)
{
    auto* object = GameObject::Create("GameMode");
    auto* mode = object->AddComponent<Korrin::Core::DefaultGameMode>();
    // The fields are filled before Initialize, because that call publishes what they hold.
    mode->_pawn = MakePawn("Car");
    mode->_playerController = GameObject::Create("Template")->AddComponent<PlayerController>();
    mode->_gameSession = object->AddComponent<Korrin::Core::GameSession>();
    mode->_gameState = object->AddComponent<Korrin::Core::GameState>();
    auto& locator = AppServiceLocator::Instance();
    mode->ServiceLocator = &locator;
    mode->Initialize();

    // The pawn goes into the application scope under a name, while the manager, session and state
    // go into the scene scope by type.
    EXPECT_EQ(locator.Get<Pawn>(ServiceLocatorScope::Application, "DefaultPlayerPawn").get(), mode->Pawn());
    auto manager = locator.Get<Korrin::Core::IPlayersManager>(ServiceLocatorScope::Scene);
    ASSERT_NE(manager, nullptr);
    // The manager is found under its concrete type and its interface. The cast makes both pointers
    // the same type, so the comparison tells whether they are one object.
    EXPECT_EQ(static_cast<Korrin::Core::IPlayersManager*>(locator.Get<Korrin::Core::PlayersManager>(ServiceLocatorScope::Scene).get()),
              manager.get());
    EXPECT_EQ(locator.Get<Korrin::Core::GameSession>(ServiceLocatorScope::Scene).get(), mode->GameSession());
    EXPECT_EQ(locator.Get<Korrin::Core::GameState>(ServiceLocatorScope::Scene).get(), mode->GameState());

    // A mode without a pawn replaces the entry with nothing.
    auto* bare = GameObject::Create("Bare")->AddComponent<Korrin::Core::DefaultGameMode>();
    bare->ServiceLocator = &locator;
    bare->Initialize();
    EXPECT_EQ(locator.Get<Pawn>(ServiceLocatorScope::Application, "DefaultPlayerPawn"), nullptr);
    EXPECT_EQ(locator.Get<Korrin::Core::GameSession>(ServiceLocatorScope::Scene), nullptr);
}

} // namespace
