#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "framework/RPG/Abilities/RPGAbilitySpecs.h"
#include "framework/RPG/Abilities/RPGAbilityTargetData.h"

namespace Korrin::RPG::Abilities {

class RPGAbilitiesComponent;

// The scene object that carries out an ability; concrete abilities derive from it and call
// CommitAbility when their cost is due.
class BaseRPGAbilityBehaviour : public Engine::Component {
public:
    virtual void Initialize(const RPGAbilitySpecsPtr& abilitySpecs, RPGAbilitiesComponent* abilitiesModule);
    virtual void ActivateBehaviour();
    virtual void DeactivateBehaviour() { IsActivated = false; }
    virtual void HandleEndAbility() {}
    virtual bool CanActivate();
    virtual bool CommitAbility();

    void SetAbilitySpecs(const RPGAbilitySpecsPtr& specs) { AbilitySpecs = specs; }
    Core::Actor* GetCaster() const;
    // The gathered target data; none while there is none.
    const std::vector<std::shared_ptr<RPGAbilityTargetData>>* GeAllTargetData() const;
    // The last entry's point, else its first actor's position.
    bool TryGetTargetPosition(Engine::Vector3& position) const;
    void AddTargetData(std::shared_ptr<RPGAbilityTargetData> data);

    RPGAbilitySpecsPtr AbilitySpecs;
    Engine::Ref<RPGAbilitiesComponent> AbilitiesComponent;
    std::unique_ptr<RPGAbilityTargetDataHandle> TargetDataHandle; // made on the first target
    std::map<std::string, Engine::Ref<Core::Actor>> SpawnedActors;
    bool IsActivated = false;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
};

} // namespace Korrin::RPG::Abilities
