/*
 * Holds one car value with the maximum its bar is measured against and the change an upgrade would
 * bring.
 */
#pragma once

#include "game/Cars/CarParameterType.h"

namespace DragRacing::Cars {

// One bar of the car screens.
class CarParameter {
public:
    static constexpr float PowerMax = 7500;
    // CarDerivedBuilder multiplies drag and shift time by 1000 before comparing them with these
    // maximums.
    static constexpr float DragMax = 2000;
    static constexpr float ShitMax = 400;
    static constexpr float WeightMax = 2500;

    CarParameter(CarParameterType type, float value, float maxValue) : Type(type), Value(value), MaxValue(maxValue) {}

    CarParameterType Type;
    float Value;
    float MaxValue;
    float Delta = 0;

    bool operator==(const CarParameter&) const = default;
};

} // namespace DragRacing::Cars
