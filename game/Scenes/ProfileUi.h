#pragma once

#include "engine/core/GameObject.h"

namespace Korrin::RPG {
class RPGGameDatabase;
}

namespace DragRacing::Scenes {

// The profile screens on a scene's canvas: with badge, the local player's badge (which opens
// the player's own profile); and, closed under the window pool, the profile, nickname, avatar, share
// and message windows. The avatar catalogues are read here; pack tags resolve through tags.
void BuildProfileUi(Engine::GameObject& canvas, Engine::GameObject& windowPool, const Korrin::RPG::RPGGameDatabase* tags,
                    bool badge = true);

} // namespace DragRacing::Scenes
