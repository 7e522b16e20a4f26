#pragma once

#include <cstdint>
#include <memory>

#include "game/Cars/CarEntity.h"

namespace DragRacing::Cars {

// The car models as the cars code looks them up; the car database serves it, so the car
// model never has to know where its content comes from.
class ICarCatalog {
public:
    virtual ~ICarCatalog() = default;

    // The first car with the id, or none.
    virtual std::shared_ptr<CarEntity> GetCar(std::int32_t id) const = 0;
};

} // namespace DragRacing::Cars
