/*
 * Clones the equipment template of an item's entity under the given parent and binds the clone's
 * pawn to the item. Completion runs before Create returns, with null when there is no template or
 * no pawn on it.
 */
#include "framework/RPG/Items/ItemEquipObjectFactory.h"

namespace Korrin::RPG::Items {

void ItemEquipObjectFactory::Create(const std::shared_ptr<Item>& item, Engine::GameObject* parent, std::function<void(ItemObjectPawn*)> completion)
{
    const auto* entity = item ? item->ItemEntity().get() : nullptr;
    Engine::GameObject* templateObject = entity && entity->EquipmentMetaData ? entity->EquipmentMetaData->Template.Get() : nullptr;
    ItemObjectPawn* pawn = nullptr;
    if (templateObject) {
        Engine::GameObject* instance = Engine::GameObject::Instantiate(templateObject, parent);
        pawn = instance ? instance->GetComponent<ItemObjectPawn>() : nullptr;
        if (pawn) {
            // The item is set before Initialize, so that pawn code run there can already use it.
            pawn->SetItem(item);
            pawn->Initialize();
        }
    }
    if (completion) completion(pawn);
}

} // namespace Korrin::RPG::Items
