#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "game/Cars/CarArt.h"
#include "game/Cars/CarDesignLayers.h"
#include "game/Cars/CarVisualizer.h"

namespace DragRacing::Cars {

// The object tree a car picture stands on, as the scenes lay it out: the visualizer with its
// static and suspension roots, the front lights, both wheels and the underglow. The race, the
// capture services and the tools build their cars with it, so every car is drawn the same way.
class CarVisualizerRig final {
public:
    // sortingLayer: the layer every part of this car sorts in; objectLayer: the object layer
    // (capture cameras cull by it).
    static CarVisualizer* Create(Engine::GameObject* parent, const char* name, const CarArt& art, int sortingLayer = 0,
                                 int objectLayer = 0);
    // Drawing order, first on top.
    static const std::vector<CarDesignLayers>& DefaultLayersOrder();
};

} // namespace DragRacing::Cars
