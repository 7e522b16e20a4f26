/*
 * Chooses which window sprites of a group are enabled. Switching on rolls a set of indices and
 * applies it to the renderers; switching off empties the set and applies it the same way. The
 * indices are positions in _windowRenderers, so changing that list changes what an existing set
 * means until the next roll.
 */
#include "game/Torvik/RandomWindowLightsGroup.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace DragRacing {

void RandomWindowLightsGroup::OnEnable()
{
    SwitchableLightBase::OnEnable();
    if (_autoCollectFromChildren) CollectWindows();
}

void RandomWindowLightsGroup::CollectWindows()
{
    _windowRenderers.clear();
    // The group's own object first, then its children, in hierarchy order.
    for (auto* each : GetGameObject()->GetComponentsInChildren<Engine::SpriteRenderer>(_includeInactiveChildren))
        _windowRenderers.emplace_back(each);
}

std::int32_t RandomWindowLightsGroup::EffectiveSeed() const
{
    if (_seed != 0) return _seed;
    const Engine::Vector3 p = Transform().Position();
    // Two's-complement wrapping, done in unsigned arithmetic so it is defined.
    std::uint32_t h = 17;
    // Coordinates count in tenths, so tiny differences in placement do not change the seed.
    // Position (1, 0, 0) goes 17, 537, 16647, 516057.
    for (float v : {p.x, p.y, p.z}) h = h * 31u + static_cast<std::uint32_t>(Engine::Mathf::RoundToInt(v * 10));
    return static_cast<std::int32_t>(h);
}

void RandomWindowLightsGroup::RollPattern()
{
    _litIndices.clear();
    const int n = static_cast<int>(_windowRenderers.size());
    if (n < 1) return;
    // The share comes from the shared generator even in deterministic mode, so the number of lit
    // windows can vary while the seed fixes the order they are picked in. For 20 windows, 45%
    // gives 9.
    const float percent = Engine::Runtime::Current().SharedRandom().Range(_minLitPercent, _maxLitPercent);
    const int count = Engine::Mathf::Clamp(Engine::Mathf::RoundToInt(percent / 100 * n), 0, n);
    const std::int32_t seed = _deterministic
                                  ? EffectiveSeed()
                                  : static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                                  std::chrono::steady_clock::now().time_since_epoch())
                                                                  .count());
    // The set ignores repeated picks, so the loop draws until it has count different windows;
    // clamping count to n keeps that reachable.
    Engine::Random random(seed);
    while (static_cast<int>(_litIndices.size()) < count) _litIndices.insert(random.Range(0, n));
}

void RandomWindowLightsGroup::ShowPattern()
{
    for (size_t i = 0; i < _windowRenderers.size(); ++i)
        if (auto* window = _windowRenderers[i].Get()) window->SetEnabled(_litIndices.count(static_cast<int>(i)) > 0);
}

void RandomWindowLightsGroup::RerollPattern()
{
    RollPattern();
    ShowPattern();
}

void RandomWindowLightsGroup::SetOn(bool on)
{
    // OnEnable registers the light before it collects, so a call can arrive while the list is
    // still empty.
    if (_autoCollectFromChildren && _windowRenderers.empty()) CollectWindows();
    if (_windowRenderers.empty()) return;
    if (on) {
        // Switching off emptied the set, so the next switch-on rolls whatever the flag says.
        // Without the flag, a repeated switch-on keeps the windows already lit.
        if (_rerollOnNightStart || _litIndices.empty()) RollPattern();
    } else {
        _litIndices.clear();
    }
    ShowPattern();
}

} // namespace DragRacing
