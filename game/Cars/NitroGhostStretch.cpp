/*
 * Shows, tints and stretches one ghost sprite according to the car's nitro state. OnStart keeps
 * the sprite's scene colour and hides it; Step then picks a target stretch and colour for each
 * frame and moves the sprite towards them. While nitro burns the target follows the intensity
 * directly, and afterwards it eases back to 1 as the alpha fades.
 */
#include "game/Cars/NitroGhostStretch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "game/Cars/NitroIntensity.h"
#include "game/Simulation/ICarStateSource.h"

namespace DragRacing {

namespace {
Engine::Color Towards(Engine::Color from, Engine::Color to, float t)
{
    using Engine::Mathf;
    return {Mathf::Lerp(from.r, to.r, t), Mathf::Lerp(from.g, to.g, t), Mathf::Lerp(from.b, to.b, t), Mathf::Lerp(from.a, to.a, t)};
}
} // namespace

void NitroGhostStretch::OnStart()
{
    _started = true;
    if (auto* sprite = ghostSprite.Get()) {
        baseColor = sprite->Color;
        sprite->SetEnabled(false);
    }
}

void NitroGhostStretch::OnUpdate() { Step(static_cast<float>(Engine::Time::DeltaTime())); }

void NitroGhostStretch::Step(float dt)
{
    // Step is public and may run before the component has started; the scene colour must be stored
    // before the first tint overwrites it.
    if (!_started) OnStart();
    auto* sprite = ghostSprite.Get();
    const auto* source = dynamic_cast<const Simulation::ICarStateSource*>(carSimulation.Get());
    const Simulation::CarState* state = source ? source->State() : nullptr;
    if (!sprite || !state) return;
    const float k = NitroIntensity::Of(state->Vel, state->Accel, speedRange, accelRange, speedWeight, accelWeight);
    // The share of the remaining way covered in this frame: at speed 8 and 60 frames a second
    // about 0.13. Any frame longer than 0.125 s is held at 1.
    const float fraction = Engine::Mathf::Clamp01(dt * smoothSpeed);
    Engine::Transform& transform = sprite->Transform();
    if (state->NitroActive) {
        targetStretch = maxStretchX * k;
        sprite->SetEnabled(true);
        // The alpha goal starts at 0.1, so even a weak burn shows a ghost: intensity 0.5 aims for
        // 0.55 and a stretch of 1.25 at the default maximum.
        sprite->Color = Towards(sprite->Color, {baseColor.r, baseColor.g, baseColor.b, 0.1f + 0.9f * k}, fraction);
    } else {
        targetStretch = Engine::Mathf::Lerp(targetStretch, 1, fraction);
        sprite->Color = Towards(sprite->Color, {baseColor.r, baseColor.g, baseColor.b, 0}, fraction);
        // Easing by a fraction only approaches 0, so a threshold decides when the sprite is
        // switched off.
        if (sprite->Color.a < 0.02f) sprite->SetEnabled(false);
    }
    Engine::Vector3 scale = transform.LocalScale();
    // Moves at a constant rate, unlike the eased colour: at speed 8, going from 1 to 2.5 takes
    // about 0.19 s. Height and depth keep their scale.
    scale.x = Engine::Mathf::MoveTowards(scale.x, targetStretch, smoothSpeed * dt);
    transform.SetLocalScale(scale);
}

} // namespace DragRacing
