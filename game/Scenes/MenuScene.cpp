#include "game/Scenes/MenuScene.h"

#include "engine/core/GameObject.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/Scene.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "framework/Tasks/SerialTasks.h"
#include "framework/Tasks/SimpleTask.h"
#include "framework/UI/InitializePresenters.h"
#include "framework/UI/InitializeWindowManager.h"
#include "framework/UI/LoadSceneWithFade.h"
#include "framework/UI/WindowManager.h"
#include "game/Core/TagID.h"
#include "game/Races/Onboarding.h"
#include "game/Races/RaceContent.h"
#include "game/Scenes/ClaimWindowsUi.h"
#include "game/Scenes/LoaderUi.h"
#include "game/Scenes/MainMenuUi.h"
#include "game/Scenes/RaceScenes.h"
#include "game/Scenes/RaceSelectionUi.h"
#include "game/Scenes/SceneNames.h"
#include "game/UI/MainMenu/InitializeMainMenu.h"
#include "game/UI/MainMenu/MainMenuScreenHandler.h"
#include "game/UI/MainMenu/MainMenuScreenPresenter.h"

namespace DragRacing::Scenes {

namespace {

using Engine::GameObject;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

constexpr std::int32_t CoinsItem = 1;

template <class T>
T* AddTask(GameObject* group, const char* name)
{
    return GameObject::Create(name, group)->AddComponent<T>();
}

void SetUpOnboarding(Korrin::Core::LoadScene* loadGameScene, const std::shared_ptr<Races::RaceContent>& races)
{
    auto& locator = AppServiceLocator::Instance();
    auto* onboarding = GameObject::Create("Onboarding")->AddComponent<Onboarding>();
    onboarding->_loadGameScene = loadGameScene;
    if (races) {
        onboarding->_firstRace = races->FirstRace;
        onboarding->_firstTournamentRace = races->FirstTournamentRace;
    }
    using Korrin::RPG::Generated::TagID;
    if (auto rpg = locator.Get<Korrin::RPG::RPGGameDatabase>(ServiceLocatorScope::Application)) {
        onboarding->_firstRaceDoneTag = rpg->GetTagByEntityID(TagID::Tutorial_FirstRaceDone);
        onboarding->_buyCClassCarShowed = rpg->GetTagByEntityID(TagID::Tutorial_BuyCClassCarShowed);
    }
    if (auto items = locator.Get<Korrin::RPG::Items::ItemsGameDatabase>(ServiceLocatorScope::Application))
        onboarding->_coins = items->GetItemByEntityID(CoinsItem);
}

// The menu: its start-up registers the window manager, initialises every presenter under the
// root canvases, seeds the regulation races, opens the hub and hands over to the menu's entry
// (onboarding routing and profile links), then uncovers the screen.
void BuildMenu(Engine::SceneInstance&)
{
    auto& locator = AppServiceLocator::Instance();
    auto races = locator.Get<Races::RaceContent>(ServiceLocatorScope::Application);
    auto rpg = locator.Get<Korrin::RPG::RPGGameDatabase>(ServiceLocatorScope::Application);

    auto* sceneObject = GameObject::Create("Scene");
    auto* scene = sceneObject->AddComponent<Korrin::Core::Scene>();

    // The race scene is loaded behind the screen fader.
    auto* loadGameScene = GameObject::Create("LoadGameScene")->AddComponent<Korrin::UI::LoadSceneWithFade>();
    loadGameScene->_scene = RaceScene;
    loadGameScene->_screenFadeID = "Screen";
    SetUpOnboarding(loadGameScene, races);

    auto* canvas = BuildSceneCanvas(rpg.get(), true);
    auto* pool = canvas->Find("WindowPool");
    BuildClaimWindows(*pool);
    const auto selection = BuildRaceSelectionWindows(*pool, races, loadGameScene);
    std::shared_ptr<Races::RaceCollectionData> tournament;
    if (races && races->FirstTournamentRace)
        for (const auto& collection : races->Collections)
            if (!collection->Races.empty() && collection->Races.front() == races->FirstTournamentRace) tournament = collection;
    auto* hub = BuildMainMenuWindow(*pool, loadGameScene, selection.Tournament, tournament);
    // The badge and the settings button belong to the hub: other windows cover them.
    for (const char* name : {"ProfileBadge", "SettingsButton"})
        if (auto* widget = canvas->Find(name)) widget->SetParent(hub->GetGameObject());
    if (auto* group = hub->_interactableGroup.Get()) group->GetComponentsInChildren();
    auto* handler = GameObject::Create("MainMenuScreenHandler")->AddComponent<UI::MainMenuScreenHandler>();

    auto* startUp = GameObject::Create("StartUp", sceneObject);
    scene->OnStartTask = startUp->AddComponent<Korrin::Tasks::SerialTasks>();
    AddTask<Korrin::UI::InitializeWindowManager>(startUp, "InitializeWindowManager")->EntryWindow = hub->GetGameObject();
    AddTask<Korrin::UI::InitializePresenters>(startUp, "InitializePresenters");
    AddTask<UI::InitializeMainMenu>(startUp, "InitializeMainMenu");
    auto* open = AddTask<Korrin::Tasks::SimpleTask>(startUp, "OpenMainMenu");
    open->OnActivate.Subscribe([hub = Engine::Ref<UI::MainMenuScreenPresenter>(hub), handler = Engine::Ref<UI::MainMenuScreenHandler>(handler)] {
        auto* manager = Korrin::UI::WindowManager::Existing();
        if (manager && hub) manager->Open(hub.Get(), false);
        if (auto* entry = handler.Get()) entry->Open();
    });
    AddSceneStartUpEnd(*startUp);
}

} // namespace

void RegisterMenuScene(Engine::Runtime& runtime) { runtime.RegisterScene(MenuScene, BuildMenu); }

} // namespace DragRacing::Scenes
