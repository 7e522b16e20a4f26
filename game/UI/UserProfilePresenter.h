#pragma once

#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/UI/IUserProfileView.h"
#include "game/Users/UserProfile.h"

namespace DragRacing::UI {

// The profile widget: shows one profile's avatar, nickname and level and follows its changes;
// with no profile it shows the fallback "Guest".
class UserProfilePresenter : public Korrin::Architecture::MVP::PresenterOf<IUserProfileView> {
public:
    void SetUserProfile(const std::shared_ptr<Users::UserProfile>& profile);
    void BindProfile(std::shared_ptr<Users::UserProfile> profile);

    const std::shared_ptr<Users::UserProfile>& BoundProfile() const { return _boundProfile; }
    // A new profile with id 0, "Guest", avatar (0, 0) and level 0.
    static std::shared_ptr<Users::UserProfile> FallbackProfile();

protected:
    void Deinitialize() override;
    // Leaderboard rows are clones of one template, each with its profile.
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    void Unbind();
    void BindAvatar(std::shared_ptr<Users::UserAvatar> avatar);

    std::shared_ptr<Users::UserProfile> _boundProfile;
    std::shared_ptr<Users::UserAvatar> _boundAvatar;
    Engine::ScopedSubscription _nicknameChanged;
    Engine::ScopedSubscription _levelChanged;
    Engine::ScopedSubscription _avatarChanged;
    Engine::ScopedSubscription _avatarPartsChanged;
};

} // namespace DragRacing::UI
