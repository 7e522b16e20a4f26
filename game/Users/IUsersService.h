#pragma once

#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <unordered_set>

#include "engine/core/Async.h"
#include "engine/core/Event.h"
#include "game/Cars/ICustomDataPublisher.h"
#include "game/Users/RaceLength.h"

namespace DragRacing::Users {

class UserAvatar;
class UserProfile;

// The local player's public profile and friend list, and the way profile changes reach the
// backend. An absent token never cancels; a cancelled one fails with Engine::OperationCanceled.
class IUsersService : public Cars::ICustomDataPublisher {
public:
    using FriendIds = std::unordered_set<std::uint64_t>;

    virtual ~IUsersService() = default;

    virtual Engine::Event<const std::shared_ptr<UserProfile>&>& LocalProfileChanged() = 0;
    virtual Engine::Event<>& FriendListChanged() = 0;

    virtual bool IsInitialized() const = 0;
    // Never none once the service exists (a placeholder until the backend's record arrives).
    virtual std::shared_ptr<UserProfile> LocalProfile() const = 0;
    virtual const FriendIds& FriendList() const = 0;

    virtual Engine::Async<void> InitializeAsync(std::stop_token token) = 0;
    virtual Engine::Async<std::shared_ptr<UserProfile>> RefreshLocalProfileAsync(std::stop_token token) = 0;
    // Another player's profile with the car it shows; backend failures reach the caller.
    virtual Engine::Async<std::shared_ptr<UserProfile>> GetProfileAsync(std::uint64_t userId, std::stop_token token) = 0;
    virtual Engine::Async<bool> TrySetNicknameAsync(std::string nickname, std::stop_token token) = 0;
    virtual Engine::Async<bool> TrySetAvatarAsync(std::shared_ptr<UserAvatar> avatar, std::stop_token token) = 0;
    // Sends the personal bests and the garage's selected car (id, power index, current design);
    // a failure is logged by the service and gives false.
    Engine::Async<bool> TryUpdateCustomDataAsync(std::stop_token token) override = 0;

    virtual bool IsFriend(std::uint64_t userId) const = 0;
    virtual bool TryAddFriend(std::uint64_t userId) = 0;
    virtual bool TryRemoveFriend(std::uint64_t userId) = 0;

    virtual Engine::Async<bool> TryUpdatePersonalBestAsync(RaceLength raceLength, float time) = 0;
};

} // namespace DragRacing::Users
