#include "game/UI/UserProfileView.h"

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

} // namespace DragRacing::UI
