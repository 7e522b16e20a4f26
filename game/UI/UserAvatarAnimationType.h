#pragma once

#include <cstdint>

namespace DragRacing::UI {

// The face animations an avatar can play, each through a trigger of its face's animation set.
enum class UserAvatarAnimationType : std::int32_t {
    Idle = 0,
    Smile = 1,
    Angry = 2,
    Ooo = 3,
};

} // namespace DragRacing::UI
