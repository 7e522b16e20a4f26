#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "game/Autoplay/AutoplayLogger.h"

namespace Korrin::Core {
class SimulatedTimeState;
}
namespace Korrin::UI {
class IWindowPresenter;
class WindowManager;
} // namespace Korrin::UI

namespace DragRacing {

class DragRaceGameSession;
namespace UI {
class SelectRacePresenter;
}

// Plays the game through its screens on the simulated clock: takes the first car, confirms
// claims, lets the balancing aid decide in the main menu and on each result, picks the next
// race in the race selection and drives the player's car with the computer driver. After
// each session the clock moves on a step; when the days are played the application quits.
class AutoplayDriver final : public Engine::Component {
public:
    struct Options {
        int Days = 1;
        std::string LogsFolder; // "AutoplayLogs/" is made in it
    };

    // The scene that sets the driver up before the game's Loader: the simulated clock in
    // place of the real one (kept in the data folder between runs), the logs, then the Loader.
    static void RegisterScene(Engine::Runtime& runtime, Options options);
    static constexpr const char* SceneName = "Autoplay";
    static constexpr const char* ClockFile = "AutoplayClock.json";

    int SessionsPlayed() const { return _sessions; }
    int RacesFinished() const { return _races; }
    // What the claim rows report of the player.
    static AutoplayLogger::PlayerSnapshot Snapshot();

    // Set by the scene builder.
    Options _options;
    std::shared_ptr<Korrin::Core::SimulatedTimeState> _state;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    static Korrin::UI::IWindowPresenter* Focused();
    void HandleWindows(double dt);
    void OpenNextSection(UI::SelectRacePresenter& selection, Korrin::UI::WindowManager& windows);
    void DriveRace(DragRaceGameSession& game);
    void SessionFinished();
    static bool PressButton(const char* name);
    // A scene whose start-up is still running opens its own windows yet: wait for it.
    static bool SceneStarting();

    Engine::DateTime _end;
    Engine::ScopedSubscription _sessionFinished;
    Engine::ScopedSubscription _raceFinished;
    Engine::ScopedSubscription _launchPasses;
    Korrin::UI::IWindowPresenter* _focused = nullptr;  // compared only, never called
    bool _acted = false;                               // the focused window has had its press
    double _stalled = 0;
    bool _endSessionInMenu = false;
    bool _started = false;
    bool _quitting = false;
    bool _lastRaceWon = false;
    bool _throttleHeld = false;
    bool _releaseThrottle = false;
    double _throttleRest = 0;
    double _wait = 0;
    int _sessions = 0;
    int _races = 0;
};

} // namespace DragRacing
