#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "framework/RPG/RPGTagEntity.h"

namespace Korrin::RPG {

// A tag's count after a change.
struct RPGTagValue {
    std::shared_ptr<RPGTagEntity> Tag;
    std::int32_t Value = 0;
};

using RPGTagValueEvent = Engine::Event<const RPGTagValue&>;

} // namespace Korrin::RPG
