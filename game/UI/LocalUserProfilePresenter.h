#pragma once

#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "game/UI/UserProfilePresenter.h"
#include "game/Users/IUsersService.h"

namespace DragRacing::UI {

// The profile widget that always shows the local player, following the users service.
class LocalUserProfilePresenter : public UserProfilePresenter {
protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void BindLocal(const std::shared_ptr<Users::UserProfile>& profile);

    std::shared_ptr<Users::IUsersService> _usersService;
    std::shared_ptr<Users::UserProfile> _localProfile;
    Engine::ScopedSubscription _localProfileChanged;
};

} // namespace DragRacing::UI
