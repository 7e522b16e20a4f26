#pragma once

#include "engine/core/GameObject.h"

namespace DragRacing::Scenes {

// The platform steps of the first scene: tracking authorisation, the social SDK, the consent
// step and then the advertisement front end, whose objects outlive the scene.
void AddAdvertisementStartUp(Engine::GameObject& startUp);

} // namespace DragRacing::Scenes
