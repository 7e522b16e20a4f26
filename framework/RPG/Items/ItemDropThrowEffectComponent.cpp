/*
 * Moves a dropped item along a curve, one step per frame, and reports when it lands.
 * PlayDropEffect starts the routine, which computes each point from the elapsed time and sets it
 * through Place.
 */
#include "framework/RPG/Items/ItemDropThrowEffectComponent.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Korrin::RPG::Items {

Engine::Vector3 ItemDropThrowEffectComponent::DeCasteljausAlgorithm(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 p3, float t)
{
    using V = Engine::Vector3;
    // Blends four points into three, then two, then one. For control heights 0, 1, 1, 0 at t = 0.5
    // this gives 0.5, 1, 0.5, then 0.75, 0.75, then 0.75, so a level throw peaks at three quarters
    // of _heightRatio.
    const V a = V::LerpUnclamped(p0, p1, t), b = V::LerpUnclamped(p1, p2, t), c = V::LerpUnclamped(p2, p3, t);
    const V d = V::LerpUnclamped(a, b, t), e = V::LerpUnclamped(b, c, t);
    return V::LerpUnclamped(d, e, t);
}

void ItemDropThrowEffectComponent::Place(Engine::Vector3 position)
{
    if (auto* transform = _transformComponent.Get()) transform->SetPosition(position);
    else Transform().SetPosition(position);
}

void ItemDropThrowEffectComponent::PlayDropEffect(Engine::Vector3 from, Engine::Vector3 to, std::function<void()> completed)
{
    // Also keeps IE_Throw from dividing by a zero duration; the callback then runs before this
    // method returns.
    if (_duration <= 0) {
        Place(to);
        if (completed) completed();
        return;
    }
    // Ends an earlier throw, so that two routines never move the same object.
    StopRoutine(_routine);
    _routine = StartRoutine(IE_Throw(from, to, std::move(completed)));
}

Engine::Routine ItemDropThrowEffectComponent::IE_Throw(Engine::Vector3 from, Engine::Vector3 to, std::function<void()> completed)
{
    const Engine::Vector3 up = Engine::Vector3::Up() * _heightRatio;
    const Engine::Vector3 p1 = from + up, p2 = to + up;
    // Real time: on the scaled clock a game speed of 0 would leave the item in the air, never
    // collectable.
    const double start = Engine::Time::UnscaledTime();
    for (;;) {
        // The clamp makes the last step land exactly on the target: 0.6 seconds into a 0.5 second
        // throw gives 1, not 1.2.
        const float t = std::clamp(static_cast<float>((Engine::Time::UnscaledTime() - start) / _duration), 0.0f, 1.0f);
        Place(DeCasteljausAlgorithm(from, p1, p2, to, t));
        if (t >= 1.0f) break;
        co_await Engine::NextFrame{};
    }
    if (completed) completed();
}

} // namespace Korrin::RPG::Items
