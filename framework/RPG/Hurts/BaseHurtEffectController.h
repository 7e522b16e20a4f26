#pragma once

#include "engine/core/Component.h"
#include "framework/RPG/RPGTagEntity.h"

namespace Korrin::RPG::Hurts {

// One visual answer to a hit (a flash, a shake, a number); every step is empty here.
class BaseHurtEffectController : public Engine::Component {
public:
    virtual void Initialize() {}
    virtual void Deinitialize() {}
    virtual void ShowHurt(float /*value*/, bool /*critical*/, const RPGTagEntity* /*type*/) {}

protected:
    void OnWake() override { Create(); }
    // The creation step.
    virtual void Create() {}
};

} // namespace Korrin::RPG::Hurts
