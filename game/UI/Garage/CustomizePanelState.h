/*
 * Numbers the panels between which the customisation window switches, one at a time.
 */
#pragma once

#include <cstdint>

namespace DragRacing::UI {

enum class CustomizePanelState : std::int32_t { Layers = 0, Parts = 1, Colors = 2, Decals = 3, Suspensions = 4, Neons = 5 };

} // namespace DragRacing::UI
