/*
 * Looks up a car model's layers by id and can reverse their order.
 */
#include "game/Cars/CarDesignData.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace DragRacing::Cars {

// The result points into Layers, so it must not be kept across InvertOrder, which replaces the
// list. An id that is not listed gives null.
const CarDesignLayer* CarDesignData::GetLayer(CarDesignLayers layer) const
{
    if (layer == CarDesignLayers::rear_tires) layer = CarDesignLayers::front_tires;
    if (layer == CarDesignLayers::rear_rims) layer = CarDesignLayers::front_rims;
    for (const auto& entry : Layers)
        if (entry.LayerID == layer) return &entry;
    return nullptr;
}

void CarDesignData::InvertOrder()
{
    Layers = std::vector<CarDesignLayer>(Layers.rbegin(), Layers.rend());
}

void CarDesignData::Export() const
{
    Engine::Log::Warning("Exporting a car design is available in the editor only");
}

} // namespace DragRacing::Cars
