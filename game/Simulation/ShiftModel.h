#pragma once

#include "engine/core/Event.h"
#include "game/Simulation/InPlaceSimSystem.h"
#include "game/Simulation/ShiftEventData.h"
#include "game/Simulation/ShiftResult.h"

namespace DragRacing::Simulation {

// Carries out the launch engagement and the gear changes, judging each shift.
class ShiftModel final : public InPlaceSimSystem {
public:
    using ShiftEvent = Engine::Event<const ShiftEventData&>;

    bool IsControlledByPlayer = false;
    ShiftEvent OnShifted;
    // Every shift of a player-controlled car; kept per runtime so each test starts clean.
    static ShiftEvent& OnPlayerShifted();

    void TickInPlace(SimContext& ctx) override;
    ShiftResult EvaluateShiftWindow(const SimContext& ctx) const;
    void PublishShiftEvent(const ShiftEventData& shift);

private:
    float _latencyTimer = 0;
    bool _launchShift = false;
    bool _shiftUp = false;
};

} // namespace DragRacing::Simulation
