#pragma once

#include "engine/core/GameObject.h"

namespace DragRacing::UI::Claim {
class ClaimRewardsPresenter;
}

namespace DragRacing::Scenes {

// The two claim windows (a pack, a list of items), each a panel with what is granted and a
// confirm button, placed in the window manager's pool. Neither closes on the back action nor
// shows the close layer: what they grant may already be paid for.
void BuildClaimWindows(Engine::GameObject& pool);
// The list-of-items window alone, for a scene that grants nothing else.
UI::Claim::ClaimRewardsPresenter* BuildClaimRewardsWindow(Engine::GameObject& pool);

} // namespace DragRacing::Scenes
