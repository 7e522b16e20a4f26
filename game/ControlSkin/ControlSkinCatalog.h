#pragma once

#include <vector>

#include "game/ControlSkin/ControlSkinDefinition.h"

namespace DragRacing::ControlSkin {

// Every control skin; a skin's id is its index here, 0 the default. Header-only content, so
// the cars shop can read it without linking the race screens.
struct ControlSkinCatalog {
    std::vector<ControlSkinDefinition> Skins;
};

} // namespace DragRacing::ControlSkin
