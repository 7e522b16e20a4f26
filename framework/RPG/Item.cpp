/*
 * Holds the changeable state of an item stack. The numeric setters store before they raise, so a
 * listener that reads the item sees the new value. Links to owner and pawns change without an
 * event.
 */
#include "framework/RPG/Item.h"

#include "framework/RPG/ItemEquipObjectPawn.h"
#include "framework/RPG/ItemWorldObjectPawn.h"

#include "framework/Core/Actor.h"

namespace Korrin::RPG::Items {

Item::Item(std::shared_ptr<Items::ItemEntity> itemEntity, std::shared_ptr<ItemRarityEntity> rarity, std::int32_t level, float amount)
    : _itemEntity(std::move(itemEntity)), _rarity(std::move(rarity)), _level(level), _amount(amount)
{
}

void Item::SetAmount(float amount)
{
    // Also stops a listener that sets the same amount again from recursing.
    if (amount == _amount) return;
    const float old = _amount;
    _amount = amount;
    OnAmountChanged.Raise(old, amount);
}

void Item::SetLevel(std::int32_t level)
{
    if (level == _level) return;
    const std::int32_t old = _level;
    _level = level;
    OnLevelChanged.Raise(old, level);
}

void Item::SetMaxLevel(std::int32_t maxLevel)
{
    if (maxLevel == _maxLevel) return;
    const std::int32_t old = _maxLevel;
    // The level is not adjusted, even when it exceeds the new maximum.
    _maxLevel = maxLevel;
    OnMaxLevelChanged.Raise(old, maxLevel);
}

void Item::SetOwner(Core::Actor* owner)
{
    _owner = owner;
}

void Item::SetWorldObject(ItemWorldObjectPawn* pawn) { _worldObject = pawn; }

void Item::SetEquipObject(ItemObjectPawn* pawn) { _equipObject = pawn; }

} // namespace Korrin::RPG::Items
