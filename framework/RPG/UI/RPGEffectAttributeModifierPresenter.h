#pragma once

#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/RPG/UI/IRPGEffectAttributeModifierView.h"
#include "framework/RPG/UI/RPGEffectAttributeModifier.h"

namespace Korrin::RPG::UI {

// One modifier row: its text, the attribute it names and its value (as a percentage for
// attributes shown that way).
class RPGEffectAttributeModifierPresenter : public Architecture::MVP::PresenterOf<IRPGEffectAttributeModifierView> {
public:
    void SetData(const RPGEffectAttributeModifier& row);

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
};

} // namespace Korrin::RPG::UI
