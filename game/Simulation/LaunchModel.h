#pragma once

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "game/Simulation/InPlaceSimSystem.h"
#include "game/Simulation/LaunchConfig.h"
#include "game/Simulation/ShiftResult.h"

namespace DragRacing::Simulation {

// Revs the engine on the line while staging and judges the launch at the start signal.
class LaunchModel final : public InPlaceSimSystem {
public:
    Engine::Event<> OnTargetRPMReached;

    // Draws the wobble phase from the given generator (the runtime's shared one in the game).
    LaunchModel(const LaunchConfig& cfg, Engine::Random& random);

    void BeginStaging(SimContext& ctx);
    void EndStaging(SimContext& ctx);
    ShiftResult EvaluateCurrentRpm(const SimContext& ctx, float centerRpm, float perfectWidthRpm, float goodWidthRpm) const;
    void TickInPlace(SimContext& ctx) override;

    float TargetRPM() const { return _cfg.targetRpm; }
    bool InGoodRPMZone() const { return _inGoodRPGZone; }

private:
    LaunchConfig _cfg;
    Engine::Random& _random;
    float _wPhase = 0;
    float _wFreq = 0;
    bool _inGoodRPGZone = false;
    bool _underTargetRPMInPreviousFrame = false;
};

} // namespace DragRacing::Simulation
