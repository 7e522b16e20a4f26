/*
 * Links an input action to an ability's specs and passes the input on through the slot's event;
 * activation is left to the subscriber.
 */
#include "framework/RPG/Abilities/RPGAbilitySlot.h"

namespace Korrin::RPG::Abilities {

void RPGAbilitySlot::RegisterAbility(const RPGAbilitySpecsPtr& ability)
{
    if (_abilitySpecs == ability) return;
    _abilitySpecs = ability;
    OnAbilityChanged.Raise(ability);
}

void RPGAbilitySlot::RegisterInput(Engine::InputAction* input)
{
    // Dropping the old subscription first keeps a replaced action from still triggering this slot,
    // and the same action from triggering it twice.
    UnregisterInput();
    _input = input;
    if (_input) _input->OnPerformed.Subscribe(Engine::Bind<&RPGAbilitySlot::Performed>(this));
}

void RPGAbilitySlot::UnregisterInput()
{
    if (_input) _input->OnPerformed.Unsubscribe(Engine::Bind<&RPGAbilitySlot::Performed>(this));
    _input = nullptr;
}

} // namespace Korrin::RPG::Abilities
