#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/Core/Actor.h"
#include "framework/RPG/RPGAbilityEntity.h"
#include "framework/RPG/ICueOwner.h"
#include "framework/RPG/RPGCueNotify.h"

namespace Korrin::RPG::Abilities {

// One granted ability at run time: what, at which level, who casts it and from what source.
class RPGAbilitySpecs final : public ICueOwner {
public:
    std::vector<Engine::Ref<RPGCueNotify>>& GetCues() override { return ActiveCues; }
    // "Ability:{0} Level:{1}"
    std::string ToString() const;

    std::shared_ptr<RPGAbilityEntity> AbilityEntity;
    Engine::Ref<Core::Actor> Caster;
    Engine::Ref<Core::Actor> Source;
    Engine::Ref<Core::Actor> Target;
    std::int32_t Level = 1;
    std::vector<Engine::Ref<RPGCueNotify>> ActiveCues;
};

using RPGAbilitySpecsPtr = std::shared_ptr<RPGAbilitySpecs>;

} // namespace Korrin::RPG::Abilities
