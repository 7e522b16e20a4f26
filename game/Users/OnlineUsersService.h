#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/core/ScopedSubscription.h"
#include "game/Services/Online/OnlineService.h"
#include "game/Users/ILocalUserLevelProvider.h"
#include "game/Users/IUsersService.h"
#include "game/Users/UserProfile.h"
#include "game/Users/UsersServiceSaveData.h"

namespace DragRacing::Users {

// The users service over the backend client. The local profile starts as a "Guest"
// placeholder and becomes the backend's record after the first refresh; personal bests live in
// the backend's custom data and are merged with the device's; the friend list stays on the
// device, in the service's section of the shared save. The level shown for the local player is
// always the device's.
class OnlineUsersService final : public IUsersService, public std::enable_shared_from_this<OnlineUsersService> {
public:
    // Needs the backend client in the Application scope (std::logic_error otherwise) and a
    // level provider (std::invalid_argument otherwise). saveData may be none.
    OnlineUsersService(std::shared_ptr<ILocalUserLevelProvider> levelProvider, const UsersServiceSaveData* saveData);

    Engine::Event<const std::shared_ptr<UserProfile>&>& LocalProfileChanged() override { return _localProfileChanged; }
    Engine::Event<>& FriendListChanged() override { return _friendListChanged; }

    bool IsInitialized() const override { return _isInitialized; }
    std::shared_ptr<UserProfile> LocalProfile() const override { return _localProfile; }
    const FriendIds& FriendList() const override { return _friendIds; }

    Engine::Async<void> InitializeAsync(std::stop_token token) override;
    Engine::Async<std::shared_ptr<UserProfile>> RefreshLocalProfileAsync(std::stop_token token) override;
    Engine::Async<std::shared_ptr<UserProfile>> GetProfileAsync(std::uint64_t userId, std::stop_token token) override;
    Engine::Async<bool> TrySetNicknameAsync(std::string nickname, std::stop_token token) override;
    Engine::Async<bool> TrySetAvatarAsync(std::shared_ptr<UserAvatar> avatar, std::stop_token token) override;
    Engine::Async<bool> TryUpdateCustomDataAsync(std::stop_token token) override;

    bool IsFriend(std::uint64_t userId) const override { return _friendIds.contains(userId); }
    bool TryAddFriend(std::uint64_t userId) override;
    bool TryRemoveFriend(std::uint64_t userId) override;

    Engine::Async<bool> TryUpdatePersonalBestAsync(RaceLength raceLength, float time) override;

private:
    std::shared_ptr<UserProfile> CreatePlaceholderProfile() const;
    void SetLocalProfile(std::shared_ptr<UserProfile> profile, bool notify);
    Engine::Async<void> RunBackgroundRefresh(std::stop_token token);
    Engine::Async<void> EnsureLocalPersonalBestHydratedAsync(std::stop_token token);
    void ApplyLocalPersonalBest(const std::optional<std::vector<std::uint8_t>>& customDataBytes, std::uint64_t expectedUserId);
    void OnLocalUserLevelChanged(std::int32_t level);
    void FriendListSaved();
    std::int32_t DeviceLevel() const;

    std::shared_ptr<Services::Online::OnlineService> _onlineService;
    std::shared_ptr<ILocalUserLevelProvider> _levelProvider;
    FriendIds _friendIds;
    bool _isLocalPersonalBestHydrated = false;
    Engine::Event<const std::shared_ptr<UserProfile>&> _localProfileChanged;
    Engine::Event<> _friendListChanged;
    bool _isInitialized = false;
    std::shared_ptr<UserProfile> _localProfile;

    Engine::ScopedSubscription _levelChanged;
    Engine::ScopedSubscription _localProfileBinding;
};

} // namespace DragRacing::Users
