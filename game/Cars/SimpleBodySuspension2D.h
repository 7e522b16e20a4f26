#pragma once

#include "framework/Core/BasePawnComponent.h"

namespace DragRacing {

// The car body's ride on its wheels. The simulation feeds the speed after every sub-step; the
// body animation comes with the car scene effects.
class SimpleBodySuspension2D : public Korrin::Core::BasePawnComponent {
public:
    void SetSpeed(float speed) { currentSpeed = speed; }

    float currentSpeed = 0; // m/s
};

} // namespace DragRacing
