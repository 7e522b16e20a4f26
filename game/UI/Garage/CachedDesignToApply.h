#pragma once

#include <cstdint>
#include <memory>

#include "game/Cars/CarDesignLayers.h"
#include "game/Cars/CarDesignPartData.h"

namespace DragRacing::UI {

// The customisation screen's last pick, applied again once its pack is bought.
struct CachedDesignToApply {
    std::shared_ptr<Cars::CarDesignPartData> Part;
    Cars::CarDesignLayers Layer = Cars::CarDesignLayers::body;
    std::int32_t Index = 0;
    std::int32_t ColorIndex = 0;
};

} // namespace DragRacing::UI
