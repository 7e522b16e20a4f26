#pragma once

#include <string>

#include "game/Simulation/CarDerived.h"
#include "game/Simulation/CarSpec.h"

namespace DragRacing {

class CarSimulation;

// The values a control skin's gauges read from the player's car.
class IControlSkinDataSource {
public:
    virtual ~IControlSkinDataSource() = default;

    virtual bool IsValid() const = 0;    // a car simulation is set and it has a state
    virtual float Velocity() const = 0;  // m/s, 0 without a state
    virtual float RPM() const = 0;       // 0 without a state
    virtual std::string Gear() const = 0; // "N" before the race starts, else the gear index + 1
    virtual float Nitro() const = 0;     // the nitro progress while nitro is left, else 0
    virtual bool Slip() const = 0;       // wheel slip above 0.08
    virtual Simulation::CarSpec CarSpec() const = 0;
    virtual Simulation::CarDerived CarDerived() const = 0;
    virtual DragRacing::CarSimulation* CarSimulation() const = 0;
};

// A gauge inside a control skin: the skin binds it to the source when it builds its pieces.
class IControlSkinDataConsumer {
public:
    virtual ~IControlSkinDataConsumer() = default;
    virtual void Bind(IControlSkinDataSource* source) = 0;
};

} // namespace DragRacing
