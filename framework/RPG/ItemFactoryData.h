#pragma once

#include <cstdint>
#include <memory>

#include "framework/RPG/ItemEntity.h"
#include "framework/RPG/ItemRarityEntity.h"

namespace Korrin::RPG::Items {

// One item to be made; rewards and saved inventory entries become items through it.
struct ItemFactoryData {
    std::shared_ptr<Items::ItemEntity> ItemEntity;
    std::shared_ptr<ItemRarityEntity> Rarity; // may be none
    std::int32_t Level = 0;
    float Amount = 0;
};

} // namespace Korrin::RPG::Items
