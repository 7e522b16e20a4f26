#pragma once

#include "engine/core/GameObject.h"

namespace DragRacing {
class ZorvaneDatabase;
}
namespace DragRacing::UI {
class CustomizePresenter;
}

namespace DragRacing::Scenes {

// The customisation window, closed under the window pool: the preview car, the layer buttons,
// one panel per pick list, the symmetry switch, the tint list and the pack panel. The database
// gives the shared parts and the palettes (none: empty lists).
UI::CustomizePresenter* BuildCustomizeWindow(Engine::GameObject& windowPool, const ZorvaneDatabase* cars);

} // namespace DragRacing::Scenes
