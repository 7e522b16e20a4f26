#pragma once

#include <memory>
#include <vector>

#include "framework/Core/Actor.h"
#include "framework/RPG/RPGEffectSpecs.h"

namespace Korrin::RPG {

// Ready-made effect instances that something (a projectile, an area, a pick-up) applies to
// whoever it reaches.
class RPGEffectsContainer final {
public:
    // A new instance of every template on the target; nothing without its effects component.
    void TryApplyEffects(Core::Actor* target) const;
    // Lasting effects go by their first asset tag.
    void TryRemoveEffects(Core::Actor* target) const;
    bool HasEffects() const { return !EffectsSpecs.empty(); }

    std::vector<std::shared_ptr<RPGEffectSpecs>> EffectsSpecs;
};

} // namespace Korrin::RPG
