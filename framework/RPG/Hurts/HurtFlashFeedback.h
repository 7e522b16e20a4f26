#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/RPG/Hurts/BaseHurtEffectController.h"

namespace Korrin::RPG::Hurts {

// Swaps the renderer to a flash material for a moment on every hit; a hit during a flash
// restarts the moment.
class HurtFlashFeedback : public BaseHurtEffectController {
public:
    void Deinitialize() override;
    void ShowHurt(float value, bool critical, const RPGTagEntity* type) override;

    // Set by the scene builder.
    float _duration = 0.15f;
    std::shared_ptr<const Engine::Material> _flashEffectMaterial;
    Engine::Ref<Engine::SpriteRenderer> _renderer;

protected:
    void Create() override;

private:
    Engine::Routine IE_Hide();
    void Restore();

    float _wait = 0; // the prepared wait, in scaled game seconds
    Engine::RoutineHandle _hide;
    std::shared_ptr<const Engine::Material> _originalMaterial;
    bool _remembered = false;
};

} // namespace Korrin::RPG::Hurts
