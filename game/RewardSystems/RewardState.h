#pragma once

#include <cstdint>

namespace DragRacing::RewardSystems {

// One reward slot: Locked, Unlocked (claimable) or Claimed.
enum class RewardState : std::int32_t { Locked = 0, Unlocked = 1, Claimed = 2 };

} // namespace DragRacing::RewardSystems
