/*
 * Steps a whole play-through from OnUpdate, on an object that survives scene loads. The first
 * update fixes the end time, opens the logs and loads the Loader; later ones check for the end,
 * drive a race if one is running, and then let HandleWindows act on the window in front. A window
 * gets one action, after a settling pause, and a stall limit covers the case where that action
 * leads nowhere. A finished session comes back as an event, on which SessionFinished moves the
 * clock and lets the menu be handled again.
 */
#include "game/Autoplay/Controller/AutoplayDriver.h"

#include <filesystem>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputActions.h"
#include "engine/ui/Button.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/ITimeService.h"
#include "framework/Core/Pawn.h"
#include "framework/Core/Scene.h"
#include "framework/Tasks/BaseTask.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/UI/WindowManager.h"
#include "game/Autoplay/Controller/AutoplayController.h"
#include "game/Cars/CarData.h"
#include "game/Cars/CarEntity.h"
#include "game/Cars/GarageService.h"
#include "game/Game/CarSimulation.h"
#include "game/Game/DragRaceAIController.h"
#include "game/Game/DragRacePlayerController.h"
#include "game/Races/DragRaceGameSession.h"
#include "game/Races/GameplayScreenPresenterEvents.h"
#include "game/Races/RaceCollectionData.h"
#include "game/Races/RaceSession.h"
#include "game/Scenes/RaceScenes.h"
#include "game/Scenes/SceneNames.h"
#include "game/Services/FuelService.h"
#include "game/Time/SimulatedTimeService.h"
#include "game/Time/SimulatedTimeState.h"
#include "game/UI/Claim/ClaimPackPresenter.h"
#include "game/UI/Claim/ClaimRewardsPresenter.h"
#include "game/UI/FirstCar/BuyFirstCarPresenter.h"
#include "game/UI/GameResult/BaseGameResultWindowPresenter.h"
#include "game/UI/MainMenu/MainMenuScreenPresenter.h"
#include "game/UI/Races/RaceCategoryPresenter.h"
#include "game/UI/Races/SelectRacePresenter.h"

namespace DragRacing {

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Korrin::Core::SimulatedTimeService;

// Callers test the result for null, as a service may not be registered yet.
template <class T>
std::shared_ptr<T> App() { return AppServiceLocator::Instance().Get<T>(ServiceLocatorScope::Application); }

// Windows animate in; acting at once would press what a player can't see yet.
constexpr double SettleSeconds = 0.4;
// A window acted on that stays in front this long leaves nothing else to do this session.
constexpr double StallSeconds = 20;
// The computer driver's hands on the player's car: a good driver, nitro from third gear.
constexpr float PerfectShiftChance = 0.6f;
constexpr float GoodShiftChance = 0.35f;
constexpr int NitroAfterGear = 2;

// Null when another kind of clock is registered. The temporary shared pointer ends here; the clock
// itself is a component of the persistent "Autoplay" object, so the raw pointer depends on that
// object's life.
SimulatedTimeService* Clock() { return dynamic_cast<SimulatedTimeService*>(App<Korrin::Core::ITimeService>().get()); }

DragRaceGameSession* RaceGame()
{
    // The scene-scope lookup is made only while a race scene is loaded.
    if (!Scenes::RaceSceneLoaded()) return nullptr;
    return AppServiceLocator::Instance().Get<DragRaceGameSession>(ServiceLocatorScope::Scene).get();
}

} // namespace

void AutoplayDriver::RegisterScene(Engine::Runtime& runtime, Options options)
{
    // This only registers the builder, which runs when the scene is loaded. The options are
    // therefore captured by value: the parameter is gone by then.
    runtime.RegisterScene(SceneName, [options](Engine::SceneInstance&) {
        auto& current = Engine::Runtime::Current();
        auto state = std::make_shared<Korrin::Core::SimulatedTimeState>();
        state->BindToFile((std::filesystem::path(current.PersistentDataPath) / ClockFile).string());

        auto* object = Engine::GameObject::Create("Autoplay");
        // The first update loads the Loader, and without this the driver and its clock would go
        // with the old scene.
        current.DontDestroyOnLoad(object);
        auto* time = object->AddComponent<SimulatedTimeService>();
        // Clock and driver share one state object, so what SessionFinished writes to it is what
        // the clock service holds as well.
        time->_state = state;
        auto* driver = object->AddComponent<AutoplayDriver>();
        // Assigned after AddComponent, so OnEnable must not rely on the options; they are first
        // read in OnUpdate.
        driver->_options = options;
        driver->_state = state;
        // In place of the real clock: the Loader registers its own only when none is there.
        AppServiceLocator::Instance().Register<Korrin::Core::ITimeService>(static_cast<Korrin::Core::ITimeService*>(time),
                                                                           ServiceLocatorScope::Application);
    });
}

