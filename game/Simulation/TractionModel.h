#pragma once

#include <memory>

#include "game/Simulation/InPlaceSimSystem.h"
#include "game/Simulation/ITractionStrategy.h"
#include "game/Simulation/SimpleTractionStrategy.h"

namespace DragRacing::Simulation {

// Caps the drive force at what the tyres transmit (with a little aero grip) and sets the slip.
class TractionModel final : public InPlaceSimSystem {
public:
    explicit TractionModel(std::shared_ptr<ITractionStrategy> traction)
        : _traction(std::move(traction)), _simple(dynamic_cast<SimpleTractionStrategy*>(_traction.get()))
    {
    }

    void TickInPlace(SimContext& ctx) override;

private:
    std::shared_ptr<ITractionStrategy> _traction;
    SimpleTractionStrategy* _simple; // the race's tyres, called as their own (final) type
    bool _enableAeroGripBoost = true;
    float _aeroK = 0.00025f;
};

} // namespace DragRacing::Simulation
