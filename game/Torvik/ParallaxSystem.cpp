/*
 * Measures how far the followed object's x has moved since start and passes that distance to the
 * enabled layers. The base x and the layers' start positions are captured in the same call, so a
 * distance of 0 matches the scenery as it was laid out.
 */
#include "game/Torvik/ParallaxSystem.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/Torvik/ParallaxLayer.h"

namespace DragRacing {

void ParallaxSystem::OnWake()
{
    if (!target)
        if (auto* camera = Engine::Camera::Main()) target = camera->GetGameObject();
}

void ParallaxSystem::OnStart()
{
    // A second try, for a main camera that was not there yet at wake.
    if (!target) OnWake();
    Engine::GameObject* followed = target.Get();
    _baseCamX = followed ? followed->Transform().Position().x : 0;
    for (ParallaxLayer* layer : Engine::Runtime::Current().FindObjectsOfType<ParallaxLayer>(true)) layer->CaptureStart();
}

void ParallaxSystem::OnLateUpdate()
{
    Engine::GameObject* followed = target.Get();
    if (!followed) return;
    const float d = followed->Transform().Position().x - _baseCamX;
    // The total distance is passed, not the change since the last frame, so a layer enabled late
    // still lands in the right place.
    for (ParallaxLayer* layer : ParallaxLayer::All())
        if (layer && layer->IsActiveAndEnabled()) layer->Apply(d);
}

} // namespace DragRacing
