/*
 * Keeps the profile widget bound to the local player: one read at the start, then a subscription
 * for later changes. Both paths go through BindLocal, which drops repeats.
 */
#include "game/UI/LocalUserProfilePresenter.h"

#include "framework/Architecture/AppServiceLocator.h"

namespace DragRacing::UI {

void LocalUserProfilePresenter::Initialize()
{
    UserProfilePresenter::Initialize();
    _usersService = Korrin::Architecture::AppServiceLocator::Instance().Get<Users::IUsersService>(
        Korrin::Architecture::ServiceLocatorScope::Application);
    if (!_usersService) {
        SetUserProfile(nullptr);
        return;
    }
    _localProfileChanged = _usersService->LocalProfileChanged().SubscribeScoped(
        [this](const std::shared_ptr<Users::UserProfile>& profile) { BindLocal(profile); });
    // Read after subscribing, so no change can fall between the two.
    BindLocal(_usersService->LocalProfile());
}

void LocalUserProfilePresenter::BindLocal(const std::shared_ptr<Users::UserProfile>& profile)
{
    // Compares pointers, not contents: the same object reported twice is bound once.
    if (profile == _localProfile) return;
    _localProfile = profile;
    BindProfile(profile);
}

void LocalUserProfilePresenter::Deinitialize()
{
    // The handler captures this, so it goes first, before the state it uses.
    _localProfileChanged.Reset();
    _usersService.reset();
    _localProfile.reset();
    UserProfilePresenter::Deinitialize();
}

} // namespace DragRacing::UI
