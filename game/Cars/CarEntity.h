/*
 * Groups what defines a car model: its simulation spec, upgrade table, design layers and pack,
 * each held by a shared pointer that may be empty.
 */
#pragma once

#include <memory>

#include "game/Cars/CarDesignData.h"
#include "game/Cars/CarPackData.h"
#include "game/Cars/CarUpgradesData.h"
#include "game/Simulation/CarSpecAsset.h"
#include "framework/Core/GameDatabaseEntity.h"

namespace DragRacing {

// A car model as content.
class CarEntity final : public Korrin::Core::GameDatabaseEntity {
public:
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "Car";
    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }

    std::shared_ptr<Simulation::CarSpecAsset> CarSpecAsset;
    std::shared_ptr<Cars::CarUpgradesData> CarUpgradesData;
    std::shared_ptr<Cars::CarDesignData> CarDesignData;
    // CarData::CarTier reads the tier from here and throws when the pack is missing.
    std::shared_ptr<Cars::CarPackData> CarPack;
};

} // namespace DragRacing
