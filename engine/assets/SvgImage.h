#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace Engine {

// The game's flat SVG art, rasterised through librsvg at the size it is drawn.
class SvgImage final {
public:
    // width or height 0: the drawing's own size (the other side keeps the aspect). None, with a
    // logged warning, when the file is missing or not SVG.
    static std::shared_ptr<Texture> Rasterize(const std::string& path, int width = 0, int height = 0);
};

} // namespace Engine
