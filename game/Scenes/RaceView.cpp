/*
 * Sets its own x to the mean of both targets (4 and 10 give 7), keeping y and z.
 */
#include "game/Scenes/RaceView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace DragRacing::Scenes {

void RaceCameraFollow::OnLateUpdate()
{
    if (!First || !Second) return;
    Engine::Vector3 at = Transform().Position();
    at.x = (First->Position().x + Second->Position().x) / 2;
    Transform().SetPosition(at);
}

} // namespace DragRacing::Scenes
