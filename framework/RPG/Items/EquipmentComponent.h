#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/Architecture/ServiceLocatorScope.h"
#include "framework/Core/BaseActorComponent.h"
#include "framework/Core/SocketTransformComponent.h"
#include "framework/RPG/Abilities/RPGAbilitiesComponent.h"
#include "framework/RPG/EquipSlotEntity.h"
#include "framework/RPG/Item.h"
#include "framework/RPG/Items/IItemEquipObjectFactory.h"

namespace Korrin::RPG::Items {

// Equipment slot -> held item (none: empty).
using EquipSlotItemDictionary = std::map<std::shared_ptr<EquipSlotEntity>, std::shared_ptr<Item>>;

// Holds items in named slots: equipping makes the actor the owner, puts the item's object in
// the slot's socket and grants its default ability in the slot's ability slot.
class EquipmentComponent : public Core::BaseActorComponent {
public:
    void Initialize() override;
    void Reset() override;

    // An item already in the slot is unequipped first, so it loses its object and ability.
    virtual void Equip(const std::shared_ptr<Item>& item, const std::shared_ptr<EquipSlotEntity>& slot);
    virtual std::shared_ptr<Item> Unequip(const std::shared_ptr<EquipSlotEntity>& slot);
    virtual bool CanEquip(const std::shared_ptr<Item>& /*item*/) { return true; }
    virtual void ItemEquiped(const std::shared_ptr<Item>& item, const std::shared_ptr<EquipSlotEntity>& slot);
    virtual void ItemUnequiped(const std::shared_ptr<Item>& item, const std::shared_ptr<EquipSlotEntity>& slot);
    virtual void CreateEquipmentItem(const std::shared_ptr<Item>& item, const std::shared_ptr<EquipSlotEntity>& slot,
                                     const std::function<void(ItemObjectPawn*)>& completion);
    virtual void DestroyEquipItem(const std::shared_ptr<Item>& item, const std::shared_ptr<EquipSlotEntity>& slot);
    virtual void RegisterAbility(const std::shared_ptr<Item>& item, const std::shared_ptr<EquipSlotEntity>& slot);
    virtual void UnregisterAbility(const std::shared_ptr<EquipSlotEntity>& slot);

    bool SlotExists(const std::shared_ptr<EquipSlotEntity>& slot) const { return _slotItems.contains(slot); }
    bool IsEmpty(const std::shared_ptr<EquipSlotEntity>& slot) const;
    std::shared_ptr<Item> GetItem(const std::shared_ptr<EquipSlotEntity>& slot) const;

    // Set by the scene builder.
    Engine::Ref<Core::SocketTransformComponent> _socketTransformComponent;
    Engine::Ref<Abilities::RPGAbilitiesComponent> _abilitiesComponent; // optional
    Architecture::ServiceLocatorScope _equipObjectFactoryLocatorScope = Architecture::ServiceLocatorScope::Application;
    std::vector<std::shared_ptr<EquipSlotEntity>> _slots;

private:
    EquipSlotItemDictionary _slotItems;
    std::shared_ptr<IItemEquipObjectFactory> _equipObjectFactory;
};

} // namespace Korrin::RPG::Items
