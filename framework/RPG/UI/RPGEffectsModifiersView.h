#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/RPG/UI/IRPGEffectsModifiersView.h"
#include "framework/RPG/UI/RPGEffectAttributeModifierListPresenter.h"

namespace Korrin::RPG::UI {

// An effects panel: the modifier rows of the given effects in a nested list.
class RPGEffectsModifiersView : public Architecture::MVP::View, public IRPGEffectsModifiersView {
public:
    void SetModifiers(std::shared_ptr<RPGEffectAttributeModifierDataModel> modifiers) override
    {
        if (auto* list = _modifiersListPresenter.Get()) list->SetItems(std::move(modifiers));
    }

    // Set by the scene builder; may be empty.
    Engine::Ref<RPGEffectAttributeModifierListPresenter> _modifiersListPresenter;
};

} // namespace Korrin::RPG::UI
