#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/RPG/EquipSlotEntity.h"
#include "framework/RPG/RPGEffectEntity.h"

namespace Korrin::RPG::Abilities {
class RPGAbilityEntity;
}

namespace Korrin::RPG::Items {

// How an item definition is worn: its object in the socket, the slots it fits, the effects it
// brings and the ability it grants.
class EquipmentMetaData {
public:
    virtual ~EquipmentMetaData() = default;

    // A scene object; set by the scene that offers it (content files can't hold one).
    Engine::Ref<Engine::GameObject> Template;
    std::vector<std::shared_ptr<EquipSlotEntity>> Slots;
    std::vector<std::shared_ptr<RPGEffectEntity>> ImplicitEffects;
    std::shared_ptr<Abilities::RPGAbilityEntity> DefaultAbility;
};

} // namespace Korrin::RPG::Items
