/*
 * Runs whole scenes through the engine to check how Game, Scene, the start tasks and the service
 * locator work together. Most tests build a scene in a callback, load it, step frames and then
 * look at the runtime or the locator. What lives in the application scope or is marked persistent
 * has to outlast a scene change, while the scene scope has to be empty when the next scene's start
 * task runs.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/DefaultGameMode.h"
#include "framework/Core/Game.h"
#include "framework/Core/IGameTimeProvider.h"
#include "framework/Core/LoadScene.h"
#include "framework/Core/PersistAcrossScenes.h"
#include "framework/Core/PrepareGameDatabase.h"
#include "framework/Core/Scene.h"
#include "framework/Core/VantorGameTimeProvider.h"
#include "framework/Core/SocketTransformGameDatabase.h"
#include "framework/Tasks/SerialTasks.h"
#include "framework/Tasks/SimpleTask.h"
#include "framework/Tasks/WaitForSecondsTask.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::GameObject;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Korrin::Core::Game;
using Korrin::Core::IGameTimeProvider;
using Korrin::Core::Scene;

// Registered in two scopes at once in the start-up test. The name tells which of the two a lookup
// returned.
struct Service {
    std::string name;
};

class GameAndSceneTest : public Testing::EngineFixture {
protected:
    static AppServiceLocator& Locator() { return AppServiceLocator::Instance(); }
};

TEST_F(GameAndSceneTest, FrameRateIsSetOnlyWhenPositive)
{
    // 0 and -1 leave the 45 set below untouched, and 30 replaces it.
    for (auto [framerate, expected] : {std::pair{0, 45}, std::pair{-1, 45}, std::pair{30, 30}}) {
        // Set again on each pass, so that a pass doesn't depend on what the one before left
        // behind.
        Runtime().TargetFrameRate = 45;
        LoadScene("Scene" + std::to_string(framerate), [framerate](Engine::SceneInstance&) {
            GameObject::Create("Game")->AddComponent<Game>()->_framerate = framerate;
        });
        EXPECT_EQ(Runtime().TargetFrameRate, expected);
        EXPECT_TRUE(Runtime().ScreenNeverSleep);
    }
}

TEST_F(GameAndSceneTest, PauseStampsTheMomentAndResumeOnlyTellsListeners)
{
    Game* game = Game::Instance();
    std::vector<bool> told;
    auto subscription = game->OnPause.SubscribeScoped([&](bool paused) { told.push_back(paused); });
    Driver().SetUtcNow(Engine::DateTime(2026, 3, 1, 10, 0, 0, 0, Engine::DateTimeKind::Utc));

    Runtime().SendApplicationPause(true);
    Engine::DateTime paused = game->Paused;
    // Sixty seconds go by before the resume, and Paused still has to read 10:00:00 afterwards: the
    // resume tells the listeners but takes no new stamp.
    Driver().AdvanceRealTime(60);
    Runtime().SendApplicationPause(false);

    EXPECT_EQ(paused, Engine::DateTime(2026, 3, 1, 10, 0, 0, 0, Engine::DateTimeKind::Utc));
    EXPECT_EQ(game->Paused, paused);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(GameAndSceneTest, SceneStartKeepsAnExistingClockAndRunsItsTaskWithoutAGameMode)
{
    auto clock = std::make_shared<Korrin::Core::VantorGameTimeProvider>();
    // Registered before the scene is loaded, so the scene finds a clock already in place when it
    // starts.
    Locator().Register<IGameTimeProvider>(clock, ServiceLocatorScope::Application);
    bool ran = false;
    LoadScene("Plain", [&](Engine::SceneInstance&) {
        auto* scene = GameObject::Create("Scene")->AddComponent<Scene>();
        auto* task = GameObject::Create("Start")->AddComponent<Korrin::Tasks::SimpleTask>();
        task->OnActivate.Subscribe([&] { ran = true; });
        // No game mode is assigned to this scene. Its start task has to run all the same.
        scene->OnStartTask = task;
    });
    Step();
    EXPECT_TRUE(ran);
    // Compares the pointers, so a new clock of the same class put in its place would fail here.
    EXPECT_EQ(Locator().Get<IGameTimeProvider>(ServiceLocatorScope::Application), clock);

    // With the application scope emptied, the next scene finds no clock and has to supply one
    // itself.
    Locator().Clear(ServiceLocatorScope::Application);
    LoadScene("Again", [](Engine::SceneInstance&) { GameObject::Create("Scene")->AddComponent<Scene>(); });
    Step();
    EXPECT_NE(Locator().Get<IGameTimeProvider>(ServiceLocatorScope::Application), nullptr);
}

TEST_F(GameAndSceneTest, AfterTheSceneObjectGoesInstanceIsNothingUntilTheNextSceneWakes)
{
    LoadScene("First", [](Engine::SceneInstance&) { GameObject::Create("Scene")->AddComponent<Scene>(); });
    Scene* first = Scene::Instance();
    ASSERT_NE(first, nullptr);
    const int firstId = first->InstanceId();  // the new one may reuse the old one's memory
    // No frame is stepped between this call and the checks, so Instance has to stop returning the
    // scene as soon as its object is destroyed.
    Engine::Object::Destroy(first->GetGameObject());
    EXPECT_EQ(Scene::Instance(), nullptr);
    EXPECT_EQ(Runtime().FindObjectOfType<Scene>(), nullptr);

    LoadScene("Second", [](Engine::SceneInstance&) { GameObject::Create("Scene")->AddComponent<Scene>(); });
    ASSERT_NE(Scene::Instance(), nullptr);
    // Compares ids because a pointer could match by chance if the second scene were given the
    // first one's memory.
    EXPECT_NE(Scene::Instance()->InstanceId(), firstId);
}

// The whole start-up path: a first scene holding Game and Scene with a start-up tree that takes
// frames, then a second scene loaded in its place.
TEST_F(GameAndSceneTest, StartUpTreeRunsToTheEndAndTheNextSceneEmptiesOnlyTheSceneScope)
{
    Runtime().RegisterScene("Loader", [](Engine::SceneInstance&) {
        GameObject::Create("Game")->AddComponent<Game>();
        auto* sceneObject = GameObject::Create("Scene");
        auto* scene = sceneObject->AddComponent<Scene>();
        auto* mode = GameObject::Create("GameMode")->AddComponent<Korrin::Core::DefaultGameMode>();
        mode->_pawn = GameObject::Create("Pawn")->AddComponent<Korrin::Core::Pawn>();
        scene->_gameMode = mode;

        // The tree's steps are the child objects, created in the order they are meant to run:
        // prepare the database, wait, register the services, load the menu. The menu comes last
        // because loading it replaces the scene that holds the tree.
        auto* root = GameObject::Create("StartUp")->AddComponent<Korrin::Tasks::SerialTasks>();
        scene->OnStartTask = root;
        auto* database = GameObject::Create("PrepareSockets", root->GetGameObject())->AddComponent<Korrin::Core::PrepareGameDatabase>();
        database->_gameDatabase = Korrin::Core::SocketTransformGameDatabase::LoadFromContent();
        // Makes the tree last longer than one frame, so the test can see it in progress after the
        // first Step.
        GameObject::Create("Wait", root->GetGameObject())->AddComponent<Korrin::Tasks::WaitForSecondsTask>()->_seconds = 0.1f;
        auto* services = GameObject::Create("RegisterServices", root->GetGameObject())->AddComponent<Korrin::Tasks::SimpleTask>();
        services->OnActivate.Subscribe([] {
            // The same class goes into both scopes under different names. After the scene change
            // the "account" one must still be found and the "windows" one must be gone.
            AppServiceLocator::Instance().Register(std::make_shared<Service>(Service{"account"}), ServiceLocatorScope::Application);
            AppServiceLocator::Instance().Register(std::make_shared<Service>(Service{"windows"}), ServiceLocatorScope::Scene);
        });
        auto* loader = GameObject::Create("ToMenu", root->GetGameObject())->AddComponent<Korrin::Tasks::SimpleTask>();
        // The scene change is asked for from inside a task of the running tree, yet the tree has
        // to report Success and not break off.
        loader->OnActivate.Subscribe([] { Engine::Runtime::Current().LoadScene("Menu"); });
    });
    bool menuStarted = false;
    bool sceneScopeEmptyAtMenuStart = false;
    Runtime().RegisterScene("Menu", [&](Engine::SceneInstance&) {
        auto* scene = GameObject::Create("Scene")->AddComponent<Scene>();
        auto* start = GameObject::Create("Start")->AddComponent<Korrin::Tasks::SimpleTask>();
        start->OnActivate.Subscribe([&] {
            menuStarted = true;
            // Read inside the menu's start task, so it shows that the scope was already empty when
            // the new scene began its work, and not just some time later.
            sceneScopeEmptyAtMenuStart = !AppServiceLocator::Instance().Get<Service>(ServiceLocatorScope::Scene);
        });
        scene->OnStartTask = start;
    });

    Runtime().LoadScene("Loader");
    Game* game = Game::Instance();
    // Kept for comparison after the change. The pointer must not be followed then, because the
    // object goes with the Loader scene.
    Scene* loaderScene = Scene::Instance();
    auto* root = Runtime().FindObjectOfType<Korrin::Tasks::SerialTasks>();
    auto rootState = root->State();
    // Copies each new state into a local, since the tree belongs to the Loader scene and can't be
    // asked for its state once Menu has replaced it.
    root->OnStateChanged.Subscribe([&](Korrin::Tasks::State state) { rootState = state; });
    Step();
    EXPECT_EQ(rootState, Korrin::Tasks::State::Inprogress); // waiting, frames go by
    // Stops as soon as the menu's start task has run. The limit of 120 frames makes a tree that
    // hangs fail the test instead of blocking it.
    ASSERT_TRUE(Driver().StepUntil([&] { return menuStarted; }, 120));

    EXPECT_EQ(rootState, Korrin::Tasks::State::Success);
    EXPECT_TRUE(sceneScopeEmptyAtMenuStart);
    EXPECT_EQ(Runtime().ActiveScene()->Name(), "Menu");
    EXPECT_EQ(Game::Instance(), game); // persisted
    EXPECT_NE(Scene::Instance(), nullptr);
    EXPECT_NE(Scene::Instance(), loaderScene);
    // Scene scope emptied by the change: the window service and the game mode's entries went.
    EXPECT_EQ(Locator().Get<Service>(ServiceLocatorScope::Scene), nullptr);
    EXPECT_EQ(Locator().Get<Korrin::Core::IPlayersManager>(ServiceLocatorScope::Scene), nullptr);
    // Application scope kept: the account, the database, the clock; the old pawn reads as none.
    ASSERT_NE(Locator().Get<Service>(ServiceLocatorScope::Application), nullptr);
    EXPECT_EQ(Locator().Get<Service>(ServiceLocatorScope::Application)->name, "account");
    EXPECT_NE(Locator().Get<Korrin::Core::SocketTransformGameDatabase>(ServiceLocatorScope::Application), nullptr);
    EXPECT_NE(Locator().Get<IGameTimeProvider>(ServiceLocatorScope::Application), nullptr);
    // Looks the entry up by type and name. It has to be there still, although the pawn was created
    // in the Loader scene.
    EXPECT_NE(Locator().Get(std::type_index(typeid(Korrin::Core::Pawn)), ServiceLocatorScope::Application, "DefaultPlayerPawn"), nullptr);
}

TEST_F(GameAndSceneTest, LoadSceneComponentLoadsAtOnceOrAsynchronously)
{
    Runtime().RegisterScene("Target", [](Engine::SceneInstance&) { GameObject::Create("Marker"); });
    for (bool async : {false, true}) {
        // Each pass first loads a start scene of its own, so "Target" being active below comes
        // from this pass and isn't left over from the one before.
        LoadScene(async ? "AsyncStart" : "SyncStart", [async](Engine::SceneInstance&) {
            auto* loader = GameObject::Create("Loader")->AddComponent<Korrin::Core::LoadScene>();
            loader->_async = async;
            loader->SetScene("Target");
            // The settings are made after AddComponent has returned, so the load can't have begun
            // while the component was being added.
            loader->_loadOnStart = true;
        });
        ASSERT_TRUE(Driver().StepUntil([&] { return Runtime().ActiveScene()->Name() == "Target"; }, 5));
    }
}

TEST_F(GameAndSceneTest, PersistAcrossScenesKeepsTheWholeRoot)
{
    LoadScene("First", [](Engine::SceneInstance&) {
        auto* root = GameObject::Create("Keep");
        // The component sits on the child, but the object that has to be kept is the root above
        // it, and the child along with it.
        GameObject::Create("Child", root)->AddComponent<Korrin::Core::PersistAcrossScenes>();
        GameObject::Create("Lose");
    });
    LoadScene("Second", [](Engine::SceneInstance&) {});
    // Just one root: Child hangs below Keep and isn't a root itself, and Lose was not carried
    // over.
    EXPECT_EQ(Runtime().PersistentScene()->RootObjects().size(), 1u);
    EXPECT_EQ(Runtime().PersistentScene()->RootObjects()[0]->Name(), "Keep");
}

} // namespace
