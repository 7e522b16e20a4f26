#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace DragRacing::Users {

// A player's avatar: a face and a border. Its text form "face,border" travels to and from the
// backend. The avatar lists use -1 for the part a row does not show; the text never carries it.
class UserAvatar {
public:
    UserAvatar(std::int32_t faceId, std::int32_t borderId) : _faceId(faceId), _borderId(borderId) {}
    UserAvatar(const UserAvatar&) = delete;
    UserAvatar& operator=(const UserAvatar&) = delete;

    Engine::Event<std::int32_t, std::int32_t> FaceIdChanged;   // old, new
    Engine::Event<std::int32_t, std::int32_t> BorderIdChanged; // old, new
    Engine::Event<UserAvatar&> Changed;

    std::int32_t FaceId() const { return _faceId; }
    std::int32_t BorderId() const { return _borderId; }
    // Any value is stored; an equal one raises nothing.
    void SetFaceId(std::int32_t value);
    void SetBorderId(std::int32_t value);

    // "face,border" in decimal, a negative part written as 0.
    std::string ToAvatarData() const;
    // Bad or negative pieces read as 0; nothing to read gives (0, 0).
    static std::shared_ptr<UserAvatar> FromAvatarData(std::string_view avatarData);

private:
    std::int32_t _faceId;
    std::int32_t _borderId;
};

} // namespace DragRacing::Users
