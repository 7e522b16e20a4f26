/*
 * Keeps a map from slots to items and applies the effects of equipping and unequipping. Equip
 * clears any different item out of the slot, stores the new one, then sets owner and slot, has the
 * object created in the socket and grants the ability from the completion callback. Unequip
 * empties the slot, then takes those effects back. Initialize must run first, as it fills the map
 * and fetches the object factory.
 */
#include "framework/RPG/Items/EquipmentComponent.h"

#include "engine/core/GameObject.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/Actor.h"

namespace Korrin::RPG::Items {

void EquipmentComponent::Reset()
{
    BaseActorComponent::Reset();
    Engine::GameObject* root = Actor() ? Actor()->GetGameObject() : GetGameObject();
    _socketTransformComponent = root->GetComponentInChildren<Core::SocketTransformComponent>(true);
}

void EquipmentComponent::Initialize()
{
    BaseActorComponent::Initialize();
    _equipObjectFactory = Architecture::AppServiceLocator::Instance().Get<IItemEquipObjectFactory>(_equipObjectFactoryLocatorScope);
    _slotItems.clear();
    // Every configured slot gets an entry with a null item, which is how an empty slot differs
    // from an unknown one.
    for (const auto& slot : _slots) _slotItems.emplace(slot, nullptr);
}

bool EquipmentComponent::IsEmpty(const std::shared_ptr<EquipSlotEntity>& slot) const
{
    auto it = _slotItems.find(slot);
    // An unknown slot is not empty: it gives false here, while GetItem returns null for both
    // cases.
    return it != _slotItems.end() && !it->second;
}

std::shared_ptr<Item> EquipmentComponent::GetItem(const std::shared_ptr<EquipSlotEntity>& slot) const
{
    auto it = _slotItems.find(slot);
    return it == _slotItems.end() ? nullptr : it->second;
}

void EquipmentComponent::Equip(const std::shared_ptr<Item>& item, const std::shared_ptr<EquipSlotEntity>& slot)
{
    // Overwriting the entry alone would leave the old item owned, its object in the socket and
    // its ability granted.
    if (GetItem(slot) && GetItem(slot) != item) Unequip(slot);
    // A null item leaves the slot empty, since ItemEquiped ignores it. A slot that is not in the
    // map yet is added by this write.
    _slotItems[slot] = item;
    ItemEquiped(item, slot);
}

void EquipmentComponent::ItemEquiped(const std::shared_ptr<Item>& item, const std::shared_ptr<EquipSlotEntity>& slot)
{
    if (!item) return;
    item->SetOwner(Actor());
    item->SetEquipedInSlot(slot);
    std::weak_ptr<Item> weak = item;
    Engine::Ref<EquipmentComponent> self(this);
    // The ability waits for the completion because RegisterAbility reads the item's EquipObject.
    // The pawn argument is ignored, so the ability is granted even when no object was made. The
    // weak pointer keeps a pending callback from holding the item alive.
    CreateEquipmentItem(item, slot, [self, weak, slot](ItemObjectPawn*) {
        if (auto* component = self.Get(); component && !weak.expired()) component->RegisterAbility(weak.lock(), slot);
    });
}

void EquipmentComponent::CreateEquipmentItem(const std::shared_ptr<Item>& item, const std::shared_ptr<EquipSlotEntity>& slot,
                                             const std::function<void(ItemObjectPawn*)>& completion)
{
    // With no socket component or no matching transform the parent is null, and the object is
    // created without one.
    Engine::Transform* parent = _socketTransformComponent ? _socketTransformComponent->GetTransform(slot ? slot->SocketTransform().get() : nullptr) : nullptr;
    if (!_equipObjectFactory) {
        if (completion) completion(nullptr);
        return;
    }
    _equipObjectFactory->Create(item, parent ? &parent->Owner() : nullptr, completion);
}

void EquipmentComponent::RegisterAbility(const std::shared_ptr<Item>& item, const std::shared_ptr<EquipSlotEntity>& slot)
{
    auto* abilities = _abilitiesComponent.Get();
    const auto* entity = item ? item->ItemEntity().get() : nullptr;
    if (!abilities || !slot || slot->AbilitySlotID().empty() || !entity || !entity->EquipmentMetaData || !entity->EquipmentMetaData->DefaultAbility)
        return;
    abilities->AddActivatableAbility({entity->EquipmentMetaData->DefaultAbility, item->Level(), slot->AbilitySlotID()});
    // The ability is added first, because the slot's specs are looked up afterwards to record the
    // equipment object as their source.
    if (const auto& specs = abilities->GetOrCreateAbilitySlot(slot->AbilitySlotID())->AbilitySpecs()) specs->Source = item->EquipObject();
}

std::shared_ptr<Item> EquipmentComponent::Unequip(const std::shared_ptr<EquipSlotEntity>& slot)
{
    auto it = _slotItems.find(slot);
    if (it == _slotItems.end()) return nullptr;
    // The item is moved out before the clean-up, so code called from ItemUnequiped already sees
    // the slot as empty. The entry itself stays, which keeps the slot known.
    auto held = std::move(it->second);
    it->second = nullptr;
    ItemUnequiped(held, slot);
    return held;
}

void EquipmentComponent::ItemUnequiped(const std::shared_ptr<Item>& item, const std::shared_ptr<EquipSlotEntity>& slot)
{
    if (!item) return;
    // The ability goes before the object, because the object is recorded as the ability's source.
    UnregisterAbility(slot);
    DestroyEquipItem(item, slot);
    item->SetEquipedInSlot(nullptr);
    item->SetOwner(nullptr);
}

void EquipmentComponent::UnregisterAbility(const std::shared_ptr<EquipSlotEntity>& slot)
{
    auto* abilities = _abilitiesComponent.Get();
    if (!abilities || !slot || slot->AbilitySlotID().empty()) return;
    abilities->GetOrCreateAbilitySlot(slot->AbilitySlotID())->UnregisterAbility();
}

void EquipmentComponent::DestroyEquipItem(const std::shared_ptr<Item>& item, const std::shared_ptr<EquipSlotEntity>& /*slot*/)
{
    if (auto* pawn = item ? item->EquipObject() : nullptr) pawn->Destroy();
}

} // namespace Korrin::RPG::Items
