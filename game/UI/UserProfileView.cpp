/*
 * Passes a profile's values on to the widgets of a card, skipping widgets that aren't set; the
 * avatar goes to a nested UserAvatarPresenter, which draws it.
 */
#include "game/UI/UserProfileView.h"

#include "engine/core/CloneMap.h"

namespace DragRacing::UI {

void UserProfileView::SetAvatar(std::shared_ptr<Users::UserAvatar> avatar)
{
    if (auto* presenter = _avatarPresenter.Get()) presenter->BindAvatar(std::move(avatar));
}

// The label draws markup characters as they are, so a nickname can't restyle the card.
void UserProfileView::SetNickname(const std::string& nickname)
{
    if (auto* label = _nickname.Get()) label->Text = nickname;
}

void UserProfileView::SetLevel(std::int32_t level)
{
    if (auto* label = _level.Get()) label->Text = std::to_string(level);
}

Engine::Component* UserProfileView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<UserProfileView>();
    CopyViewTo(*copy);
    copy->_avatarPresenter = _avatarPresenter;
    copy->_nickname = _nickname;
    copy->_level = _level;
    return copy;
}

// After CloneTo the copy still refers to the original's widgets. Without this mapping, a cloned
// row would write into the card it was copied from.
void UserProfileView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    _avatarPresenter = map.Map(_avatarPresenter);
    _nickname = map.Map(_nickname);
    _level = map.Map(_level);
}

} // namespace DragRacing::UI
