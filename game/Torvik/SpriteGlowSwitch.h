#pragma once

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Torvik/SwitchableLightBase.h"

namespace DragRacing {

// A glowing sprite (a lit sign, a lamp's halo) shown only at night.
class SpriteGlowSwitch final : public SwitchableLightBase {
public:
    void SetOn(bool on) override
    {
        if (auto* renderer = _renderer.Get()) renderer->SetEnabled(on);
    }

    Engine::Ref<Engine::SpriteRenderer> _renderer;
};

} // namespace DragRacing
