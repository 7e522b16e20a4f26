/*
 * Connects a generic list row to the tier row inside it, passing on the tier, or null when there
 * is no data model.
 */
#include "game/UI/RewardTracks/RewardSystemTierListItemPresenter.h"

namespace DragRacing::UI {

void RewardSystemTierListItemPresenter::ApplyDataModel(Korrin::UI::ListItemDataModel<RewardSystems::RewardSystemTier*>* dataModel)
{
    auto* row = _presenter.Get();
    if (!row) return;
    // Done before SetData, so the tier reaches a row whose initialisation has been invoked.
    if (ServiceLocator()) row->InvokeInitialization(*ServiceLocator());
    row->SetData(dataModel ? dataModel->Data : nullptr);
}

Engine::Component* RewardSystemTierListItemPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<RewardSystemTierListItemPresenter>();
    CopyPresenterTo(*copy);
    copy->_presenter = _presenter;
    return copy;
}

void RewardSystemTierListItemPresenter::RemapAfterClone(const Engine::CloneMap& map)
{
    ListItemPresenterOf::RemapAfterClone(map);
    // Otherwise the cloned list row would drive the source's tier row.
    _presenter = map.Map(_presenter);
}

} // namespace DragRacing::UI
