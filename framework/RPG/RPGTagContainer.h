#pragma once

#include <memory>
#include <vector>

#include "framework/RPG/RPGTagEntity.h"

namespace Korrin::RPG {

// A tag list for content that wants to carry one.
struct RPGTagContainer {
    std::vector<std::shared_ptr<RPGTagEntity>> Tags;
};

} // namespace Korrin::RPG
