/*
 * Names the marker a badge shows; with None the presenter hides the badge.
 */
#pragma once

#include <cstdint>

namespace Korrin::UI {

enum class BadgeState : std::int32_t { None = 0, Count = 1, ExcalationMark = 2, New = 3, Upgrade = 4, Create = 5 };

} // namespace Korrin::UI