// A part whose service is missing keeps its default, such as "Unknown" for the car or 0 for the
// fuel, so a row can be written before everything is registered.
AutoplayLogger::PlayerSnapshot AutoplayDriver::Snapshot()
{
    AutoplayLogger::PlayerSnapshot snapshot;
    if (auto garage = App<Services::GarageService>())
        if (const auto& car = garage->SelectedCar()) {
            if (car->CarEntity) snapshot.Car = car->CarEntity->Name;
            if (car->Upgrades) snapshot.Upgrades = car->Upgrades->JoinedLevels();
            snapshot.PowerIndex = car->PowerIndex();
        }
    if (auto fuel = App<Services::FuelService>()) snapshot.Fuel = fuel->Current();
    if (auto account = App<Korrin::RPG::AccountActor>())
        if (auto* attributes = account->GetComponentFromLocator<Korrin::RPG::RPGAttributesComponent>()) {
            snapshot.Attribute77 = attributes->GetBaseValue(77);
            snapshot.Attribute76 = attributes->GetBaseValue(76);
            snapshot.Attribute123 = attributes->GetBaseValue(123);
        }
    return snapshot;
}

void AutoplayDriver::OnEnable()
{
    // Both handlers capture this, so OnDisable drops the subscriptions to keep them from reaching
    // a disabled driver.
    _sessionFinished = AutoplayController::OnSessionFinished().SubscribeScoped([this] { SessionFinished(); });
    _raceFinished = UI::GameplayScreenPresenterEvents::OnRaceFinished().SubscribeScoped([this](Races::RaceSession*, bool won) {
        // Kept for the result window, which opens later and needs it to decide on the next race.
        // Lost races are counted too.
        _lastRaceWon = won;
        ++_races;
    });
}

void AutoplayDriver::OnDisable()
{
    _sessionFinished.Reset();
    _raceFinished.Reset();
}

void AutoplayDriver::OnUpdate()
{
    // Updates may still arrive after the quit request; this keeps the state from being written and
    // the quit from being asked for twice.
    if (_quitting) return;
    auto* clock = Clock();
    if (!_started) {
        _started = true;
        // Counted from the clock's own time, not from a calendar day: with Days = 1 and a clock
        // resuming at 10:00, the run ends at 10:00 the next simulated day.
        _end = (clock ? clock->GetCurrentTime() : Engine::Time::UtcNow()).AddDays(_options.Days);
        // The folder and the snapshot source are set before the logs are opened, and the logs
        // before the Loader starts the services that write to them.
        AutoplayLogger::SetLogsRoot(_options.LogsFolder);
        AutoplayLogger::SetSnapshotSource(&AutoplayDriver::Snapshot);
        AutoplayLogger::InitializeLogs();
        Engine::Runtime::Current().LoadScene(Scenes::LoaderScene);
        return;
    }
    // Tested before the race and the windows, so a race in progress is not played to its end.
    if (clock && clock->GetCurrentTime() >= _end) {
        _quitting = true;
        // The next run goes on from here.
        if (_state) _state->SetCurrentUtc(clock->GetCurrentTime());
        Engine::Log::Info("[Autoplay] " + std::to_string(_sessions) + " sessions and " + std::to_string(_races) + " races played.");
        Engine::Runtime::Current().RequestQuit();
        return;
    }

    const double dt = Engine::Time::UnscaledDeltaTime();
    // Driving is not held back by _wait, since the throttle needs attention each frame. It stops
    // once the result window is in front.
    if (auto* game = RaceGame(); game && !dynamic_cast<UI::BaseGameResultWindowPresenter*>(Focused())) DriveRace(*game);
    // Runs on unscaled time, so the pause still passes while the game is stopped at time scale 0.
    _wait -= dt;
    if (_wait > 0) return;
    HandleWindows(dt);
}

Korrin::UI::IWindowPresenter* AutoplayDriver::Focused()
{
    auto* windows = Korrin::UI::WindowManager::Existing();
    return windows ? windows->FocusedWindow() : nullptr;
}

