#pragma once

#include "engine/core/Ref.h"
#include "framework/RPG/UI/RPGEffectAttributeModifier.h"
#include "framework/RPG/UI/RPGEffectAttributeModifierPresenter.h"
#include "framework/UI/ListItemPresenterOf.h"

namespace Korrin::RPG::UI {

// A modifier list row: hands its row to the nested modifier presenter.
class RPGEffectAttributeModifierListItemPresenter : public Korrin::UI::ListItemPresenterOf<RPGEffectAttributeModifier> {
public:
    // Set by the scene builder; may be empty.
    Engine::Ref<RPGEffectAttributeModifierPresenter> _presenter;

protected:
    void ApplyDataModel(Korrin::UI::ListItemDataModel<RPGEffectAttributeModifier>* dataModel) override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
};

} // namespace Korrin::RPG::UI
