#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "game/Cars/CarDesignLayer.h"

namespace DragRacing::Cars {

// A car model's layers, their part lists and where the renderer places them.
class CarDesignData {
public:
    Engine::Vector2 CenterOffset;
    Engine::Vector2 FrontWheelsOffset;
    Engine::Vector2 RearWheelsOffset;
    Engine::Vector2 FrontLightsOffset;
    Engine::Vector2 DecalsOffset;
    Engine::Vector2 RoofRackOffset;
    float RoofRackAngle = 0;
    float SuspensionHeight = 0;
    std::vector<CarDesignLayer> Layers;
    bool OverrideDefaultLayerOrders = false;
    std::vector<CarDesignLayers> LayersOrder;

    // Rear wheels share the front wheels' part lists.
    const CarDesignLayer* GetLayer(CarDesignLayers layer) const;
    void InvertOrder();
    // Exporting is an editor tool; the game only says so.
    void Export() const;
};

} // namespace DragRacing::Cars
