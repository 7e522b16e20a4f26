#pragma once

#include <cstdint>
#include <memory>

#include "game/Cars/CarData.h"
#include "game/Cars/ICarCatalog.h"
#include "game/Cars/PowerIndexSimulation.h"

namespace DragRacing::Cars {

// The game's cars: makes cars of the catalogue's models and rates them.
class CarsService {
public:
    explicit CarsService(std::shared_ptr<const ICarCatalog> database) : _database(std::move(database)) {}

    // The car's power index, at other upgrade levels when given; the run's log is dropped.
    std::int32_t ComputePowerIndex(const CarData& carData, const CarUpgradeLevels* overrideUpgrades = nullptr) const;
    // A new car of the model with every level 0 and no design list, rated; none for an unknown id.
    std::shared_ptr<CarData> CreareCarData(std::int32_t carEntityID) const;

private:
    std::shared_ptr<const ICarCatalog> _database;
    PowerIndexSimulation _powerIndexSimulation;
};

} // namespace DragRacing::Cars
