#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace Engine {

// Draws nothing itself: where its sprite is opaque (alpha above AlphaCutoff), the masked
// renderers of the same sorting group show (VisibleInsideMask) or hide (VisibleOutsideMask).
class SpriteMask final : public Component {
public:
    std::shared_ptr<Engine::Sprite> Sprite;
    float AlphaCutoff = 0.2f;

protected:
    Component* CloneTo(GameObject& clone) const override;
};

} // namespace Engine
