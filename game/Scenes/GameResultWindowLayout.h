#pragma once

#include "engine/core/GameObject.h"

namespace DragRacing::Scenes {

// The race's two result windows in its window pool: both cars' results, the rewards, the next
// race and the way back to the menu; the offline one with the sponsor payout panel and the
// upgrades button, the online one with the leaderboard.
Engine::GameObject* BuildGameResultWindow(Engine::GameObject& windowPool);
Engine::GameObject* BuildOnlineGameResultWindow(Engine::GameObject& windowPool);

} // namespace DragRacing::Scenes
