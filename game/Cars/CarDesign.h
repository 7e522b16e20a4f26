#pragma once

#include <cstdint>
#include <memory>

#include "game/Cars/CarPartDictionary.h"

namespace DragRacing::Cars {

// One design slot of a car.
class CarDesign {
public:
    std::int32_t DesignSlot = 0;
    std::shared_ptr<CarPartDictionary> Parts = std::make_shared<CarPartDictionary>();
    float SuspensionHeight = 0.75f;
    std::int32_t WindowTransparency = 0;

    // Same part map (suspension, tint and slot are not compared); false for a missing design or map.
    bool EqualsParts(const CarDesign* other) const;
};

} // namespace DragRacing::Cars
