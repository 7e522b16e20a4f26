#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/IUserProfileView.h"
#include "game/UI/UserAvatarPresenter.h"

namespace DragRacing::UI {

// A profile card: the avatar, the nickname (plain text) and the level.
class UserProfileView : public Korrin::Architecture::MVP::View, public IUserProfileView {
public:
    void SetAvatar(std::shared_ptr<Users::UserAvatar> avatar) override;
    void SetNickname(const std::string& nickname) override;
    void SetLevel(std::int32_t level) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<UserAvatarPresenter> _avatarPresenter;
    Engine::Ref<Engine::TextLabel> _nickname;
    Engine::Ref<Engine::TextLabel> _level;

protected:
    // Leaderboard rows are clones of one template, each with its profile.
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
};

} // namespace DragRacing::UI
