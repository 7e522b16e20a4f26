/*
 * Holds the data behind one face row, including its lock state.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/Cars/CarPackData.h"
#include "game/UI/UserAvatarAnimationDefinitionAsset.h"

namespace DragRacing::UI {

// One face of the avatar window's list.
struct UserAvatarFaceOption {
    std::int32_t FaceId = 0;
    std::shared_ptr<UserAvatarAnimationDefinitionAsset> Definition;
    std::shared_ptr<Cars::CarPackData> RequiredPack;
    bool IsLocked = false;

    // The shared pointers compare by identity, so equal content in separate objects counts as
    // different.
    bool operator==(const UserAvatarFaceOption&) const = default;
};

} // namespace DragRacing::UI
