#pragma once

#include <cstdint>
#include <memory>

#include "framework/RPG/Items/BasePickUpHandler.h"
#include "framework/RPG/RPGEffectEntity.h"

namespace Korrin::RPG::Items {

// Applies an effect to the collector, at the item's level, its amount, or a fixed level.
class RPGEffectPickUpHandler : public BasePickUpHandler {
public:
    void HandlePickUp(const std::shared_ptr<Item>& item, Core::Actor* instigator) override;
    std::int32_t LevelFor(const Item& item) const;

    std::shared_ptr<RPGEffectEntity> EffectEntity;
    bool ApplyItemLevel = false;
    bool ApplyAmountAsLevel = false;
    std::int32_t Level = 1;
};

} // namespace Korrin::RPG::Items
