/*
 * Makes cars from catalogue models and rates them, with one simulation member serving both new and
 * existing cars.
 */
#include "game/Cars/CarsService.h"

#include <string>

namespace DragRacing::Cars {

std::int32_t CarsService::ComputePowerIndex(const CarData& carData, const CarUpgradeLevels* overrideUpgrades) const
{
    std::string discarded;
    return _powerIndexSimulation.ComputePowerIndex(carData, discarded, overrideUpgrades);
}

std::shared_ptr<CarData> CarsService::CreareCarData(std::int32_t carEntityID) const
{
    // A service without a catalogue answers like an unknown id: null.
    auto entity = _database ? _database->GetCar(carEntityID) : nullptr;
    if (!entity) return nullptr;
    auto car = std::make_shared<CarData>();
    car->CarEntity = entity;
    // Rated last, because the simulation reads a car whose CarEntity must already be set.
    car->SetPowerIndex(ComputePowerIndex(*car));
    return car;
}

} // namespace DragRacing::Cars
