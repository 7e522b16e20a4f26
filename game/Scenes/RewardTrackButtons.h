#pragma once

#include "engine/core/GameObject.h"

namespace DragRacing::Scenes {

// The hub's trophy road, daily login and season buttons open their windows; the daily login
// button carries the claim-or-countdown widget.
void HookRewardTrackButtons(Engine::GameObject& hub);

} // namespace DragRacing::Scenes
