#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Sprite.h"
#include "game/Cars/CarPackData.h"

namespace DragRacing::UI {

// One border of the avatar window's list.
struct UserAvatarBorderOption {
    std::int32_t BorderId = 0;
    std::shared_ptr<Engine::Sprite> Sprite;
    std::shared_ptr<Cars::CarPackData> RequiredPack;
    bool IsLocked = false;

    bool operator==(const UserAvatarBorderOption&) const = default;
};

} // namespace DragRacing::UI
