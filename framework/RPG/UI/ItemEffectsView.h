#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/RPG/UI/IItemEffectsView.h"
#include "framework/RPG/UI/RPGEffectAttributeModifierListPresenter.h"

namespace Korrin::RPG::UI {

// An item's effects panel: its modifier rows in a nested list.
class ItemEffectsView : public Architecture::MVP::View, public IItemEffectsView {
public:
    void SetModifiers(std::shared_ptr<RPGEffectAttributeModifierDataModel> modifiers) override
    {
        if (auto* list = _modifiersListPresenter.Get()) list->SetItems(std::move(modifiers));
    }

    // Set by the scene builder; may be empty.
    Engine::Ref<RPGEffectAttributeModifierListPresenter> _modifiersListPresenter;
};

} // namespace Korrin::RPG::UI
