#pragma once

#include <cstdint>

#include "framework/RPG/UI/IRPGEffectsModifiersView.h"
#include "framework/RPG/UI/RPGEffectModifiersPresenterOf.h"

namespace Korrin::RPG::UI {

// What a given list of effects does at a given level (an ability's or a pick-up's effects).
class RPGEffectsModifiersPresenter : public RPGEffectModifiersPresenterOf<IRPGEffectsModifiersView> {
public:
    void SetEffects(const RPGEffectList& effects, std::int32_t level) { ActualizeModifiers(effects, level); }

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<RPGEffectsModifiersPresenter>();
        CopyPresenterTo(*copy);
        return copy;
    }
};

} // namespace Korrin::RPG::UI
