#pragma once

#include <cstdint>

namespace DragRacing::RewardSystems {

// A tier's own span and the points gained inside it.
struct RewardSystemTierProgression {
    std::int32_t TierNumber = 0;
    std::int32_t RequiredPoints = 0; // the tier's span
    std::int32_t CurrentPoints = 0;  // within 0 and the span

    float Progress() const
    {
        return RequiredPoints > 0 ? static_cast<float>(CurrentPoints) / static_cast<float>(RequiredPoints) : 1.0f;
    }
};

} // namespace DragRacing::RewardSystems
