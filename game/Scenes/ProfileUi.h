#pragma once

#include "engine/core/GameObject.h"
#include "game/UI/UserAvatarCatalogs.h"

namespace Korrin::RPG {
class RPGGameDatabase;
}

namespace DragRacing::UI {
class UserAvatarPresenter;
}

namespace DragRacing::Scenes {

// The profile screens on a scene's canvas: with badge, the local player's badge (which opens
// the player's own profile); and, closed under the window pool, the profile, nickname, avatar, share
// and message windows. The avatar catalogues are read here; pack tags resolve through tags.
void BuildProfileUi(Engine::GameObject& canvas, Engine::GameObject& windowPool, const Korrin::RPG::RPGGameDatabase* tags,
                    bool badge = true);

// The avatar catalogues of the content; empty (every avatar shows the default face and border)
// when the file can't be read, which is logged.
UI::UserAvatarCatalogs ReadAvatarCatalogs(const Korrin::RPG::RPGGameDatabase* tags);
// An avatar widget of the given size: the border under the animated face.
UI::UserAvatarPresenter* AvatarWidget(Engine::GameObject* parent, float x, float y, float size, const UI::UserAvatarCatalogs& catalogs);

} // namespace DragRacing::Scenes
