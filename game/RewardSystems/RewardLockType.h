#pragma once

#include <cstdint>

namespace DragRacing::RewardSystems {

// What a bonus slot asks before it can be claimed: nothing, a rewarded ad, or a track whose
// locks are waived (Sealed stays locked elsewhere).
enum class RewardLockType : std::int32_t { None = 0, Ads = 1, Sealed = 2 };

} // namespace DragRacing::RewardSystems
