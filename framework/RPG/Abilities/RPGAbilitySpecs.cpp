/*
 * Builds the log text of a granted ability, with an empty name when it has no entity.
 */
#include "framework/RPG/Abilities/RPGAbilitySpecs.h"

#include "engine/core/Format.h"

namespace Korrin::RPG::Abilities {

std::string RPGAbilitySpecs::ToString() const { return Engine::Format("Ability:{0} Level:{1}", AbilityEntity ? AbilityEntity->Name : std::string(), Level); }

} // namespace Korrin::RPG::Abilities
