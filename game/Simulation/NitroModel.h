#pragma once

#include <cstdint>

#include "game/Simulation/InPlaceSimSystem.h"

namespace DragRacing::Simulation {

// The single nitro shot: fired by a press after the start, then burnt until empty.
class NitroModel final : public InPlaceSimSystem {
public:
    struct Config {
        std::int32_t minGear = 0;
        float minSpeedMps = 0;
        bool lockDuringShift = false;
        bool writeTransientFlow = false;
    };

    NitroModel() = default;
    explicit NitroModel(const Config& cfg);

    void TickInPlace(SimContext& ctx) override;

private:
    Config _cfg;
    bool _initialized = false;
    bool _prevBtn = false;
    bool _fired = false;
};

} // namespace DragRacing::Simulation
