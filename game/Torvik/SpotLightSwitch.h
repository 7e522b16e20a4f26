#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Light2D.h"
#include "game/Torvik/SwitchableLightBase.h"

namespace DragRacing {

// A lamp that shines at night.
class SpotLightSwitch final : public SwitchableLightBase {
public:
    void SetOn(bool on) override
    {
        Engine::Light2D* light = _light ? _light.Get() : GetGameObject()->GetComponent<Engine::Light2D>();
        if (light) light->SetEnabled(on);
    }

    Engine::Ref<Engine::Light2D> _light; // its own by default
};

} // namespace DragRacing
