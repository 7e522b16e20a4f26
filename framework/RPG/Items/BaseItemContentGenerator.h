#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/RPG/Item.h"

namespace Korrin::RPG::Items {

// Makes the items a content-generator definition stands for; none comes with the framework.
class BaseItemContentGenerator {
public:
    virtual ~BaseItemContentGenerator() = default;
    // Fills the list, then calls done.
    virtual void GenerateContent(Core::Actor* instigator, const std::shared_ptr<Item>& item, std::vector<std::shared_ptr<Item>>& content,
                                 std::function<void()> done) = 0;
};

} // namespace Korrin::RPG::Items
