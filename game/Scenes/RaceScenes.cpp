#include "game/Scenes/RaceScenes.h"

#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/assets/Assets.h"
#include "engine/core/Transform.h"
#include "engine/input/InputActions.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/FocusManager.h"
#include "framework/Core/Scene.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/UI/FadeOutTask.h"
#include "framework/UI/InitializePresenters.h"
#include "framework/UI/InitializeWindowManager.h"
#include "framework/UI/InteractableGroup.h"
#include "framework/UI/WindowManager.h"
#include "framework/Tasks/SerialTasks.h"
#include "framework/Tasks/SimpleTask.h"
#include "framework/Worlds/AdditiveSceneMapHandler.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Cars/CarPawn.h"
#include "game/Cars/CarPawnPicture.h"
#include "game/Database/ZorvaneDatabase.h"
#include "game/Cars/CarVisualSync.h"
#include "game/Cars/NitroExhaustVFXController.h"
#include "game/ControlSkin/ControlSkinManager.h"
#include "game/ControlSkin/ThrottleStartCountdown.h"
#include "game/Scenes/ControlSkinsContent.h"
#include "game/Game/CarSimulation.h"
#include "game/Game/EngineSound.h"
#include "game/Game/NitroSound.h"
#include "game/Game/WheelSmokeController.h"
#include "game/Scenes/CarSceneEffects.h"
#include "game/Scenes/GameAudio.h"
#include "game/Scenes/RaceSoundCues.h"
#include "engine/render/ParticleSystem.h"
#include "game/Game/DragRaceAIController.h"
#include "game/Game/DragRacePlayerController.h"
#include "game/Maps/InitializeMapHandler.h"
#include "game/Races/CreateAI.h"
#include "game/Races/CreatePlayer.h"
#include "game/Races/DragRaceGameMode.h"
#include "game/Simulation/TelemetryOverlay.h"
#include "game/Torvik/AdaptiveOrthographicCamera.h"
#include "game/Torvik/CountdownStartUI.h"
#include "game/Torvik/DayNightLightingController.h"
#include "game/Torvik/SpriteGlowSwitch.h"
#include "game/Torvik/HorizontalFollow2D.h"
#include "game/Torvik/ParallaxLayer.h"
#include "game/Torvik/ParallaxSystem.h"
#include "game/Torvik/RoadFollower.h"
#include "game/Torvik/SpeedCameraEffect.h"
#include "game/Torvik/WavyRoadGenerator2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteShapeController.h"
#include "game/Scenes/GameResultWindowLayout.h"
#include "game/Scenes/LayoutKit.h"
#include "game/Scenes/RaceControlsUi.h"
#include "game/Scenes/OnboardingSetup.h"
#include "game/Scenes/RaceHudUi.h"
#include "game/Scenes/RefillWindowsUi.h"
#include "game/Scenes/ClaimWindowsUi.h"
#include "game/UI/Claim/ClaimRewardsPresenter.h"
#include "game/Scenes/Style.h"
#include "game/Scenes/SceneNames.h"
#include "game/Services/FuelService.h"
#include "game/Services/OnlineTicketService.h"
#include "game/Races/RaceSession.h"
#include "framework/Core/LoadScene.h"
#include "engine/core/Log.h"
#include "game/UI/AdaptiveCanvasScaler.h"
#include "game/UI/GameResult/BaseGameResultWindowPresenter.h"
#include "game/UI/Gameplay/GameplayScreenPresenter.h"
#include "game/UI/Gameplay/GameplayScreenView.h"
#include "game/UI/Gameplay/NitroPresenter.h"
#include "game/UI/Gameplay/NitroView.h"
#include "game/UI/Gameplay/ShiftFeedbackPresenter.h"
#include "game/UI/Gameplay/ShiftFeedbackView.h"
#include "engine/audio/AudioSource.h"
#include "engine/feedback/TweenSequencePlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UI/Tutorials/LaunchTutorialPresenter.h"
#include "game/UI/Tutorials/LaunchTutorialView.h"
#include "game/UI/Tutorials/NitroTutorialPresenter.h"
#include "game/UI/Tutorials/NitroTutorialView.h"
#include "game/UI/Tutorials/ShiftTutorialPresenter.h"
#include "game/UI/Tutorials/ShiftTutorialView.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "game/Core/TagID.h"

