/*
 * A hit puts the flash material on the renderer and starts a routine that puts the remembered
 * material back after the wait. The original is captured only once, so a hit during a flash cannot
 * record the flash material as the original.
 */
#include "framework/RPG/Hurts/HurtFlashFeedback.h"

namespace Korrin::RPG::Hurts {

void HurtFlashFeedback::Create()
{
    // Fixed here: changing _duration later has no effect on the wait.
    _wait = _duration;
    if (auto* renderer = _renderer.Get()) {
        _originalMaterial = renderer->SharedMaterial;
        _remembered = true;
    }
}

void HurtFlashFeedback::ShowHurt(float /*value*/, bool /*critical*/, const RPGTagEntity* /*type*/)
{
    auto* renderer = _renderer.Get();
    if (!renderer) return;
    // A renderer wired after creation is remembered on its first hit, before any flash.
    if (!_remembered) {
        _originalMaterial = renderer->SharedMaterial;
        _remembered = true;
    }
    renderer->SharedMaterial = _flashEffectMaterial;
    // Without this, the earlier hit's routine would end the new flash early.
    StopRoutine(_hide);
    _hide = StartRoutine(IE_Hide());
}

void HurtFlashFeedback::Deinitialize()
{
    StopRoutine(_hide);
    Restore();
}

Engine::Routine HurtFlashFeedback::IE_Hide()
{
    co_await Engine::WaitForSeconds{_wait};
    Restore();
}

void HurtFlashFeedback::Restore()
{
    if (auto* renderer = _renderer.Get()) renderer->SharedMaterial = _originalMaterial;
}

} // namespace Korrin::RPG::Hurts
