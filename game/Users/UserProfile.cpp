/*
 * Holds a player's profile and passes on its changes. Setters ignore an equal value, otherwise
 * they store it, raise their own event and then Changed. A change inside the held avatar arrives
 * through the subscription made by BindAvatar and raises Changed alone.
 */
#include "game/Users/UserProfile.h"

#include <utility>

namespace DragRacing::Users {

UserProfile::UserProfile(std::uint64_t userId, std::string nickname, std::shared_ptr<UserAvatar> avatar, std::int32_t level)
    : _nickname(std::move(nickname)), _avatar(avatar ? std::move(avatar) : std::make_shared<UserAvatar>(0, 0)),
      _level(level), _userId(userId)
{
    // Uses _avatar without a null check, which holds because the constructor and SetAvatar replace
    // null with a (0, 0) avatar.
    BindAvatar();
}

UserProfile::UserProfile(const Services::Online::DTO::LeaderboardGetTopResponse::Player& player)
    : UserProfile(player.id, std::string(), nullptr, 0)
{
    SetNickname(player.nickname);
    SetLevel(static_cast<std::int32_t>(static_cast<std::uint32_t>(player.level)));
    SetAvatar(UserAvatar::FromAvatarData(player.avatarData));
}

void UserProfile::SetNickname(std::string value)
{
    if (value == _nickname) return;
    std::string old = std::exchange(_nickname, std::move(value));
    NicknameChanged.Raise(old, _nickname);
    Changed.Raise(*this);
}

void UserProfile::SetLevel(std::int32_t value)
{
    if (value == _level) return;
    const auto old = _level;
    _level = value;
    LevelChanged.Raise(old, value);
    Changed.Raise(*this);
}

void UserProfile::SetAvatar(std::shared_ptr<UserAvatar> value)
{
    if (!value) value = std::make_shared<UserAvatar>(0, 0);
    // Compares pointers, not ids: another avatar object with the same face and border still counts
    // as a change.
    if (value == _avatar) return;
    auto old = std::exchange(_avatar, std::move(value));
    // Rebinds before the events, so a handler that edits the new avatar is already heard. old
    // keeps the previous avatar alive until they are done.
    BindAvatar();
    AvatarChanged.Raise(old, _avatar);
    Changed.Raise(*this);
}

float UserProfile::GetPersonalBest(RaceLength raceLength) const
{
    auto it = PersonalBest.find(raceLength);
    return it == PersonalBest.end() ? 0.0f : it->second;
}

void UserProfile::BindAvatar()
{
    // The old avatar's subscription ends here; the avatar may outlive the profile.
    _avatarChanged = _avatar->Changed.SubscribeScoped([this](UserAvatar&) { Changed.Raise(*this); });
}

} // namespace DragRacing::Users
