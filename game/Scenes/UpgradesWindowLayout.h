#pragma once

#include "engine/core/GameObject.h"

namespace DragRacing::UI {
class UpgradesPresenter;
}

namespace DragRacing::Scenes {

// The upgrades window, closed under the window pool: the seven sections on the left, the chosen
// section's next step with its price buttons on the right, the parameters and the power-index
// gain below.
UI::UpgradesPresenter* BuildUpgradesWindow(Engine::GameObject& windowPool);

} // namespace DragRacing::Scenes
