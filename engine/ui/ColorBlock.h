#pragma once

#include "engine/core/Color.h"

namespace Engine {

// The tint of a selectable's target graphic in each state, faded over FadeDuration seconds
// (real time).
struct ColorBlock {
    Color NormalColor{1, 1, 1, 1};
    Color HighlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color PressedColor{0.78f, 0.78f, 0.78f, 1};
    Color SelectedColor{0.96f, 0.96f, 0.96f, 1};
    Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float ColorMultiplier = 1;
    float FadeDuration = 0.1f;

    bool operator==(const ColorBlock&) const = default;
};

} // namespace Engine