void AutoplayDriver::HandleWindows(double dt)
{
    auto* windows = Korrin::UI::WindowManager::Existing();
    auto* focused = windows ? windows->FocusedWindow() : nullptr;
    // A new window in front starts afresh: no action taken, no stall time, and 0.4 seconds to
    // settle before the first press.
    if (focused != _focused) {
        _focused = focused;
        _acted = false;
        _stalled = 0;
        _wait = SettleSeconds;
        return;
    }
    // Leaves _acted false, so the same window is tried again on the next update once the scene has
    // started.
    if (!focused || !windows || SceneStarting()) return;
    if (_acted) {
        // Counts only while the window already acted on stays in front; a change of focus resets
        // it above.
        _stalled += dt;
        if (_stalled < StallSeconds) return;
        // Nothing came of the last press: back to the menu and end the session there.
        Engine::Log::Warning(std::string("[Autoplay] A window stayed in front; the session ends: ") + typeid(*focused).name());
        _stalled = 0;
        _acted = false;
        // The menu is where sessions end, so there is nothing to close first.
        if (dynamic_cast<UI::MainMenuScreenPresenter*>(focused)) {
            AutoplayController::FinishSession();
            return;
        }
        // Remembered until the main menu is in front, which may take several more windows.
        _endSessionInMenu = true;
        windows->CloseFocusedWindow({}, true);
        return;
    }
    // Set before the branches because HandleMainMenu and FinishSession can lead to
    // SessionFinished, which clears it; set afterwards, it would undo that and the menu would sit
    // out the stall limit.
    _acted = true;

    if (auto* claim = dynamic_cast<UI::Claim::ClaimRewardsPresenter*>(focused)) {
        claim->Confirm();
    } else if (auto* pack = dynamic_cast<UI::Claim::ClaimPackPresenter*>(focused)) {
        pack->Confirm();
    } else if (dynamic_cast<UI::BuyFirstCarPresenter*>(focused)) {
        PressButton("BuyButton");
    } else if (auto* result = dynamic_cast<UI::BaseGameResultWindowPresenter*>(focused)) {
        auto current = App<Races::RaceSession>();
        // A missing next session arrives as null, which CanStartNextRace answers with false, so
        // the main menu opens.
        if (AutoplayController::CanStartNextRace(_lastRaceWon, current.get(), result->NextSession().get()))
            result->NextRace();
        else
            result->OpenMainMenu();
    } else if (auto* category = dynamic_cast<UI::RaceCategoryPresenter*>(focused)) {
        if (category->RequirementMet() && category->Session())
            category->Race();
        else
            windows->CloseFocusedWindow({}, true);
    } else if (auto* selection = dynamic_cast<UI::SelectRacePresenter*>(focused)) {
        OpenNextSection(*selection, *windows);
    } else if (dynamic_cast<UI::MainMenuScreenPresenter*>(focused)) {
        if (_endSessionInMenu) {
            // Cleared first, so the next visit to the menu claims and races as usual.
            _endSessionInMenu = false;
            AutoplayController::FinishSession();
        } else {
            AutoplayController::HandleMainMenu(*windows);
        }
    } else {
        // Any other window (a message, a refill offer) is closed as a player would.
        windows->CloseFocusedWindow({}, true);
    }
}

void AutoplayDriver::OpenNextSection(UI::SelectRacePresenter& selection, Korrin::UI::WindowManager& windows)
{
    std::shared_ptr<RaceSection> campaign, tournament;
    if (const auto& sections = selection.Sections())
        for (const auto& section : *sections->Values()) {
            // A section with no current race has nothing to start and is passed over.
            if (!section || !section->RaceCollectionData || !section->CurrentRaceData) continue;
            const auto type = section->RaceCollectionData->Section;
            // The first usable section of each kind wins; later ones of the same kind are ignored.
            if (type == Races::RaceSectionType::Campaign && !campaign) campaign = section;
            if (type == Races::RaceSectionType::Tournament && !tournament) tournament = section;
        }
    if (campaign)
        selection.OpenCampaign(campaign);
    else if (tournament)
        selection.OpenTournament(tournament);
    else {
        // With neither kind left to race, going on would only reopen this window from the menu, so
        // the session is marked to end there.
        _endSessionInMenu = true;
        windows.CloseFocusedWindow({}, true);
    }
}

