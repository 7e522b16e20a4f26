/*
 * Gives an actor an optional container of effects and forwards apply and remove calls to it.
 * Without a container HasEffects is false and both calls do nothing.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/Core/BaseActorComponent.h"
#include "framework/RPG/RPGEffectsContainer.h"

namespace Korrin::RPG {

class RPGEffectsContainerComponent : public Core::BaseActorComponent {
public:
    void TryApplyEffects(Core::Actor* target) const;
    void TryRemoveEffets(Core::Actor* target) const;
    bool HasEffects() const { return EffectsContainer && EffectsContainer->HasEffects(); }

    // Drops this component's share only; others holding the container keep it.
    void Clear() { EffectsContainer.reset(); }
    void SetContainer(std::shared_ptr<RPGEffectsContainer> container) { EffectsContainer = std::move(container); }
    void SetContainer(std::vector<std::shared_ptr<RPGEffectSpecs>> specs);
    void SetContainer(std::shared_ptr<RPGEffectSpecs> specs);

    std::shared_ptr<RPGEffectsContainer> EffectsContainer;
};

} // namespace Korrin::RPG
