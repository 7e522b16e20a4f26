#pragma once

namespace DragRacing {

// One entry of the customisation screen's ride heights.
class SuspensionHeight {
public:
    static constexpr float STEP = 0.25f;
    static constexpr float DEFAULT = 0.75f;

    float HeightRatio = DEFAULT;

    bool operator==(const SuspensionHeight&) const = default;
};

} // namespace DragRacing
