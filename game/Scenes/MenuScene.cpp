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
#include "game/Scenes/GameAudio.h"
#include "game/Scenes/RefillWindowsUi.h"
#include "game/Scenes/PackWindowsUi.h"
#include "game/Scenes/ShopWindowsUi.h"
#include "game/Scenes/LoaderUi.h"
#include "game/Scenes/MainMenuUi.h"
#include "game/Scenes/FirstCarWindowsUi.h"
#include "game/Scenes/CustomizeWindowLayout.h"
#include "game/Scenes/GarageWindowLayout.h"
#include "game/Scenes/UpgradesWindowLayout.h"
#include "game/Database/ZorvaneDatabase.h"
#include "game/Cars/CarCaptureRig.h"
#include "game/Scenes/OnboardingSetup.h"
#include "game/Scenes/RaceScenes.h"
#include "game/Scenes/RaceSelectionUi.h"
#include "game/Scenes/RewardTrackWindowsUi.h"
#include "game/Scenes/SeasonWindowUi.h"
#include "game/Scenes/SceneNames.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "game/Scenes/LayoutKit.h"
#include "game/UI/MainMenu/InitializeMainMenu.h"
#include "game/UI/FirstCar/BuyFirstCarPresenter.h"
#include "game/UI/Onboarding/CancelTutorialsOnBack.h"
#include "game/UI/Onboarding/PressButton.h"
#include "game/UI/Onboarding/SetRaycastGateOverlay.h"
#include "game/UI/Garage/UpgradesPresenter.h"
#include "engine/input/InputActions.h"
#include "game/UI/RegisterIngoMessage.h"
#include "game/UI/Onboarding/TutorialGate.h"
#include "game/UI/Onboarding/TutorialRaycastGate.h"
#include "game/UI/Onboarding/WaitForOpenWindow.h"
#include "game/UI/Races/RaceCategoryPresenter.h"
#include "game/UI/MainMenu/OpenFuelWindow.h"
#include "game/UI/MainMenu/OpenOnlineTicketsWindow.h"
#include "game/UI/MainMenu/OpenSeasonBoostersWindow.h"
#include "game/Cars/CarsShopService.h"
#include "engine/ui/Button.h"
#include "game/UI/MainMenu/MainMenuScreenHandler.h"
#include "game/UI/MainMenu/MainMenuScreenPresenter.h"

