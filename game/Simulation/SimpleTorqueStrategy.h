#pragma once

#include "game/Simulation/ITorqueStrategy.h"

namespace DragRacing::Simulation {

// Drive force at the wheels from the torque curve, scaled by the car's effective power.
class SimpleTorqueStrategy final : public ITorqueStrategy {
public:
    SimpleTorqueStrategy(float powerRefKw, bool useNitroInHere) : _powerRefKw(powerRefKw), _useNitroInHere(useNitroInHere) {}

    float GetDriveForce(const SimContext& ctx) override;

private:
    float _powerRefKw;
    bool _useNitroInHere;
};

} // namespace DragRacing::Simulation
