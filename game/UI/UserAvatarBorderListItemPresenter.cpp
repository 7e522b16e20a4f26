/*
 * Fills a border row from its data model and lets the row be cloned. Cloning takes two steps:
 * CloneTo copies the references, then RemapAfterClone passes them through the clone map.
 */
#include "game/UI/UserAvatarBorderListItemPresenter.h"

namespace DragRacing::UI {

// The default face inside the border.
void UserAvatarBorderListItemPresenter::ApplyDataModel(Korrin::UI::ListItemDataModel<UserAvatarBorderOption>* dataModel)
{
    // Without a model the row keeps what it showed before.
    if (!dataModel) return;
    _borderOption = dataModel->Data;
    if (auto* avatar = _avatarPresenter.Get()) avatar->BindAvatar(std::make_shared<Users::UserAvatar>(-1, _borderOption.BorderId));
    if (auto* lock = _lock.Get()) lock->SetActive(_borderOption.IsLocked);
}

Engine::Component* UserAvatarBorderListItemPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<UserAvatarBorderListItemPresenter>();
    CopyPresenterTo(*copy);
    // Still the source row's widgets until RemapAfterClone runs on the copy.
    copy->_avatarPresenter = _avatarPresenter;
    copy->_lock = _lock;
    return copy;
}

void UserAvatarBorderListItemPresenter::RemapAfterClone(const Engine::CloneMap& map)
{
    ListItemPresenterOf::RemapAfterClone(map);
    _avatarPresenter = map.Map(_avatarPresenter);
    _lock = map.Map(_lock);
}

} // namespace DragRacing::UI
