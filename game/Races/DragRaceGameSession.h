#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Core/GameSession.h"
#include "game/Game/CarSimulation.h"
#include "game/Races/DragRaceGameState.h"
#include "game/Torvik/CountdownStartUI.h"

namespace DragRacing {

// The start and the finish of a race. Both cars are staged from Initialize on; the first
// throttle press arms the start, the player's engine passing the launch target begins the
// countdown, "GO" starts the race, and the second car over the line finishes it.
class DragRaceGameSession : public Korrin::Core::GameSession {
public:
    static constexpr std::int32_t FirstRaceLaunchRPMReachedCount = 1;

    Engine::Event<std::int32_t> OnLaunchRPMReached; // the running count of passes

    void Initialize();
    void StartCountdown();
    void TryToStartCountdown() { StartCountdown(); }
    void AutoplayStartCountdown() {}
    void BeginCountdown();
    void StartRace();
    void FinishRace(CarSimulation* car);

    bool CountdownStarted() const { return _countdownStarted; }

    // Set by the scene builder. Element 0 is the
    // player's car, element 1 the computer's.
    Engine::Ref<DragRaceGameState> GameState;
    Engine::Ref<Torvik::CountdownStartUI> Countdown;
    std::vector<Engine::Ref<CarSimulation>> CarSimulations;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void OnLaunchTargetReached();
    void SetState(RaceState state);

    bool _countdownStarted = false;
    std::int32_t _startCounter = 0;
    std::vector<Engine::ScopedSubscription> _finishSubscriptions;
    Engine::ScopedSubscription _launchSubscription;
};

} // namespace DragRacing
