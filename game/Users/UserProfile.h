#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/ScopedSubscription.h"
#include "game/Cars/CarData.h"
#include "game/Services/Online/LeaderboardGetTopResponse.h"
#include "game/Users/RaceLength.h"
#include "game/Users/UserAvatar.h"

namespace DragRacing::Users {

using PersonalBestTimes = std::map<RaceLength, float>; // seconds

// One player's public profile. Every change is announced, also a face or border change of the
// held avatar, so widgets can stay bound to it.
class UserProfile {
public:
    // An empty nickname stays empty; no avatar means (0, 0). Raises nothing.
    UserProfile(std::uint64_t userId, std::string nickname, std::shared_ptr<UserAvatar> avatar, std::int32_t level);
    // A leaderboard row's player.
    explicit UserProfile(const Services::Online::DTO::LeaderboardGetTopResponse::Player& player);
    UserProfile(const UserProfile&) = delete;
    UserProfile& operator=(const UserProfile&) = delete;

    Engine::Event<const std::string&, const std::string&> NicknameChanged; // old, new
    Engine::Event<std::int32_t, std::int32_t> LevelChanged;                // old, new
    Engine::Event<const std::shared_ptr<UserAvatar>&, const std::shared_ptr<UserAvatar>&> AvatarChanged;
    Engine::Event<UserProfile&> Changed;

    std::uint64_t UserId() const { return _userId; } // 0: not known (placeholder)
    const std::string& Nickname() const { return _nickname; }
    void SetNickname(std::string value);
    std::int32_t Level() const { return _level; }
    void SetLevel(std::int32_t value);
    const std::shared_ptr<UserAvatar>& Avatar() const { return _avatar; }
    void SetAvatar(std::shared_ptr<UserAvatar> value);

    // The stored time, or 0 when the length has none.
    float GetPersonalBest(RaceLength raceLength) const;

    std::shared_ptr<Cars::CarData> UserProfileCarData; // only on other players' profiles
    PersonalBestTimes PersonalBest;

private:
    void BindAvatar();

    std::string _nickname;
    std::shared_ptr<UserAvatar> _avatar;
    std::int32_t _level = 0;
    std::uint64_t _userId = 0;
    Engine::ScopedSubscription _avatarChanged;
};

} // namespace DragRacing::Users
