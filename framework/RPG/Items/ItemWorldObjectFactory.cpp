/*
 * Requests a pawn from the pool by the item's definition and binds the item to it once the pool
 * answers.
 */
#include "framework/RPG/Items/ItemWorldObjectFactory.h"

namespace Korrin::RPG::Items {

void ItemWorldObjectFactory::Create(const std::shared_ptr<Item>& item, Engine::GameObject* parent, std::function<void(ItemWorldObjectPawn*)> completion)
{
    auto* pool = _pool.Get();
    if (!pool || !item) {
        if (completion) completion(nullptr);
        return;
    }
    // The lambda shares ownership of the item, keeping it alive until the pool answers. The item
    // is set before Initialize so that initialization can read it.
    pool->GetObjectAsync(item->ItemEntity(), parent, [item, completion](ItemWorldObjectPawn* pawn) {
        if (pawn) {
            pawn->SetItem(item);
            pawn->Initialize();
        }
        if (completion) completion(pawn);
    });
}

} // namespace Korrin::RPG::Items
