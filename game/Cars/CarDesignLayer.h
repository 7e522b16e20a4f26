/*
 * Ties a layer id to its offset and its parts; designs refer to parts by index, so reordering
 * Parts changes what saved choices mean.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "game/Cars/CarDesignLayers.h"
#include "game/Cars/CarDesignPartData.h"

namespace DragRacing::Cars {

struct CarDesignLayer {
    CarDesignLayers LayerID = CarDesignLayers::shadow;
    Engine::Vector2 Offset;
    bool IsStatic = false;
    std::vector<std::shared_ptr<CarDesignPartData>> Parts;
};

} // namespace DragRacing::Cars
