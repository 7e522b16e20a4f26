#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "framework/Core/Actor.h"
#include "framework/RPG/RPGEffectData.h"
#include "framework/RPG/RPGEffectEntity.h"

namespace Korrin::RPG::Abilities {

// Set-by-caller values handed to the effects an ability applies.
using RPGSetByCallerValues = std::vector<std::pair<const RPGTagEntity*, float>>;

// What an ability aims at: actors, a point, or both.
class RPGAbilityTargetData {
public:
    bool HasAnyActor() const { return _actors && !_actors->empty(); }
    bool HasPosition() const { return _position.has_value(); }
    const std::vector<Engine::Ref<Core::Actor>>* GetActors() const { return _actors.get(); }
    // The point, or zero when unset.
    Engine::Vector3 GetPosition() const { return _position.value_or(Engine::Vector3::Zero()); }
    // The position of the actor's transform component; zero without one.
    Engine::Vector3 GetActorPosition(std::size_t index) const;
    void AddActor(Core::Actor* actor);
    void AddActors(const std::vector<Core::Actor*>& actors);
    void SetPosition(Engine::Vector3 position) { _position = position; }
    // Offers an effect to every listed actor that has an effects component.
    void ApplyEffect(const std::shared_ptr<RPGEffectEntity>& effect, std::int32_t level, Core::Actor* instigator, Core::Actor* source,
                     const RPGSetByCallerValues& values = {}) const;

private:
    std::unique_ptr<std::vector<Engine::Ref<Core::Actor>>> _actors; // made on the first addition
    std::optional<Engine::Vector3> _position;
};

// The target data an ability gathered while active.
struct RPGAbilityTargetDataHandle {
    std::vector<std::shared_ptr<RPGAbilityTargetData>> Data;
    void AddTarget(std::shared_ptr<RPGAbilityTargetData> data) { Data.push_back(std::move(data)); }
};

} // namespace Korrin::RPG::Abilities
