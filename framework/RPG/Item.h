#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/RPG/ItemEntity.h"
#include "framework/RPG/ItemRarityEntity.h"

namespace Korrin::Core {
class Actor;
}

namespace Korrin::RPG::Items {

class EquipSlotEntity;
class ItemObjectPawn;
class ItemWorldObjectPawn;

using AmountChangeDelegate = Engine::Event<float, float>;        // (from, to)
using LevelChangeDelegate = Engine::Event<std::int32_t, std::int32_t>; // (from, to)

// A runtime stack of one item entity, held by an inventory or by whoever received it.
class Item final {
public:
    Item(std::shared_ptr<Items::ItemEntity> itemEntity, std::shared_ptr<ItemRarityEntity> rarity, std::int32_t level, float amount);
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    const std::shared_ptr<Items::ItemEntity>& ItemEntity() const { return _itemEntity; }
    const std::shared_ptr<ItemRarityEntity>& Rarity() const { return _rarity; }
    std::int32_t Level() const { return _level; }
    std::int32_t MaxLevel() const { return _maxLevel; }
    float Amount() const { return _amount; }
    Core::Actor* Owner() const { return _owner.Get(); }

    // Each does nothing when the value is unchanged, else stores it and raises (old, new).
    void SetAmount(float amount);
    void ChangeAmount(float delta) { SetAmount(_amount + delta); }
    void SetLevel(std::int32_t level);
    void SetMaxLevel(std::int32_t maxLevel);
    void SetOwner(Core::Actor* owner);

    // Set while the matching pawn is initialised; they read as none once it is gone.
    ItemWorldObjectPawn* WorldObject() const { return _worldObject.Get(); }
    void SetWorldObject(ItemWorldObjectPawn* pawn);
    ItemObjectPawn* EquipObject() const { return _equipObject.Get(); }
    void SetEquipObject(ItemObjectPawn* pawn);
    const std::shared_ptr<EquipSlotEntity>& EquipedInSlot() const { return _equipedInSlot; }
    void SetEquipedInSlot(std::shared_ptr<EquipSlotEntity> slot) { _equipedInSlot = std::move(slot); }

    AmountChangeDelegate OnAmountChanged;
    LevelChangeDelegate OnLevelChanged;
    LevelChangeDelegate OnMaxLevelChanged;

private:
    std::shared_ptr<Items::ItemEntity> _itemEntity;
    std::shared_ptr<ItemRarityEntity> _rarity;
    std::int32_t _level = 0;
    std::int32_t _maxLevel = 0;
    float _amount = 0;
    Engine::Ref<Core::Actor> _owner;
    Engine::Ref<ItemWorldObjectPawn> _worldObject;
    Engine::Ref<ItemObjectPawn> _equipObject;
    std::shared_ptr<EquipSlotEntity> _equipedInSlot;
};

} // namespace Korrin::RPG::Items
