#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/RPG/RPGAbilityEntity.h"

namespace Korrin::RPG::Abilities {

// A grant of an ability: which, at what level, and the input slot it goes to (empty: none).
struct RPGAbilityData {
    std::shared_ptr<RPGAbilityEntity> AbilityEntity;
    std::int32_t Level = 1;
    std::string SlotID;
};

} // namespace Korrin::RPG::Abilities
