#pragma once

#include <cstdint>

namespace DragRacing::Cars {

// Also the order of every per-category list, record and block.
enum class UpgradeCategory : std::int32_t { Engine = 0, Transmission = 1, Clutch = 2, Intake = 3, Suspension = 4, Tires = 5, Nitro = 6 };

inline constexpr int UpgradeCategoryCount = 7;

} // namespace DragRacing::Cars
