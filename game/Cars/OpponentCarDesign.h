#pragma once

#include <memory>
#include <string>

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
    std::string Name; // where the content keeps it, for the design tools' messages
};

} // namespace DragRacing::Cars
