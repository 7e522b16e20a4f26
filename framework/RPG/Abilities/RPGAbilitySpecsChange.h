#pragma once

#include "engine/core/Event.h"
#include "framework/RPG/Abilities/RPGAbilitySpecs.h"

namespace Korrin::RPG::Abilities {

class RPGAbilitySlot;

// An ability added to (or removed from) an actor's activatable list.
struct RPGAbilitySpecsChange {
    RPGAbilitySpecsPtr AbilitySpecs;
    bool Added = false;
};
using RPGAbilitySpecsChangeEvent = Engine::Event<const RPGAbilitySpecsChange&>;

// An ability slot whose input activated its ability.
struct RPGSlotAbilityActivatedData {
    RPGAbilitySlot* Slot = nullptr;
};
using RPGSlotAbilityActivatedEvent = Engine::Event<const RPGSlotAbilityActivatedData&>;

// Declared for ability tasks; nothing in the framework sets it.
enum class RPGAbilityTaskState { Inactive = 0, Inprogress = 1, Done = 2 };

} // namespace Korrin::RPG::Abilities