namespace DragRacing::Scenes {

namespace {

// Stands in for the control skin's binding: a press of the throttle action (key, touch or the
// on-screen button) reaches the throttle button's start hook.
class ThrottleStartBinding final : public Engine::Component {
protected:
    void OnEnable() override
    {
        auto throttle = Engine::InputActions::Current().ThrottleAction;
        if (!throttle) return;
        _pressed = throttle->OnStarted.SubscribeScoped([this] {
            if (auto* start = GetGameObject()->GetComponent<ThrottleStartCountdown>()) start->StartCountdown();
        });
    }
    void OnDisable() override { _pressed.Reset(); }

private:
    Engine::ScopedSubscription _pressed;
};

template <class T>
T* AddTask(Engine::GameObject* group, const char* name)
{
    return Engine::GameObject::Create(name, group)->AddComponent<T>();
}

struct Car {
    Actors::CarPawn* pawn = nullptr;
    CarSimulation* simulation = nullptr;
};

// Content ids of the items the race finish grants.
constexpr std::int32_t CoinsItem = 1;
constexpr std::int32_t CommonRarity = 2;
constexpr std::int32_t TrophyRoadPointItem = 8;

// Where the cars stand at the start line and how the road maps metres to world units.
constexpr float StartX = -2;
constexpr float UnitsPerMeter = 0.5f;
// The road's far edge, its surface down to the near kerb, and how long it runs (past the finish).
constexpr float RoadTop = 1.6f;
constexpr float RoadDepth = 3.4f;
constexpr float RoadLength = 280;
constexpr float GroundOverlap = 0.4f;

// Grey tyre smoke at one axle, drifting back and up and growing as it fades.
Engine::ParticleSystem* CreateWheelSmoke(Engine::GameObject* car, float x)
{
    auto* object = Engine::GameObject::Create(x > 0 ? "FrontWheelSmoke" : "RearWheelSmoke", car);
    object->Transform().SetLocalPosition({x, -0.25f, 0});
    auto* smoke = object->AddComponent<Engine::ParticleSystem>();
    smoke->startColor = Engine::Color(0.85f, 0.85f, 0.85f, 0.45f);
    smoke->startLifetime = 1.2f;
    smoke->startSpeed = 0.8f;
    smoke->startSize = 0.3f;
    smoke->directionDegrees = 160;
    smoke->spreadDegrees = 40;
    smoke->sizeOverLifetime = Engine::Curve::Linear(0, 1, 1, 3);
    smoke->maxParticles = 96;
    smoke->SortingOrder = 3;
    return smoke;
}

Car CreateCar(const char* name, bool player, const std::shared_ptr<ZorvaneDatabase>& cars)
{
    auto* object = Engine::GameObject::Create(name);
    object->Transform().SetPosition({StartX, player ? -0.9f : 0.9f, 0});
    auto* sync = object->AddComponent<CarVisualSync>();
    sync->unitsPerMeter = UnitsPerMeter;
    Car car;
    Engine::Transform* visual = nullptr;
    car.pawn = object->AddComponent<Actors::CarPawn>();
    // The layered car of the pawn's design; the nearer (player's) car sorts above the other.
    if (cars) {
        auto* picture = Cars::CarPawnPicture::Create(*car.pawn, cars->Art, cars->Cars.empty() ? nullptr : cars->Cars.front(),
                                                     player ? 2 : 1, 0.6f);
        auto* vis = picture->visualizer.Get();
        sync->wheelTransforms = {&vis->FrontWheels.Get()->Transform(), &vis->RearWheels.Get()->Transform()};
        visual = &vis->Transform();
    }
    car.simulation = object->AddComponent<CarSimulation>();
    car.simulation->IsControlledByPlayer = player;
    car.simulation->UseOnboarding = player; // the shift tutorial's hints follow the player's zones
    car.simulation->SetActor(car.pawn);
    car.simulation->CarVisualSync = Engine::Ref<CarVisualSync>(sync);
    if (auto* picture = object->GetComponent<Cars::CarPawnPicture>()) Scenes::CarSceneEffects::Add(*picture, *car.simulation, player ? 2 : 1);
    // Nitro flames out of the exhaust at the car's rear, only while nitro burns.
    auto* exhaust = Engine::GameObject::Create("NitroExhaust", visual ? &visual->Owner() : object);
    exhaust->Transform().SetLocalPosition({-2.1f, -0.45f, 0});
    auto* flame = Engine::GameObject::Create("Flame", exhaust)->AddComponent<Engine::ParticleSystem>();
    flame->sprite = Engine::Assets::Current().LoadSprite("art/effects/nitro_flame", 48);
    flame->emission.rateOverTime = 70;
    flame->startLifetime = 0.16f;
    flame->startSpeed = 4;
    flame->directionDegrees = 180;
    flame->spreadDegrees = 10;
    flame->startSize = 0.45f;
    flame->sizeOverLifetime = Engine::Curve::Linear(0, 1, 1, 0.3f);
    flame->maxParticles = 24;
    flame->SortingLayer = player ? 2 : 1;
    flame->SortingOrder = -1;
    auto* flames = exhaust->AddComponent<NitroExhaustVFXController>();
    flames->Simulation = car.simulation;
    // The picture rides the road's waves within its lane (the road's far edge is RoadTop).
    auto* follower = object->AddComponent<RoadFollower>();
    follower->SetActor(car.pawn);
    follower->visual = visual ? visual : &object->Transform();
    follower->rideHeight = visual ? -RoadTop : 0.0f;
    // The engine's recording loops from 1.5 s to 3.5 s (tools/sound-synth); the computer's car is already running.
    GameAudio::AddRoutedSource(object, "Sound");
    auto* engine = object->AddComponent<EngineSound>();
    engine->simulation = car.simulation;
    engine->isOpponent = !player;
    engine->loopStart = 1.5f;
    engine->loopEnd = 3.5f;
    // The nitro's hiss, looping silently until nitro burns; the computer's car is farther away.
    auto* hissObject = Engine::GameObject::Create("NitroHiss", object);
    GameAudio::AddRoutedSource(hissObject, "Sound");
    auto* hissSource = hissObject->GetComponent<Engine::AudioSource>();
    hissSource->SetClip(Engine::Assets::Current().LoadAudioClip("audio/effects/nitro_hiss"));
    hissSource->SetLoop(true);
    hissSource->SetVolume(0);
    hissSource->PlayOnAwake = true;
    auto* hiss = object->AddComponent<NitroSound>();
    hiss->simulation = car.simulation;
    hiss->source = hissSource;
    hiss->activeVolume = player ? 1.0f : 0.5f;
    auto* smoke = object->AddComponent<WheelSmokeController>();
    smoke->Simulation = car.simulation;
    smoke->_fwParticles = CreateWheelSmoke(object, 0.55f);
    smoke->_rwParticles = CreateWheelSmoke(object, -0.55f);
    car.pawn->_actorComponents = {Engine::Ref<Korrin::Core::BaseActorComponent>(car.simulation),
                                  Engine::Ref<Korrin::Core::BaseActorComponent>(follower),
                                  Engine::Ref<Korrin::Core::BaseActorComponent>(engine),
                                  Engine::Ref<Korrin::Core::BaseActorComponent>(smoke),
                                  Engine::Ref<Korrin::Core::BaseActorComponent>(hiss)};
    return car;
}

Torvik::CountdownStartUI* CreateCountdown(Engine::GameObject* canvas)
{
    auto* object = Layout::Anchored("Countdown", canvas, {0.5f, 1}, {0, -120}, {260, 260});
    auto* ring = Layout::Box("Ring", object, 0, 0, 240, 240)->AddComponent<Engine::Image>();
    ring->Color = Style::Accent;
    ring->RaycastTarget = false;
    auto* label = Layout::Number("Number", object, 0, 0, 260, 160, "", Style::NumberSize * 2);
    auto* countdown = object->AddComponent<Torvik::CountdownStartUI>();
    countdown->centerLabel = label;
    countdown->ring = ring;
    return countdown;
}

std::shared_ptr<Korrin::RPG::Items::ItemsGameDatabase> Items()
{
    return Korrin::Architecture::AppServiceLocator::Instance().Get<Korrin::RPG::Items::ItemsGameDatabase>(
        Korrin::Architecture::ServiceLocatorScope::Application);
}

// The chosen control skin in the in-race screen's slots, bound to the HUD's data source; the
// skins' templates wait switched off under the screen.
void AddControlSkin(Engine::GameObject& screen, Engine::GameObject& controlArea, Engine::GameObject& hud)
{
    auto* slots = controlArea.GetComponent<ControlSkin::ControlSkinSlots>();
    if (!slots) return;
    slots->valuesPanelSlot = hud.Find("ValuesPanelSlot")->GetComponent<Engine::RectTransform>();
    auto catalog = Korrin::Architecture::AppServiceLocator::Instance().Get<ControlSkin::ControlSkinCatalog>(
        Korrin::Architecture::ServiceLocatorScope::Application);
    if (!catalog) catalog = ControlSkinsContent::Catalog(nullptr);
    auto* holder = Engine::GameObject::Create("ControlSkinTemplates", &screen);
    holder->SetActive(false);
    auto* manager = screen.AddComponent<ControlSkin::ControlSkinManager>();
    manager->slots = slots;
    manager->sourcesimulationSource = hud.GetComponent<ControlSkinDataSourceBehaviour>();
    manager->skinsCatalog = ControlSkinsContent::WithTemplates(*catalog, *holder);
}

// The nitro bar under the timer and the shift feedback over the tachometer, both following the
// player's car.
void CreateFeedback(Engine::GameObject& hud, CarSimulation& player)
{
    auto* nitroObject = Layout::Anchored("NitroBar", &hud, {0, 1}, {170, -120}, {300, 20});
    Layout::Rounded(nitroObject, Style::Sunken)->RaycastTarget = false;
    auto* fill = Layout::Box("Fill", nitroObject, 0, 0, 292, 14)->AddComponent<Engine::Image>();
    fill->Color = Style::GaugePerfect;
    fill->Type = Engine::Image::ImageType::Filled;
    fill->Method = Engine::Image::FillMethod::Horizontal;
    fill->RaycastTarget = false;
    nitroObject->AddComponent<UI::NitroView>()->_progress = fill;
    nitroObject->AddComponent<UI::NitroPresenter>()->_simulation = &player;

    auto* feedbackObject = Layout::Anchored("ShiftFeedback", &hud, {0.5f, 0}, {0, 440}, {700, 90});
    auto* group = feedbackObject->AddComponent<Engine::CanvasGroup>();
    group->Alpha = 0;
    auto* view = feedbackObject->AddComponent<UI::ShiftFeedbackView>();
    const std::pair<const char*, Engine::Color> texts[] = {{"EARLY", Style::Error},       {"GOOD", Style::GaugeGood},
                                                          {"PERFECT!", Style::GaugePerfect}, {"LATE", Style::Error},
                                                          {"EARLY START", Style::Error}, {"LATE START", Style::Error}};
    for (const auto& [text, color] : texts) {
        auto* label = Layout::Number(text, feedbackObject, 0, 0, 700, 90, text, Style::NumberSize, color);
        label->RaycastTarget = false;
        label->GetGameObject()->SetActive(false);
        view->_texts.emplace_back(label->GetGameObject());
    }
    // A pop: in big and bright, settle, hold, fade.
    auto* effect = feedbackObject->AddComponent<Engine::TweenSequencePlayer>();
    effect->IgnoreTimeScale = false;
    Engine::TweenSequencePlayer::Step in;
    in.Duration = 0.12f;
    in.Scale = feedbackObject;
    in.ScaleFrom = {1.4f, 1.4f, 1};
    in.Alpha = group;
    Engine::TweenSequencePlayer::Step settle;
    settle.Duration = 0.1f;
    settle.Scale = feedbackObject;
    settle.ScaleFrom = {1.4f, 1.4f, 1};
    settle.ScaleTo = {1, 1, 1};
    settle.Join = false;
    in.ScaleTo = settle.ScaleFrom;
    Engine::TweenSequencePlayer::Step fade;
    fade.Delay = 0.6f;
    fade.Duration = 0.3f;
    fade.Alpha = group;
    fade.AlphaFrom = 1;
    fade.AlphaTo = 0;
    effect->Steps = {in, settle, fade};
    view->_effectPlayer = effect;
    auto clip = Engine::Assets::Current().LoadAudioClip("audio/effects/gear_shift");
    auto sound = [&](const char* name, float pitch) {
        auto* object = Engine::GameObject::Create(name, feedbackObject);
        GameAudio::AddRoutedSource(object, "Sound");
        auto* source = object->GetComponent<Engine::AudioSource>();
        source->SetClip(clip);
        source->SetPitch(pitch);
        return source;
    };
    view->_shiftMain = sound("ShiftMain", 1);
    view->_shiftPerfect = sound("ShiftPerfect", 1.5f);
    feedbackObject->AddComponent<UI::ShiftFeedbackPresenter>()->_simulation = &player;
}

// The in-race screen: a hint before the start, the on-screen controls while racing, a line while
// the player waits for the opponent; the race finish on it opens a result window.
void CreateGameplayScreen(Engine::GameObject& pool, DragRaceGameSession& session)
{
    auto* screen = Layout::Filled("GameplayScreen", &pool);
    auto* view = screen->AddComponent<UI::GameplayScreenView>();
    auto* presenter = screen->AddComponent<UI::GameplayScreenPresenter>();
    presenter->_gameSession = &session;
    presenter->_ignoreCloseAction = true;  // the race screen stays for the whole race
    presenter->_hiddenCloseLayer = true;   // and the race stays in plain view
    auto* controls = Layout::Filled("Controls", screen);
    presenter->_controlLayoutProfileBinder = RaceControlsUi::Build(*controls, false);
    if (!session.CarSimulations.empty() && session.CarSimulations.front() && session.GameState) {
        auto* hud = RaceHudUi::Build(*controls, *session.CarSimulations.front().Get(), *session.GameState.Get());
        AddControlSkin(*screen, *presenter->_controlLayoutProfileBinder->GetGameObject(), *hud);
        CreateFeedback(*hud, *session.CarSimulations.front().Get());
        // The nitro bar shows with the screen.
        view->_nestedViews.emplace_back(hud->Find("NitroBar")->GetComponent<UI::NitroView>());
    }
    auto* hint = Layout::Label("StartHint", screen, 0, 120, 1200, 60, "Hold GAS to rev up, shift with + and -", Style::HeadingSize);
    auto* waiting = Layout::Label("WaitingForResult", screen, 0, 200, 1200, 70, "Finished! Waiting for the opponent...", Style::HeadingSize);
    const Engine::Ref<Engine::GameObject> hintRef(hint->GetGameObject()), waitingRef(waiting->GetGameObject()), controlsRef(controls);
    view->_allRaceStateObjects = {hintRef, waitingRef, controlsRef};
    view->_noneRaceStateObjects = {hintRef, controlsRef};
    view->_stagingRaceStateObjects = {controlsRef};
    view->_startedRaceStateObjects = {controlsRef};
    view->_waitingResultObjects = {waitingRef};
    if (auto items = Items()) {
        presenter->_coinsEntity = items->GetItemByEntityID(CoinsItem);
        presenter->_trophyRoadPoint = items->GetItemByEntityID(TrophyRoadPointItem);
        presenter->_rarity = items->GetRarityByEntityID(CommonRarity);
    }
    presenter->_interactableGroup = screen->AddComponent<Korrin::UI::InteractableGroup>();
    presenter->_interactableGroup->GetComponentsInChildren();
    screen->SetActive(false);
}

// The launch, shift and nitro tutorials over the race: hints, a hand over the control to press,
// and the tachometer's arrow (the control skin's) at the engine speed to aim for.
void CreateTutorials(Engine::GameObject& canvas, DragRaceGameSession& session)
{
    CarSimulation* player = session.CarSimulations.empty() ? nullptr : session.CarSimulations.front().Get();
    auto& actions = Engine::InputActions::Current();
    auto* layer = Layout::Filled("Tutorials", &canvas);
    auto hand = [](Engine::GameObject* parent, Engine::Vector2 anchor, Engine::Vector2 offset) {
        auto* object = Layout::Anchored("Hand", parent, anchor, offset, {120, 120});
        Layout::Art(object, "art/ui/tutorial_hand");
        object->SetActive(false);
        return object;
    };
    auto hint = [](const char* name, Engine::GameObject* parent, float y, const char* text, Engine::Color color) {
        auto* label = Layout::Label(name, parent, 0, y, 1200, 64, text, Style::HeadingSize, color);
        label->Style.Bold = true;
        label->RaycastTarget = false;
        return label;
    };

    auto* launchObject = Layout::Filled("LaunchTutorial", layer);
    auto* launchView = launchObject->AddComponent<UI::Tutorials::LaunchTutorialView>();
    launchView->_message = hint("Message", launchObject, 40, "", Style::Text);
    launchView->_hand = hand(launchObject, {1, 0}, {-150, 260});  // over the throttle
    auto* launch = launchObject->AddComponent<UI::Tutorials::LaunchTutorialPresenter>();
    launch->_gameSession = &session;
    launch->_carSimulation = player;
    launch->_messages = {"Hold GAS to rev up to the arrow", "Keep it in the green for the start"};
    launchObject->SetActive(false);

    auto* shiftObject = Layout::Filled("ShiftTutorial", layer);
    auto* shiftView = shiftObject->AddComponent<UI::Tutorials::ShiftTutorialView>();
    shiftView->_hand = hand(shiftObject, {0, 0}, {330, 260});  // over shift up
    shiftView->_shiftHere = hint("ShiftHere", shiftObject, 40, "Shift up when the needle meets the arrow", Style::Text)->GetGameObject();
    shiftView->_shiftNow = hint("ShiftNow", shiftObject, 40, "Shift now!", Style::Currency)->GetGameObject();
    shiftView->_shiftNow->SetActive(false);
    auto* shift = shiftObject->AddComponent<UI::Tutorials::ShiftTutorialPresenter>();
    shift->_carSim = player;
    shift->_gameSession = &session;
    shift->_shiftUpAction = actions.ShiftUpAction;
    shift->_shiftDownAction = actions.ShiftDownAction;
    shiftObject->SetActive(false);

    auto* nitroObject = Layout::Filled("NitroTutorial", layer);
    nitroObject->AddComponent<UI::Tutorials::NitroTutorialView>();
    hint("Fire", nitroObject, 110, "Third gear: fire the nitro!", Style::GaugePerfect);
    hand(nitroObject, {1, 0}, {-330, 240})->SetActive(true);  // over the nitro button
    auto* nitro = nitroObject->AddComponent<UI::Tutorials::NitroTutorialPresenter>();
    nitro->_carSimulation = player;
    if (auto rpg = Korrin::Architecture::AppServiceLocator::Instance().Get<Korrin::RPG::RPGGameDatabase>(
            Korrin::Architecture::ServiceLocatorScope::Application))
        nitro->_nitroTutorialTag = rpg->GetTagByEntityID(Korrin::RPG::Generated::TagID::Tutorial_Nitro);
    nitroObject->SetActive(false);
}

// The race's canvas with its window stack, pool and close layer, the event system and the
// focus manager; the in-race screen and the result windows wait in the pool.
Engine::GameObject* CreateRaceUi(DragRaceGameSession& session)
{
    auto* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Engine::CanvasScaler>()->ReferenceResolution = {1920, 1080};
    canvas->AddComponent<AdaptiveCanvasScaler>();
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    Engine::GameObject::Create("FocusManager")->AddComponent<Korrin::Core::FocusManager>()->_closeAction = Engine::InputActions::Current().BackAction;
    auto* stack = Layout::Filled("Windows", canvas);
    auto* closeLayer = Layout::Filled("CloseLayer", stack);
    closeLayer->AddComponent<Engine::Image>()->Color = Style::Overlay;
    closeLayer->AddComponent<Engine::Button>()->OnClick.Subscribe([] { Korrin::Core::FocusManager::Close(); });
    closeLayer->SetActive(false);
    auto* pool = Layout::Filled("WindowPool", canvas);
    pool->SetActive(false);
    CreateGameplayScreen(*pool, session);
    // Over the race screen's controls, under every window opened over that screen (the result).
    CreateTutorials(*pool->Find("GameplayScreen"), session);
    BuildGameResultWindow(*pool);
    BuildOnlineGameResultWindow(*pool);
    // The result windows open the fuel or ticket refill when the next race's costs are short.
    const auto refills = BuildRefillWindows(*pool);
    for (auto* result : pool->GetComponentsInChildren<UI::BaseGameResultWindowPresenter>(true)) {
        result->_openFuelRefill = refills.Fuel;
        result->_openTicketRefill = refills.Tickets;
    }
    // A refill's tickets and the sponsor payout are granted in a claim window; kept for this
    // scene's own claims, so one waiting from elsewhere (a shop purchase) waits for the menu.
    BuildClaimRewardsWindow(*pool)->_takesWaitingClaims = false;
    auto* windows = Engine::GameObject::Create("WindowManager")->AddComponent<Korrin::UI::WindowManager>();
    windows->_windowStackParent = stack;
    windows->_windowPoolParent = pool;
    windows->_closeLayer = closeLayer;
    return canvas;
}

// A race whose map never loads (an unknown map, a failed load) gives back the fuel and tickets
// the race selection took for it and returns to the menu, instead of standing dark for good.
void ReturnToMenuOnFailure(Korrin::Tasks::BaseTask& mapLoad)
{
    auto* back = Engine::GameObject::Create("ReturnToMenu", mapLoad.GetGameObject())->AddComponent<Korrin::Core::LoadScene>();
    back->_scene = MenuScene;
    back->_async = true;
    mapLoad.OnStateChanged.Subscribe([back = Engine::Ref<Korrin::Core::LoadScene>(back)](Korrin::Tasks::State state) {
        if (state != Korrin::Tasks::State::Failure) return;
        using Korrin::Architecture::ServiceLocatorScope;
        auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
        auto session = locator.Get<Races::RaceSession>(ServiceLocatorScope::Application);
        // A quick race names no map: it runs on the bare road.
        if (!session || session->MapID == 0) return;
        if (session->RaceData) {
            if (auto fuel = locator.Get<Services::FuelService>(ServiceLocatorScope::Application)) fuel->GiveBack(session->RaceData->Fuel);
            if (auto tickets = locator.Get<Services::OnlineTicketService>(ServiceLocatorScope::Application))
                tickets->GiveBack(session->RaceData->OnlineTickets);
        }
        Engine::Log::Error("[RaceScene] The race could not start; back to the menu with its fuel and tickets returned.");
        if (auto* load = back.Get()) load->Load();
    });
}

// The race: two car pawns, the game mode with its session and state, the countdown, the
// throttle's start hook and the map handler. Start-up gives the pawns their drivers and cars
// first, so the map load (which initialises every pawn it finds) meets pawns that are ready,
// then loads the map and stages both cars.
void BuildRace(Engine::SceneInstance&)
{
    auto* sceneObject = Engine::GameObject::Create("Scene");
    auto* scene = sceneObject->AddComponent<Korrin::Core::Scene>();
    AddOnboarding(nullptr); // the race screens ask where the player stands

    auto* modeObject = Engine::GameObject::Create("GameMode");
    auto* mode = modeObject->AddComponent<DragRaceGameMode>();
    auto* playerTemplate = Engine::GameObject::Create("PlayerControllerTemplate", modeObject)->AddComponent<DragRacePlayerController>();
    auto& actions = Engine::InputActions::Current();
    playerTemplate->ThrottleAction = actions.ThrottleAction;
    playerTemplate->ShiftUpAction = actions.ShiftUpAction;
    playerTemplate->ShiftDownAction = actions.ShiftDownAction;
    playerTemplate->NitroAction = actions.NitroAction;
    mode->_playerController = playerTemplate;

    auto cars = Korrin::Architecture::AppServiceLocator::Instance().Get<ZorvaneDatabase>(
        Korrin::Architecture::ServiceLocatorScope::Application);
    const Car player = CreateCar("PlayerCar", true, cars);
    const Car opponent = CreateCar("OpponentCar", false, cars);
    auto* ai = Engine::GameObject::Create("AIController")->AddComponent<DragRaceAIController>();
    mode->_pawn = player.pawn;

    auto* state = Engine::GameObject::Create("GameState")->AddComponent<DragRaceGameState>();
    auto* session = Engine::GameObject::Create("GameSession")->AddComponent<DragRaceGameSession>();
    session->GameState = state;
    session->CarSimulations = {player.simulation, opponent.simulation};
    mode->_gameSession = session;
    mode->_gameState = state;
    scene->_gameMode = mode;

    // The camera: sized for the screen, following the player's car with a look-ahead and a
    // speed shake; dust flies past it faster the faster the car goes.
    auto* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->Transform().SetPosition({StartX, 0, -10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->IsMain = true;
    camera->OrthographicSize = 3;
    camera->BackgroundColor = Engine::Color(0.35f, 0.6f, 0.35f);
    auto* fit = cameraObject->AddComponent<AdaptiveOrthographicCamera>();
    fit->referenceOrthographicSize = 3;
    fit->minOrthographicSize = 2.5f;
    fit->maxOrthographicSize = 6;
    auto* follow = cameraObject->AddComponent<HorizontalFollow2D>();
    follow->_simulation = player.simulation;
    follow->target = player.pawn->GetGameObject();
    follow->Offset = {3, 0};
    follow->ShakeSmooth = 0.6f;
    auto* dustObject = Engine::GameObject::Create("Dust", cameraObject);
    dustObject->Transform().SetLocalPosition({7, -2.2f, 10});
    auto* dust = dustObject->AddComponent<Engine::ParticleSystem>();
    dust->emission.rateOverTime = 0;
    dust->startLifetime = 0.8f;
    dust->startSpeed = 12;
    dust->directionDegrees = 180;
    dust->spreadDegrees = 12;
    dust->startSize = 0.08f;
    dust->startColor = Engine::Color(0.85f, 0.8f, 0.7f, 0.7f);
    dust->maxParticles = 48;
    dust->SortingOrder = 20;
    dustObject->SetActive(false);
    auto* speedEffect = cameraObject->AddComponent<SpeedCameraEffect>();
    speedEffect->_carSimulation = player.simulation;
    speedEffect->_dustParticleSystem = dust;
    speedEffect->_horizontalFollow2D = follow;
    speedEffect->_speedToEmissionRateCurve = Engine::Curve::Linear(5, 0, 60, 40);
    speedEffect->_speedToShakeSizeCurve = Engine::Curve::Linear(20, 0, 80, 0.06f);
    // The wind rises with speed, a looping rush silent while the car stands.
    auto* windObject = Engine::GameObject::Create("Wind", cameraObject);
    GameAudio::AddRoutedSource(windObject, "Sound");
    auto* wind = windObject->GetComponent<Engine::AudioSource>();
    wind->SetClip(Engine::Assets::Current().LoadAudioClip("audio/effects/wind"));
    wind->SetLoop(true);
    wind->SetVolume(0);
    wind->PlayOnAwake = true;
    speedEffect->_windAudioSource = wind;
    speedEffect->_speedToVolumeCurve = Engine::Curve::Linear(5, 0, 70, 0.6f);

    auto* startUp = Engine::GameObject::Create("StartUp", sceneObject);
    scene->OnStartTask = startUp->AddComponent<Korrin::Tasks::SerialTasks>();
    auto* canvas = CreateRaceUi(*session);
    session->Countdown = CreateCountdown(canvas);
    auto* throttle = Engine::GameObject::Create("Throttle", canvas);
    throttle->AddComponent<ThrottleStartCountdown>();
    throttle->AddComponent<ThrottleStartBinding>();
    // Shows the telemetry of a car whose simulation samples it (physics tuning); silent otherwise.
    Engine::GameObject::Create("TelemetryOverlay", canvas)->AddComponent<Simulation::TelemetryOverlay>();

    auto* mapHandler = Engine::GameObject::Create("MapHandler")->AddComponent<Korrin::Worlds::AdditiveSceneMapHandler>();

    AddTask<Tasks::CreatePlayer>(startUp, "CreatePlayer")->CarPawn = player.pawn;
    auto* createAI = AddTask<Tasks::CreateAI>(startUp, "CreateAI");
    createAI->CarPawn = opponent.pawn;
    createAI->AIController = ai;
    auto* mapLoad = AddTask<InitializeMapHandler>(startUp, "InitializeMapHandler");
    mapLoad->_mapHandler = mapHandler;
    ReturnToMenuOnFailure(*mapLoad);
    auto* initializeSession = AddTask<Korrin::Tasks::SimpleTask>(startUp, "InitializeSession");
    initializeSession->OnActivate.Subscribe([session = Engine::Ref<DragRaceGameSession>(session)] {
        if (session) session->Initialize();
    });
    // The screens once the session stands: they read its cars and state.
    AddTask<Korrin::UI::InitializePresenters>(startUp, "InitializePresenters");
    AddTask<Korrin::UI::InitializeWindowManager>(startUp, "InitializeWindowManager");
    AddTask<Korrin::Tasks::SimpleTask>(startUp, "OpenGameplayScreen")->OnActivate.Subscribe([] {
        if (auto* windows = Korrin::UI::WindowManager::Existing()) windows->Open<UI::GameplayScreenPresenter>(false);
    });
    // The menu loads this scene behind the screen fader: uncover it, or the race stays dark and untouchable.
    AddTask<Korrin::UI::FadeOutTask>(startUp, "FadeOutTask")->_faderID = "Screen";
    GameAudio::CreateMusicPlayer();
    GameAudio::CreateSoundPlayer();
    auto* cues = Engine::GameObject::Create("RaceSoundCues")->AddComponent<RaceSoundCues>();
    cues->Session = session;
    cues->PlayerCar = player.simulation;
    GameAudio::AddStartUpTasks(startUp, GameAudio::RaceMusic);
}

// The art folder of a map scene ("Map_Harbor" -> "harbor").
std::string TrackArt(const std::string& scene)
{
    std::string name = scene.rfind("Map_", 0) == 0 ? scene.substr(4) : scene;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "art/tracks/" + name + "/";
}

// One parallax layer: copies of a picture side by side, wide enough for the whole race.
void AddLayer(Engine::GameObject* track, const std::string& key, const char* name, float ratio, float bottom, float height,
              int copies, int order)
{
    constexpr int Pixels = 256;
    auto sprite = Engine::Assets::Current().LoadSprite(key, Pixels, Pixels / height);
    auto* layerObject = Engine::GameObject::Create(name, track);
    auto* layer = layerObject->AddComponent<ParallaxLayer>();
    layer->ratio = ratio;
    if (!sprite) return;
    const float width = sprite->WorldSize().x;
    for (int i = 0; i < copies; ++i) {
        auto* piece = Engine::GameObject::Create(std::string(name) + "_" + std::to_string(i), layerObject);
        piece->Transform().SetLocalPosition({StartX - width + i * (width - 0.02f), bottom + height / 2, 0});
        auto* renderer = piece->AddComponent<Engine::SpriteRenderer>();
        renderer->Sprite = sprite;
        renderer->SortingOrder = order;
    }
}

// A track map: sky, far and near scenery drifting at their own rates, posts along the far kerb,
// and the waving road the cars ride on.
void BuildTrackMap(Engine::SceneInstance& instance)
{
    auto* track = Engine::GameObject::Create("Track");
    const std::string art = TrackArt(instance.Name());
    AddLayer(track, art + "sky", "Sky", 0.05f, RoadTop - 0.4f, 4, 4, -30);
    AddLayer(track, art + "far", "Far", 0.2f, RoadTop - 0.3f, 2, 10, -20);
    AddLayer(track, art + "near", "Near", 0.5f, RoadTop - 0.2f, 1.4f, 24, -10);
    // The ground below the road, lit like the rest of the scenery.
    auto ground = std::make_shared<Engine::Texture>(1, 1);
    ground->Fill(Engine::Color(0.35f, 0.6f, 0.35f));
    auto* groundRenderer = Engine::GameObject::Create("Ground", track)->AddComponent<Engine::SpriteRenderer>();
    groundRenderer->Sprite = Engine::Sprite::FromTexture(ground, "ground", 1);
    groundRenderer->Transform().SetLocalScale({RoadLength + 40, 8, 1});
    // Its top tucks under the road by more than the road's waves, so no strip of the camera's
    // unlit background shows between them at night.
    groundRenderer->Transform().SetPosition({StartX + RoadLength / 2, RoadTop - RoadDepth - 4 + GroundOverlap, 0});
    groundRenderer->SortingOrder = -40;

    // Lamp posts along the far kerb; their halos come on at night.
    auto post = Engine::Assets::Current().LoadSprite(art + "roadside", 256, 256 / 1.6f);
    auto halo = Engine::Assets::Current().LoadSprite("art/tracks/lamp_glow", 128, 128 / 1.2f);
    for (float x = StartX; post && x < StartX + RoadLength; x += 9) {
        auto* object = Engine::GameObject::Create("Roadside", track);
        object->Transform().SetPosition({x, RoadTop + 0.7f, 0});
        auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
        renderer->Sprite = post;
        renderer->SortingOrder = -5;
        if (!halo) continue;
        auto* glowObject = Engine::GameObject::Create("Glow", object);
        glowObject->Transform().SetLocalPosition({0, 0.6f, 0});
        auto* glow = glowObject->AddComponent<Engine::SpriteRenderer>();
        glow->Sprite = halo;
        glow->SortingOrder = -4;
        glowObject->AddComponent<SpriteGlowSwitch>()->_renderer = glow;
    }
    track->AddComponent<ParallaxSystem>();

    // The time of day: noon, or the local clock's noon or midnight with the day cycle on.
    auto* lighting = Engine::GameObject::Create("Lighting", track);
    lighting->SetActive(false);
    auto* sun = lighting->AddComponent<Engine::Light2D>();
    sun->Type = Engine::Light2D::LightType::Global;
    auto* controller = lighting->AddComponent<DayNightLightingController>();
    controller->_globalLight = sun;
    controller->_sunProfile = std::make_shared<DayNightSunProfileAsset>();
    lighting->SetActive(true);

    auto* roadObject = Engine::GameObject::Create("Road", track);
    roadObject->Transform().SetPosition({StartX - 10, RoadTop, 0});
    auto* shape = roadObject->AddComponent<Engine::SpriteShapeController>();
    shape->fillDepth = RoadDepth;
    shape->edgeWidth = 0.08f;
    roadObject->SetActive(false);
    auto* road = roadObject->AddComponent<WavyRoadGenerator2D>();
    road->length = RoadLength;
    road->samplesPerMeter = 1;
    road->amplitude = 0.18f;
    road->frequency = 0.03f;
    road->seed = static_cast<int>(art.size());
    roadObject->SetActive(true);
    // The lane line between the two cars follows the road too.
    auto line = std::make_shared<Engine::Texture>(1, 1);
    line->Fill(Engine::Color(0.95f, 0.85f, 0.3f));
    auto* lane = Engine::GameObject::Create("LaneLine", track)->AddComponent<Engine::SpriteRenderer>();
    lane->Sprite = Engine::Sprite::FromTexture(line, "lane", 1);
    lane->Transform().SetLocalScale({RoadLength, 0.05f, 1});
    lane->Transform().SetPosition({StartX - 10 + RoadLength / 2, 0, 0});
    lane->SortingOrder = 1;
}

} // namespace

void RegisterRaceScenes(Engine::Runtime& runtime)
{
    runtime.RegisterScene(RaceScene, BuildRace);
    for (const char* track : TrackMapScenes) runtime.RegisterScene(track, BuildTrackMap);
}

bool RaceSceneLoaded() { return Engine::Runtime::Current().GetSceneByName(RaceScene) != nullptr; }

} // namespace DragRacing::Scenes