namespace DragRacing::Scenes {

namespace {

using Engine::GameObject;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

template <class T>
T* AddTask(GameObject* group, const char* name)
{
    return GameObject::Create(name, group)->AddComponent<T>();
}

// The tutorial overlay above every window: a shade whose touch filter lets touches through only
// to the focused control, and a pointing hand.
GameObject* BuildTutorialGate()
{
    auto* root = GameObject::Create("TutorialGate");
    auto* gate = root->AddComponent<UI::TutorialGate>();
    auto* canvasObject = GameObject::Create("OverlayCanvas", root);
    auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
    canvas->SortingOrder = 500; // over the screens, under the screen fader
    canvasObject->AddComponent<Engine::CanvasScaler>()->ReferenceResolution = {1920, 1080};
    auto* overlay = Layout::Filled("Overlay", canvasObject);
    auto* shade = overlay->AddComponent<Engine::Image>();
    shade->Color = Style::Sunken;
    auto* hand = Layout::Label("Hand", overlay, 0, 0, 120, 120, "\u261B", Style::NumberSize * 1.5f, Style::Currency);
    gate->_overlayCanvas = canvas;
    gate->_overlayGraphic = shade;
    gate->_raycastGate = overlay->AddComponent<UI::TutorialRaycastGate>();
    gate->_overlayMaterial = std::make_shared<Engine::Material>();
    gate->_overlayMaterial->Name = "TutorialHole";
    gate->_handRect = hand->GetGameObject()->GetComponent<Engine::RectTransform>();
    gate->Disable();
    return root;
}

// The campaign tutorial, run whenever race selection gains the focus before the first campaign
// race is won: the campaign card is pointed at until its window opens.
Korrin::Tasks::BaseTask* BuildCampaignTutorial(GameObject& gate, GameObject* pool)
{
    auto* root = GameObject::Create("StartCampaignRace", &gate);
    auto* steps = root->AddComponent<Korrin::Tasks::SerialTasks>();
    auto* point = AddTask<UI::SetRaycastGateOverlayToCampaignSection>(root, "PointAtCampaign");
    point->_handOffset = {-170, 0}; // left of the card, pointing at it
    point->_handRotation = 0;
    auto* wait = AddTask<UI::WaitForOpenWindow>(root, "WaitForCampaign");
    if (pool) wait->_windowPresenter = pool->GetComponentInChildren<UI::CampaignPresenter>(true);
    AddTask<UI::SetRaycastGateOverlay>(root, "HideOverlay")->_show = false;
    return steps;
}

// The first nitro step, run when the only car has none and the player can pay for it: the menu
// opens the upgrades window on the nitro section; the first price is pointed at until bought, then
// the way out, then the hub's race button, which starts the next race.
Korrin::Tasks::BaseTask* BuildNitroTutorial(GameObject& gate, GameObject& pool, UI::MainMenuScreenPresenter& hub)
{
    auto* root = GameObject::Create("UpgradeNitroAndOpenRace", &gate);
    auto* steps = root->AddComponent<Korrin::Tasks::SerialTasks>();
    auto* upgrades = pool.GetComponentInChildren<UI::UpgradesPresenter>(true);
    auto* window = upgrades ? upgrades->GetGameObject() : nullptr;
    auto* price = window ? window->Find("Detail/Footer/PriceButton1") : nullptr;
    auto* close = window ? window->Find("CloseButton") : nullptr;
    auto* race = hub.GetGameObject()->Find("RaceButton");
    auto focus = [root](const char* name, GameObject* target, Engine::Vector2 handOffset) {
        auto* step = AddTask<UI::SetRaycastGateOverlay>(root, name);
        if (target) step->_focusTargets = {Engine::Ref<Engine::RectTransform>(target->GetComponent<Engine::RectTransform>())};
        step->_handOffset = handOffset; // left of the control, pointing at it
    };
    auto press = [root](const char* name, GameObject* target) {
        if (target) AddTask<UI::PressButton>(root, name)->_button = target->GetComponent<Engine::Button>();
    };
    focus("PointAtNitroPrice", price, {-230, 0});
    press("BuyNitro", price);
    focus("PointAtClose", close, {-200, 0});
    auto* back = AddTask<UI::WaitForOpenWindow>(root, "WaitForHub");
    back->_windowPresenter = &hub;
    focus("PointAtRace", race, {-400, 0});
    press("OpenRace", race);
    AddTask<UI::SetRaycastGateOverlay>(root, "HideOverlay")->_show = false;
    return steps;
}

// The shop, the pack collection and the expansion-packs windows, and the refill windows wherever fuel, tickets or boosters run
// short (the hub's wallet buttons, the race category windows).
void WireShopAndRefills(GameObject& pool, GameObject& hub)
{
    BuildShopWindows(pool);
    const auto refills = BuildRefillWindows(pool);
    for (auto* category : pool.GetComponentsInChildren<UI::RaceCategoryPresenter>(true)) category->_refillWindows = {refills.Fuel, refills.Tickets};
    for (auto* opener : hub.GetComponentsInChildren<UI::OpenFuelWindow>(true)) opener->_openRefill = refills.Fuel;
    for (auto* opener : hub.GetComponentsInChildren<UI::OpenOnlineTicketsWindow>(true)) opener->_openRefill = refills.Tickets;
    for (auto* opener : pool.GetComponentsInChildren<UI::OpenSeasonBoostersWindow>(true)) opener->_openRefill = refills.Boosters;
    auto shop = AppServiceLocator::Instance().Get<Cars::CarsShopService>(ServiceLocatorScope::Application);
    BuildPackWindows(pool, shop ? shop->PackCollection() : nullptr);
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
    AddOnboarding(loadGameScene);

    auto* canvas = BuildSceneCanvas(rpg.get(), true);
    auto* pool = canvas->Find("WindowPool");
    BuildClaimWindows(*pool);
    BuildRewardTrackWindows(*pool);
    BuildSeasonWindow(*pool);
    BuildFirstCarWindows(*pool, rpg.get());
    if (auto* firstCar = pool->GetComponentInChildren<UI::BuyFirstCarPresenter>(true))
        firstCar->_startFirstRace = [] {
            if (auto* onboarding = Onboarding::Instance()) onboarding->StartFirstRace();
        };
    auto* toast = BuildInfoMessage(*canvas);
    const auto selection = BuildRaceSelectionWindows(*pool, races, loadGameScene);
    std::shared_ptr<Races::RaceCollectionData> tournament;
    if (races && races->FirstTournamentRace)
        for (const auto& collection : races->Collections)
            if (!collection->Races.empty() && collection->Races.front() == races->FirstTournamentRace) tournament = collection;
    // The car pictures of the menu's windows are rendered off screen by this scene's rig.
    auto cars = locator.Get<ZorvaneDatabase>(ServiceLocatorScope::Application);
    if (cars) Cars::CarCaptureRig::Create(cars->Art);
    BuildGarageWindow(*pool);
    BuildUpgradesWindow(*pool);
    BuildCustomizeWindow(*pool, cars.get());
    auto* hub = BuildMainMenuWindow(*pool, loadGameScene, selection.Tournament, tournament);
    WireShopAndRefills(*pool, *hub->GetGameObject());
    // The badge and the settings button belong to the hub: other windows cover them.
    for (const char* name : {"ProfileBadge", "SettingsButton"})
        if (auto* widget = canvas->Find(name)) widget->SetParent(hub->GetGameObject());
    if (auto* group = hub->_interactableGroup.Get()) group->GetComponentsInChildren();
    auto* handler = GameObject::Create("MainMenuScreenHandler")->AddComponent<UI::MainMenuScreenHandler>();
    auto* gate = BuildTutorialGate();
    handler->_startCampaignRace = BuildCampaignTutorial(*gate, pool);
    handler->_upgradeNitroAndOpenRace = BuildNitroTutorial(*gate, *pool, *hub);
    auto* backOut = gate->AddComponent<UI::CancelTutorialsOnBack>();
    backOut->_closeAction = Engine::InputActions::Current().BackAction;
    backOut->_tutorials = {handler->_startCampaignRace, handler->_upgradeNitroAndOpenRace};

    auto* startUp = GameObject::Create("StartUp", sceneObject);
    scene->OnStartTask = startUp->AddComponent<Korrin::Tasks::SerialTasks>();
    // The hub is the entry and the way out: a window closed onto an empty stack (the first-car
    // prompt's "Later", which replaced the hub) brings the hub back.
    auto* windowManager = AddTask<Korrin::UI::InitializeWindowManager>(startUp, "InitializeWindowManager");
    windowManager->EntryWindow = hub->GetGameObject();
    windowManager->ExitWindow = hub->GetGameObject();
    AddTask<Korrin::UI::InitializePresenters>(startUp, "InitializePresenters");
    AddTask<UI::RegisterIngoMessage>(startUp, "RegisterIngoMessage")->_infoMessagePresenter = Engine::Ref<UI::InfoMessagePresenter>(toast);
    AddTask<UI::InitializeMainMenu>(startUp, "InitializeMainMenu");
    auto* open = AddTask<Korrin::Tasks::SimpleTask>(startUp, "OpenMainMenu");
    open->OnActivate.Subscribe([hub = Engine::Ref<UI::MainMenuScreenPresenter>(hub), handler = Engine::Ref<UI::MainMenuScreenHandler>(handler)] {
        auto* manager = Korrin::UI::WindowManager::Existing();
        if (manager && hub) manager->Open(hub.Get(), false);
        if (auto* entry = handler.Get()) entry->Open();
    });
    GameAudio::CreateMusicPlayer();
    GameAudio::CreateSoundPlayer();
    GameAudio::AddStartUpTasks(startUp, GameAudio::MenuMusic);
    AddSceneStartUpEnd(*startUp);
}

} // namespace

void RegisterMenuScene(Engine::Runtime& runtime) { runtime.RegisterScene(MenuScene, BuildMenu); }

} // namespace DragRacing::Scenes
