#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/RPG/Abilities/RPGAbilitySpecs.h"
#include "framework/RPG/RPGClassEntity.h"
#include "framework/RPG/RPGRaceEntity.h"
#include "framework/RPG/RPGAttribute.h"
#include "framework/RPG/RPGEffectSpecs.h"

namespace Korrin::RPG::Characters {

// A character as it stands: what it is, what it can do and what acts on it. The attributes are
// the actor's own (not owned here).
struct RPGCharacterData {
    std::string Name;
    std::shared_ptr<Races::RPGRaceEntity> Race;
    std::shared_ptr<Classes::RPGClassEntity> Class;
    std::vector<Abilities::RPGAbilitySpecsPtr> Abilities;
    std::vector<const RPGAttribute*> Attributes;
    std::vector<std::shared_ptr<RPGEffectSpecs>> Effects;
};

} // namespace Korrin::RPG::Characters