void AutoplayDriver::DriveRace(DragRaceGameSession& game)
{
    auto throttle = Engine::InputActions::Current().ThrottleAction;
    // The first simulation is taken as the player's car. Its pawn and controller may be missing,
    // and then the pass is skipped and tried again next frame.
    auto* player = game.CarSimulations.empty() ? nullptr : game.CarSimulations.front().Get();
    auto* pawn = player ? player->Pawn() : nullptr;
    auto* hands = pawn ? dynamic_cast<DragRacePlayerController*>(pawn->Controller()) : nullptr;
    if (!hands || !throttle) return;
    // An unset Autopilot marks a controller not yet taken over, so this set-up runs once per
    // controller, and the throttle flags left from the last race are cleared with it.
    if (!hands->Autopilot) {
        auto* driver = Engine::GameObject::Create("AutoplayDriver")->AddComponent<DragRaceAIController>();
        driver->Initialize(PerfectShiftChance, GoodShiftChance, 1.0f, NitroAfterGear, 0.0f);
        hands->Autopilot = driver;
        throttle->Release(this);
        _throttleHeld = _releaseThrottle = false;
        _throttleRest = 0;
        // The handler only sets a flag, and the throttle is let go in a later step of DriveRace.
        // Assigning here also replaces the subscription to the previous race.
        _launchPasses = game.OnLaunchRPMReached.SubscribeScoped([this](std::int32_t) { _releaseThrottle = true; });
    }
    // The first race's shift tutorial stops the game at the shift target until shift-up is
    // pressed; the autopilot drives the car itself, so press it as a player would.
    if (Engine::Time::TimeScale() == 0.0 && game.GameState && game.GameState->RaceState == RaceState::Started)
        if (auto up = Engine::InputActions::Current().ShiftUpAction) {
            // Pressed and released together, so the button is not left held for the next shift.
            up->Press(this);
            up->Release(this);
        }
    // The countdown waits for the engine held at the launch speed (more than once in the first
    // race): rev up, let go at the mark, rev up again.
    if (game.CountdownStarted()) {
        // The throttle is let go once the countdown runs, and the return keeps the code below from
        // pressing it again.
        if (_throttleHeld) throttle->Release(this);
        _throttleHeld = false;
        return;
    }
    if (_releaseThrottle) {
        _releaseThrottle = false;
        throttle->Release(this);
        _throttleHeld = false;
        // A short rest before revving again. With 0.2-second frames it falls to 0.1 and then to
        // -0.1, so the throttle is pressed on the second frame.
        _throttleRest = 0.3;
        return;
    }
    // Unscaled, like the window pause, so the rest runs out even while the game is stopped.
    _throttleRest -= Engine::Time::UnscaledDeltaTime();
    if (!_throttleHeld && _throttleRest <= 0) {
        throttle->Press(this);
        _throttleHeld = true;
    }
}

void AutoplayDriver::SessionFinished()
{
    // Counted even when there is no simulated clock to move.
    ++_sessions;
    auto* clock = Clock();
    if (!clock || !_state) return;
    // The order matters: the state first takes the time the session reached, then adds the step,
    // and the clock takes the result. Stepping before the copy would lose the step.
    _state->SetCurrentUtc(clock->GetCurrentTime());
    _state->AdvanceByHours(_state->StepHours);
    clock->SetCurrentTimeUtc(_state->CurrentUtc());
    // The menu is still in front: decide again on the new hour.
    _acted = false;
    // Gives the menu the same settling pause as a newly opened window.
    _wait = SettleSeconds;
}

bool AutoplayDriver::SceneStarting()
{
    // One unfinished start task in any loaded scene is enough to wait; a scene without a task
    // counts as started.
    for (auto* scene : Engine::Runtime::Current().FindObjectsOfType<Korrin::Core::Scene>())
        if (auto* task = scene->OnStartTask.Get(); task && !Korrin::Tasks::IsEnded(task->State())) return true;
    return false;
}

bool AutoplayDriver::PressButton(const char* name)
{
    // Searches the loaded buttons by object name, not just those of the focused window, and
    // presses the first that a player could press. False means none was ready.
    for (auto* button : Engine::Runtime::Current().FindObjectsOfType<Engine::Button>())
        if (button->GetGameObject()->Name() == name && button->IsActiveAndEnabled() && button->Interactable()) {
            button->Press();
            return true;
        }
    return false;
}

} // namespace DragRacing
