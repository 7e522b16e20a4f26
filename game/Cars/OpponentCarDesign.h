#pragma once

#include <memory>

#include "game/Cars/CarDesign.h"

namespace DragRacing {
class CarEntity;
}

namespace DragRacing::Cars {

// A computer car choice of a race.
class OpponentCarDesign {
public:
    std::shared_ptr<CarEntity> Car;
    Cars::CarDesign CarDesign;
};

} // namespace DragRacing::Cars
