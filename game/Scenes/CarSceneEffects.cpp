/*
 * Adds the visual effects of a race car to its picture in two stages. Add creates the suspension,
 * neon and ghost components at once and links them to the simulation or to the car's parts. The
 * rest waits in a callback on the picture, because ride height and part sprites depend on the
 * finished build. That callback refreshes the ride height and the ghost's sprite, but creates the
 * afterimage trail only if there is none yet.
 */
#include "game/Scenes/CarSceneEffects.h"

#include "engine/core/GameObject.h"
#include "game/Cars/CarVisualizer.h"
#include "game/Cars/NeonUnderglowFlicker.h"
#include "game/Cars/NitroGhostStretch.h"
#include "game/Cars/NitroGhostTrail.h"
#include "game/Cars/SimpleBodySuspension2D.h"

namespace DragRacing::Scenes {

namespace {

// The body's ride height over the wheels' middle as the build placed it (world units).
float BuiltRideHeight(const Cars::CarVisualizer& vis)
{
    // With wheels at heights 0.4 and 0.6 and the body at 1.2, the middle is 0.5 and the ride
    // height 0.7.
    const float wheels = (vis.FrontWheels.Get()->Transform().Position().y + vis.RearWheels.Get()->Transform().Position().y) / 2;
    return vis._suspension->Position().y - wheels;
}

} // namespace

void CarSceneEffects::Add(Cars::CarPawnPicture& picture, CarSimulation& simulation, int sortingLayer)
{
    Cars::CarVisualizer* vis = picture.visualizer.Get();
    // Without the visualizer, its suspension or either wheel no effect is added, not even the
    // build callback.
    if (!vis || !vis->_suspension || !vis->FrontWheels.Get() || !vis->RearWheels.Get()) return;
    const Engine::Ref<Engine::Component> sim(&simulation);
    for (Cars::CarWheel* wheel : {vis->FrontWheels.Get(), vis->RearWheels.Get()}) wheel->CarSimulation = sim;

    auto* body = picture.GetGameObject()->AddComponent<SimpleBodySuspension2D>();
    body->SetActor(simulation.Actor());
    body->wheelFront = &vis->FrontWheels.Get()->Transform();
    body->wheelRear = &vis->RearWheels.Get()->Transform();
    body->body = vis->_suspension;
    simulation.BodySuspension = Engine::Ref<SimpleBodySuspension2D>(body);

    if (auto* light = vis->_neonLight.Get()) {
        auto* neon = light->GetGameObject()->AddComponent<NeonUnderglowFlicker>();
        neon->target = vis->_neonLight;
        neon->glow = vis->_neon;
    }

    // The stretched ghost: a pale copy of the body behind the car.
    auto* ghostObject = Engine::GameObject::Create("NitroGhost", &vis->_suspension->Owner());
    ghostObject->Layer = vis->GetGameObject()->Layer;
    // The ghost is a child of the suspension's object, so it moves with the body, held 0.35 units
    // towards negative x.
    ghostObject->Transform().SetLocalPosition({-0.35f, 0, 0});
    auto* ghostSprite = ghostObject->AddComponent<Engine::SpriteRenderer>();
    ghostSprite->Color = Engine::Color(0.55f, 0.85f, 1, 1);
    ghostSprite->SortingLayer = sortingLayer;
    ghostSprite->SortingOrder = -50;
    auto* stretch = ghostObject->AddComponent<NitroGhostStretch>();
    stretch->carSimulation = sim;
    stretch->ghostSprite = Engine::Ref<Engine::SpriteRenderer>(ghostSprite);

    Engine::Ref<SimpleBodySuspension2D> bodyRef(body);
    Engine::Ref<Engine::SpriteRenderer> ghostRef(ghostSprite);
    Engine::Ref<Engine::GameObject> root(vis->GetGameObject());
    // The callback can run long after Add has returned, so it holds Refs and tests the body, ghost
    // and root before using them.
    picture.onBuilt = [bodyRef, ghostRef, root, sim](Cars::CarVisualizer& built) {
        if (auto* b = bodyRef.Get()) b->rideHeight = BuiltRideHeight(built);
        // The body's colour sprite, for the ghost's silhouette.
        std::vector<Engine::Ref<Engine::SpriteRenderer>> sources;
        if (const auto* parts = built.PartSpriteRenderers(Cars::CarDesignLayers::body))
            for (const auto& part : *parts) {
                sources.push_back(part);
                auto* renderer = part.Get();
                // Only a sprite whose name ends in _c is taken for the ghost; if several match,
                // the last one stays.
                if (auto* g = ghostRef.Get(); g && renderer && renderer->Sprite && renderer->Sprite->Name.ends_with("_c")) g->Sprite = renderer->Sprite;
            }
        for (Cars::CarWheel* wheel : {built.FrontWheels.Get(), built.RearWheels.Get()})
            if (wheel) sources.insert(sources.end(), {wheel->Tires, wheel->Rims});
        auto* object = root.Get();
        // On later builds the sources collected above are dropped and the first trail stays as it
        // is.
        if (!object || object->Find("NitroTrail")) return;
        // The afterimages: made once, from the first build's sprites (each spawn copies what they show).
        auto* trailObject = Engine::GameObject::Create("NitroTrail", object);
        trailObject->Layer = object->Layer;
        auto* trail = trailObject->AddComponent<NitroGhostTrail>();
        trail->carSimulation = sim;
        trail->sourceSprites = std::move(sources);
    };
}

} // namespace DragRacing::Scenes
