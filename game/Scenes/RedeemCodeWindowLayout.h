#pragma once

#include "engine/core/GameObject.h"

namespace DragRacing::Scenes {

// The redeem-code window, closed, under the window pool: a panel with its title, the code field,
// the message line under it and the confirm and close buttons.
Engine::GameObject* BuildRedeemCodeWindow(Engine::GameObject& windowPool);

} // namespace DragRacing::Scenes
