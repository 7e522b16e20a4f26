#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/input/InputAction.h"
#include "framework/RPG/Abilities/RPGAbilitySpecs.h"

namespace Korrin::RPG::Abilities {

// An input slot: the ability registered in it activates when its input performs.
class RPGAbilitySlot {
public:
    explicit RPGAbilitySlot(std::string slotID) : _slotID(std::move(slotID)) {}
    virtual ~RPGAbilitySlot() { UnregisterInput(); }
    RPGAbilitySlot(const RPGAbilitySlot&) = delete;
    RPGAbilitySlot& operator=(const RPGAbilitySlot&) = delete;

    const std::string& SlotID() const { return _slotID; }
    Engine::InputAction* Input() const { return _input; }
    const RPGAbilitySpecsPtr& AbilitySpecs() const { return _abilitySpecs; }

    // Nothing for the specs already registered; else stores them and raises OnAbilityChanged.
    virtual void RegisterAbility(const RPGAbilitySpecsPtr& ability);
    // Clears the registered specs without raising anything.
    virtual void UnregisterAbility() { _abilitySpecs.reset(); }
    void RegisterInput(Engine::InputAction* input);
    void UnregisterInput();

    Engine::Event<const RPGAbilitySpecsPtr&> OnAbilityChanged;
    Engine::Event<RPGAbilitySlot*> OnInputPerformed;

private:
    void Performed() { OnInputPerformed.Raise(this); }

    std::string _slotID;
    Engine::InputAction* _input = nullptr;
    RPGAbilitySpecsPtr _abilitySpecs;
};

} // namespace Korrin::RPG::Abilities
