#pragma once

#include "engine/core/Ref.h"

namespace Engine {

class Selectable;

// How arrow keys leave a selectable: not at all, to the nearest selectable that way
// (automatic, or only along one axis), or to the neighbours set here (explicit).
struct Navigation {
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

    Mode NavigationMode = Mode::Automatic;
    Ref<Selectable> SelectOnUp;
    Ref<Selectable> SelectOnDown;
    Ref<Selectable> SelectOnLeft;
    Ref<Selectable> SelectOnRight;

    bool operator==(const Navigation&) const = default;
};

} // namespace Engine
