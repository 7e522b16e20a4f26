#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "framework/Core/ContentReader.h"
#include "game/Cars/CarColorPalette.h"
#include "game/Cars/CarDesignData.h"

namespace DragRacing {

// Reads a car model's layer asset and the colour palettes as the art tool writes them.
class CarDesignDataJson final {
public:
    static std::shared_ptr<Cars::CarDesignData> Read(const Korrin::Core::ContentReader& r, const nlohmann::json& json);
    // Colours as [r, g, b, a] lists of numbers in 0..1.
    static std::shared_ptr<Cars::CarColorPalette> ReadPalette(const Korrin::Core::ContentReader& r, const nlohmann::json& json);
};

} // namespace DragRacing
