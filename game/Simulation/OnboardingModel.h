#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "game/Simulation/InPlaceSimSystem.h"

namespace DragRacing {

// The shift tutorial's three moments, each raised once per gear and only while listened to.
class OnboardingModel final : public Simulation::InPlaceSimSystem {
public:
    Engine::Event<> OnShiftIsRecommended;
    Engine::Event<> OnGoodZoneReached;
    Engine::Event<> OnPerfectZoneLeft;

    void TickInPlace(Simulation::SimContext& ctx) override;

private:
    std::int32_t _recomendedShiftGearNotified = -1;
    std::int32_t _goodZoneReachNotified = -1;
    std::int32_t _perfectZoneLeftNotified = -1;
};

} // namespace DragRacing
