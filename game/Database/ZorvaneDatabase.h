#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "framework/Core/GameDatabase.h"
#include "game/Cars/CarArt.h"
#include "game/Cars/CarEntity.h"
#include "game/Cars/ICarCatalog.h"

namespace DragRacing {

// Every car model of the game.
class ZorvaneDatabase : public Korrin::Core::GameDatabase, public Cars::ICarCatalog {
public:
    static constexpr const char* ContentFile = "Cars.json";

    void InitializeCache() override;
    std::shared_ptr<CarEntity> GetCar(std::int32_t id) const override;

    // The explicit loader: each car with its spec, upgrade table and pack. Malformed or
    // implausible values (non-finite numbers, no gears, a redline below idle) are content errors.
    static std::shared_ptr<ZorvaneDatabase> Load(const nlohmann::json& json);
    static std::shared_ptr<ZorvaneDatabase> LoadFromContent();

    EntityList<CarEntity> Cars;
    EntityCache<CarEntity> CarsCache;
    Cars::CarArt Art;
};

} // namespace DragRacing
