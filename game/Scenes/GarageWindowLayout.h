#pragma once

#include "engine/core/GameObject.h"

namespace DragRacing::UI {
class CustomizePresenter;
class GaragePresenter;
class UpgradesPresenter;
} // namespace DragRacing::UI

namespace DragRacing::Scenes {

// The garage window, closed under the window pool: the car list with its sort button, the
// selected car with its parameters and design slots, and the buttons to its upgrades and
// customisation.
UI::GaragePresenter* BuildGarageWindow(Engine::GameObject& windowPool);

} // namespace DragRacing::Scenes
