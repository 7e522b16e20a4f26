/*
 * Pairs a border's picture with the pack it requires.
 */
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "game/Cars/CarPackData.h"

namespace DragRacing::UI {

struct UserAvatarBorderDefinition {
    // Null when the content names no sprite.
    std::shared_ptr<Engine::Sprite> BorderSprite;
    std::shared_ptr<Cars::CarPackData> RequiredPack; // none: free
};

} // namespace DragRacing::UI
