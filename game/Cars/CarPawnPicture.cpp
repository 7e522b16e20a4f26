/*
 * Keeps a pawn's visualizer in step with the car the pawn holds. Create wires the parts together,
 * OnUpdate waits for a car it has not shown yet and chooses the design, and Refresh starts the
 * build and passes on the onBuilt hook. Only a change of the car pointer triggers a new build, so
 * edits to the same car's design are not picked up here.
 */
#include "game/Cars/CarPawnPicture.h"

#include "engine/core/GameObject.h"
#include "game/Cars/CarEntity.h"
#include "game/Cars/CarPackData.h"
#include "game/Cars/CarVisualizerRig.h"

namespace DragRacing::Cars {

CarPawnPicture* CarPawnPicture::Create(Actors::CarPawn& pawn, const CarArt& art, std::shared_ptr<CarEntity> fallback, int sortingLayer,
                                       float scale)
{
    auto* visualizer = CarVisualizerRig::Create(pawn.GetGameObject(), "Visual", art, sortingLayer, pawn.GetGameObject()->Layer);
    visualizer->Transform().SetLocalScale({scale, scale, 1});
    auto* picture = pawn.GetGameObject()->AddComponent<CarPawnPicture>();
    picture->pawn = Engine::Ref<Actors::CarPawn>(&pawn);
    picture->visualizer = Engine::Ref<CarVisualizer>(visualizer);
    picture->fallback = std::move(fallback);
    return picture;
}

void CarPawnPicture::OnUpdate()
{
    auto* car = pawn.Get();
    auto* vis = visualizer.Get();
    // _shown tells "nothing shown yet" from "shown without a car", as _car is null in both;
    // without it a pawn with no car would never get the fallback.
    if (!car || !vis || (_shown && car->CarData == _car)) return;
    _shown = true;
    _car = car->CarData;
    if (_car && _car->CarEntity) {
        vis->designData = _car->CarEntity->CarDesignData;
        vis->currentDesign = _car->GetCurrendDesign();
        // A car without design slots looks as its pack sells it.
        const auto& pack = _car->CarEntity->CarPack;
        if (!vis->currentDesign && pack && pack->CarDesign) {
            vis->currentDesign = std::make_shared<CarDesign>(*pack->CarDesign);
            // Copying a CarDesign copies only the pointer to its parts, so the map is cloned too;
            // otherwise a change to this picture's parts would alter the pack's own design.
            vis->currentDesign->Parts = std::make_shared<CarPartDictionary>(*pack->CarDesign->Parts);
        }
        // Nothing chosen at all: a random look rather than an empty car.
        if (!vis->currentDesign || vis->currentDesign->Parts->empty()) {
            // A new design object is used so that the random look does not go into the car's own
            // empty design.
            vis->currentDesign = std::make_shared<CarDesign>();
            vis->GenerateRandomDesign();
            Refresh(*vis);
            return;
        }
        vis->SuspensionHeight = vis->currentDesign->SuspensionHeight;
        Refresh(*vis);
    } else if (fallback) {
        vis->designData = fallback->CarDesignData;
        vis->currentDesign = std::make_shared<CarDesign>();
        vis->GenerateRandomDesign();
        Refresh(*vis);
    }
}

void CarPawnPicture::Refresh(CarVisualizer& vis)
{
    if (!onBuilt) {
        vis.Refresh();
        return;
    }
    // The callback holds its own copy of the hook and a reference checked when it runs, so it does
    // not depend on this picture still existing.
    Engine::Ref<CarVisualizer> built(&vis);
    auto hook = onBuilt;
    vis.Refresh([built, hook] {
        if (auto* v = built.Get()) hook(*v);
    });
}

} // namespace DragRacing::Cars
