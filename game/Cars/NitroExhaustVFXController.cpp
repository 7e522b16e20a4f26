/*
 * Drives the emission multipliers of the collected particle systems from one strength value,
 * _current. Collect stores each system's original multipliers once, and OnUpdate moves _current
 * towards its target and writes the scaled originals back. The originals must be read before the
 * first write, or an already scaled value would become the base.
 */
#include "game/Cars/NitroExhaustVFXController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "game/Simulation/ICarStateSource.h"

namespace DragRacing {

void NitroExhaustVFXController::Collect()
{
    if (_collected) return;
    _collected = true;
    std::vector<Engine::GameObject*> roots;
    for (Engine::Transform* root : ParticleRoots)
        if (root) roots.push_back(&root->Owner());
    // Also the fallback when the list holds nothing but null entries.
    if (roots.empty()) roots.push_back(GetGameObject());
    for (Engine::GameObject* root : roots)
        for (Engine::ParticleSystem* ps : root->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
            Layer layer;
            layer.ps = ps;
            // A multiplier of 0 is driven as if it were 1.
            layer.originalTimeMult = ps->emission.rateOverTimeMultiplier != 0 ? ps->emission.rateOverTimeMultiplier : 1;
            layer.originalDistanceMult = ps->emission.rateOverDistanceMultiplier != 0 ? ps->emission.rateOverDistanceMultiplier : 1;
            // Remembers which rates the system uses at all, so OnUpdate leaves the multiplier of
            // an unused rate alone.
            layer.hasTime = ps->emission.rateOverTime != 0;
            layer.hasDistance = ps->emission.rateOverDistance != 0;
            ps->emission.enabled = true;
            _layers.push_back(layer);
        }
}

void NitroExhaustVFXController::OnStart() { Collect(); }

void NitroExhaustVFXController::OnEnable()
{
    // Has no effect before Collect has run, as the list is still empty; Collect enables the
    // emission itself.
    for (Layer& layer : _layers)
        if (auto* ps = layer.ps.Get()) ps->emission.enabled = true;
}

void NitroExhaustVFXController::OnUpdate()
{
    Collect();
    // The name before :: is looked up among namespaces and types only, so here it means the
    // namespace although a member is also called Simulation. A component that is no state source
    // gives null, and the flames then keep their last rates.
    const auto* source = dynamic_cast<const Simulation::ICarStateSource*>(Simulation.Get());
    const Simulation::CarState* state = source ? source->State() : nullptr;
    if (!state) return;
    const float dt = static_cast<float>(Engine::Time::DeltaTime());
    const float target = state->NitroActive ? MaxIntensity : 0.0f;
    // At the default speeds the flames reach full strength in 0.1 s and take 0.4 s to die down.
    // MoveTowards stops at the target, so a long frame does not overshoot.
    _current = Engine::Mathf::MoveTowards(_current, target, (target > _current ? RiseSpeed : FadeSpeed) * dt);
    const float v = _current * std::max(MultiplierBase, 0.0f);
    for (Layer& layer : _layers) {
        auto* ps = layer.ps.Get();
        if (!ps) continue;
        // Scales the stored original rather than the present value, which would compound from
        // frame to frame: an original of 3 at strength 0.5 gives 1.5.
        if (layer.hasTime) ps->emission.rateOverTimeMultiplier = v * layer.originalTimeMult;
        if (layer.hasDistance) ps->emission.rateOverDistanceMultiplier = v * layer.originalDistanceMult;
    }
}

} // namespace DragRacing
