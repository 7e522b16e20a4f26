#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/RPG/ItemEntity.h"
#include "framework/RPG/ItemRarityEntity.h"

namespace Korrin::RPG::Items {

struct GenerateRarityChance {
    std::shared_ptr<ItemRarityEntity> Rarity;
    float Chance = 0;
};

// A random item recipe. Rarity chances are cumulative thresholds in ascending order.
class GenerateItemData final {
public:
    // Editor label: "{0} {1}%" with the comment and the chance in percent.
    std::string Title() const;
    // The first entry whose chance is at least the roll; none above every chance.
    std::shared_ptr<ItemRarityEntity> GetRarity(float roll) const;
    // MinAmount + clamp(roll) x (MaxAmount - MinAmount), rounded down for whole-number items.
    float GetAmmount(float roll) const;

    std::string Comment;
    std::shared_ptr<Items::ItemEntity> ItemEntity;
    float Chance = 0; // read by collections
    std::vector<GenerateRarityChance> Rarities;
    float MinAmount = 0;
    float MaxAmount = 0;
};

} // namespace Korrin::RPG::Items
