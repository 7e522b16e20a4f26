#pragma once

#include "game/Races/RaceState.h"

namespace DragRacing::UI {

// The in-race screen's groups: one per race state, and one while the player waits for the result.
class IGameplayScreenView {
public:
    virtual ~IGameplayScreenView() = default;
    virtual void SetRaceState(RaceState state) = 0;
    virtual void SetWaitingToResult() = 0;
};

} // namespace DragRacing::UI
