#pragma once

#include <memory>
#include <string>

#include "game/Cars/CarColorPalette.h"
#include "game/Cars/CarDesignData.h"

namespace DragRacing::Cars {

// What every car's picture shares: the wheels, decals, paint and underglow lists, the palettes
// and the underglow sprite.
struct CarArt {
    std::shared_ptr<CarDesignData> SharedDesignData = std::make_shared<CarDesignData>();
    std::shared_ptr<CarColorPalette> ColorPalette = std::make_shared<CarColorPalette>();
    std::shared_ptr<CarColorPalette> NeonColorPalette = std::make_shared<CarColorPalette>();
    std::string NeonSprite;
};

} // namespace DragRacing::Cars
