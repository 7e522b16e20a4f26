#pragma once

#include "engine/core/Event.h"
#include "framework/Core/GameState.h"
#include "game/Races/RaceState.h"

namespace DragRacing {

// The race's state for the display: where the start sequence is, and a wall-clock race timer
// that keeps running after the finish (results use each car's simulated time instead).
class DragRaceGameState : public Korrin::Core::GameState {
public:
    Engine::Event<DragRacing::RaceState> OnRaceStateChanged;

    DragRacing::RaceState RaceState = DragRacing::RaceState::None;
    float RaceTime = 0;      // s
    double RaceStartTime = 0; // s of real time since the application started

    // Stores the state and raises OnRaceStateChanged with it.
    void SetRaceState(DragRacing::RaceState state);

protected:
    void OnUpdate() override;
};

} // namespace DragRacing
