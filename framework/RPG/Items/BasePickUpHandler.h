#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/RPG/IPickUpHandler.h"
#include "framework/RPG/Item.h"
#include "framework/RPG/Items/BaseItemContentGenerator.h"

namespace Korrin::RPG::Items {

// A pick-up handler asset.
class BasePickUpHandler : public IPickUpHandler {
public:
    // Set where content generators exist (the definition's generator asset).
    std::shared_ptr<BaseItemContentGenerator> ContentGenerator;

protected:
    // The item itself, or what its content generator makes of it.
    void GetItemOrContentContent(Core::Actor* instigator, const std::shared_ptr<Item>& item,
                                 const std::function<void(std::vector<std::shared_ptr<Item>>)>& completion) const;
};

} // namespace Korrin::RPG::Items
