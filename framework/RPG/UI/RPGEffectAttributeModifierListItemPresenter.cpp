/*
 * Hands the data of a modifier list row to a nested presenter, and maps that presenter's reference
 * when the row is cloned.
 */
#include "framework/RPG/UI/RPGEffectAttributeModifierListItemPresenter.h"

namespace Korrin::RPG::UI {

void RPGEffectAttributeModifierListItemPresenter::ApplyDataModel(Korrin::UI::ListItemDataModel<RPGEffectAttributeModifier>* dataModel)
{
    RPGEffectAttributeModifierPresenter* presenter = _presenter.Get();
    // Without a data model the nested presenter is left alone and its last row stays, unlike an
    // item row, which passes none on.
    if (!presenter || !dataModel) return;
    // Deinitialization comes before SetData, so the new row's values are written last.
    presenter->InvokeDeinitialization();
    presenter->SetData(dataModel->Data);
}

Engine::Component* RPGEffectAttributeModifierListItemPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<RPGEffectAttributeModifierListItemPresenter>();
    CopyPresenterTo(*copy);
    copy->_presenter = _presenter;
    return copy;
}

void RPGEffectAttributeModifierListItemPresenter::RemapAfterClone(const Engine::CloneMap& map)
{
    ListItemPresenterOf::RemapAfterClone(map);
    _presenter = map.Map(_presenter);
}

} // namespace Korrin::RPG::UI
