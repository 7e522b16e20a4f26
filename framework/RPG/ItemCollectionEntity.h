#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/Core/GameDatabaseEntity.h"
#include "framework/RPG/GenerateItemData.h"

namespace Korrin::RPG::Items {

// A list of item recipes that loot rolls from: each entry by its own chance, or exactly one
// entry weighted by the chances.
class ItemCollectionEntity final : public Core::GameDatabaseEntity {
public:
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "ItemCollection";
    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }

    // A roll in [0, 1] for an entry (none: the roll that picks one entry by weight).
    using RollSource = std::function<float(const Items::GenerateItemData* entry)>;
    using DensityMultiplier = std::function<float(const Items::GenerateItemData& entry)>;

    float GetTotalDensity(const DensityMultiplier& multiplier = {}) const;
    // Without a roll source every roll is a uniform random number.
    std::vector<Items::GenerateItemData> GenerateContent(const RollSource& rollSource = {}) const;

    bool UseChanceAsDensity = false;
    bool GenerateOneItem = false;
    std::optional<std::vector<Items::GenerateItemData>> GenerateItemData;
};

} // namespace Korrin::RPG::Items
