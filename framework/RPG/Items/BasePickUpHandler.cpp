/*
 * Turns a picked-up item into the list of items a handler should work on, and hands it over
 * through a callback. Null items, and generator items with no ContentGenerator set, give an empty
 * list.
 */
#include "framework/RPG/Items/BasePickUpHandler.h"

namespace Korrin::RPG::Items {

void BasePickUpHandler::GetItemOrContentContent(Core::Actor* instigator, const std::shared_ptr<Item>& item,
                                                const std::function<void(std::vector<std::shared_ptr<Item>>)>& completion) const
{
    if (!item || !item->ItemEntity() || !item->ItemEntity()->IsContentGenerator) {
        completion(item ? std::vector<std::shared_ptr<Item>>{item} : std::vector<std::shared_ptr<Item>>{});
        return;
    }
    if (!ContentGenerator) {
        completion({});
        return;
    }
    // The callback shares ownership of the list, so the reference given to the generator stays
    // valid if it finishes after this method returns.
    auto content = std::make_shared<std::vector<std::shared_ptr<Item>>>();
    ContentGenerator->GenerateContent(instigator, item, *content, [content, completion] { completion(*content); });
}

} // namespace Korrin::RPG::Items
