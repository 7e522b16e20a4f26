#pragma once

#include <cstdint>
#include <memory>
#include <stop_token>

#include "engine/core/Async.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/UI/WindowManager.h"
#include "framework/UI/WindowPresenter.h"
#include "game/Cars/CarDesign.h"
#include "game/UI/IUserProfileWindowView.h"
#include "game/Users/IUsersService.h"

namespace DragRacing::UI {

// The profile window: loads any player's profile by id and shows the card, the quarter-mile
// best and the car; the local player may edit and share, others are added or removed as
// friends. A newer load cancels the older, whose outcome is dropped.
class UserProfileWindowPresenter : public Korrin::UI::WindowPresenter<IUserProfileWindowView> {
public:
    static constexpr const char* LoadFailedMessage = "Failed to load profile. Please try again.";

    void SetUserId(std::uint64_t userId, bool showUserCar);
    void SetCar(std::int32_t carEntityID, std::int32_t powerIndex, std::shared_ptr<Cars::CarDesign> carDesign);
    void CloseError();
    void RetryLoadProfile() { StartLoadProfile(_lastRequestedUserId); }
    void CancelProfileLoad();

    void EditNickname();
    void EditAvatar();
    void ShareProfile();
    void AddToFriendList();
    void RemoveFromFriendList();

    const std::shared_ptr<Users::UserProfile>& DisplayedProfile() const { return _displayedProfile; }
    std::uint64_t LastRequestedUserId() const { return _lastRequestedUserId; }

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void StartLoadProfile(std::uint64_t userId);
    Engine::Async<void> LoadProfile(std::uint64_t userId, std::shared_ptr<std::stop_source> source);
    void SetProfile(const std::shared_ptr<Users::UserProfile>& profile);
    void RefreshActionsVisibility();
    bool IsLocal(const std::shared_ptr<Users::UserProfile>& profile) const;
    std::string DisplayedIdText() const;

    std::shared_ptr<Users::IUsersService> _usersService;
    Engine::Ref<Korrin::UI::WindowManager> _windowManager;
    std::shared_ptr<Users::UserProfile> _displayedProfile;
    std::uint64_t _lastRequestedUserId = 0;
    std::shared_ptr<std::stop_source> _loadProfileCts;
    bool _showUserCar = false;
    Engine::ScopedSubscription _localProfileChanged;
    Engine::ScopedSubscription _friendListChanged;
};

} // namespace DragRacing::UI
