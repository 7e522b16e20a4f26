#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Torvik/SwitchableLightBase.h"

namespace DragRacing {

// A building's windows: at night a random share of them is lit, the same windows first every
// time for a group at the same place.
class RandomWindowLightsGroup final : public SwitchableLightBase {
public:
    void SetOn(bool on) override;
    void RerollPattern();
    void CollectWindows();
    // The seed of the lit pattern: _seed, or a hash of the group's position when it is 0.
    std::int32_t EffectiveSeed() const;
    const std::set<int>& LitIndices() const { return _litIndices; }

    // Set by the scene builder.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _windowRenderers;
    bool _autoCollectFromChildren = true;
    bool _includeInactiveChildren = true;
    float _minLitPercent = 30;
    float _maxLitPercent = 70;
    bool _deterministic = true;
    std::int32_t _seed = 0;
    bool _rerollOnNightStart = true;

protected:
    void OnEnable() override;

private:
    void RollPattern();
    void ShowPattern();

    std::set<int> _litIndices;
};

} // namespace DragRacing
