#pragma once

#include <memory>
#include <vector>

#include "framework/RPG/ItemFactoryData.h"
#include "game/Cars/CarPackData.h"
#include "game/RewardSystems/RewardLockType.h"

namespace DragRacing::RewardSystems {

// One reward slot of a tier as the content gives it.
struct RewardSlotData {
    RewardLockType Lock = RewardLockType::None;
    std::vector<std::shared_ptr<Cars::CarPackData>> Packs;
    std::vector<Korrin::RPG::Items::ItemFactoryData> Items;

    bool Empty() const { return Packs.empty() && Items.empty(); }
};

} // namespace DragRacing::RewardSystems
