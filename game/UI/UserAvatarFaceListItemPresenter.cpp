/*
 * Fills a face row from its data model and lets the row be cloned, with CloneTo copying the widget
 * references and RemapAfterClone then passing them through the clone map.
 */
#include "game/UI/UserAvatarFaceListItemPresenter.h"

namespace DragRacing::UI {

// The face over the default border.
void UserAvatarFaceListItemPresenter::ApplyDataModel(Korrin::UI::ListItemDataModel<UserAvatarFaceOption>* dataModel)
{
    // A null model leaves the previous face and lock state showing.
    if (!dataModel) return;
    _faceOption = dataModel->Data;
    if (auto* avatar = _avatarPresenter.Get()) avatar->BindAvatar(std::make_shared<Users::UserAvatar>(_faceOption.FaceId, -1));
    if (auto* lock = _lock.Get()) lock->SetActive(_faceOption.IsLocked);
}

Engine::Component* UserAvatarFaceListItemPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<UserAvatarFaceListItemPresenter>();
    CopyPresenterTo(*copy);
    // Copied unmapped; until RemapAfterClone runs, the copy would drive the source row's widgets.
    copy->_avatarPresenter = _avatarPresenter;
    copy->_lock = _lock;
    return copy;
}

void UserAvatarFaceListItemPresenter::RemapAfterClone(const Engine::CloneMap& map)
{
    ListItemPresenterOf::RemapAfterClone(map);
    _avatarPresenter = map.Map(_avatarPresenter);
    _lock = map.Map(_lock);
}

} // namespace DragRacing::UI
