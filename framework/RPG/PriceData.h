#pragma once

#include <cstdint>
#include <memory>

#include "framework/RPG/ItemEntity.h"

namespace Korrin::RPG::Items {

// One price: a whole amount of one item.
struct PriceData {
    std::shared_ptr<Items::ItemEntity> ItemEntity;
    std::int32_t Amount = 0;
};

} // namespace Korrin::RPG::Items
