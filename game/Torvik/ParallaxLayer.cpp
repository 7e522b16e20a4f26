/*
 * Keeps a list of enabled layers and places each one relative to its captured start position.
 * CaptureStart has to run before Apply, or the layer is placed around the origin. Each placement
 * is computed from the start and not from the last frame, so rounding errors do not build up.
 */
#include "game/Torvik/ParallaxLayer.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace DragRacing {

namespace {
struct Layers {
    Layers() { all.reserve(64); }
    std::vector<ParallaxLayer*> all;
};
} // namespace

std::vector<ParallaxLayer*>& ParallaxLayer::All() { return Engine::Runtime::Current().Global<Layers>().all; }

void ParallaxLayer::OnEnable()
{
    auto& all = All();
    // The search keeps a layer from being listed, and so moved, twice.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void ParallaxLayer::OnDisable()
{
    auto& all = All();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void ParallaxLayer::CaptureStart() { _startPos = Transform().Position(); }

void ParallaxLayer::Apply(float camDeltaX)
{
    const Engine::Vector3 current = Transform().Position();
    // With ratio 0.5 and a camera 10 units along, the layer moves 5. An unlocked axis keeps its
    // current value, and an unlocked y also ignores manualOffset.y.
    Transform().SetPosition({_startPos.x + manualOffset.x + (1 - ratio) * camDeltaX,
                             lockY ? _startPos.y + manualOffset.y : current.y, lockZ ? _startPos.z : current.z});
}

} // namespace DragRacing
