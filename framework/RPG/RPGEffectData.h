#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "framework/RPG/RPGEffectEntity.h"

namespace Korrin::RPG {

// An effect to apply at start.
struct RPGEffectData {
    std::shared_ptr<RPGEffectEntity> EffectEntity;
    std::int32_t Level = 1;
};

// Caller-set values for content, by tag entity ID.
using RPGEffectValues = std::unordered_map<std::int32_t, float>;

} // namespace Korrin::RPG
