#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace Engine {

// PNG files through SDL_image.
class ImageFile final {
public:
    // False (with a logged error) when the file can't be written.
    static bool SavePng(const Texture& texture, const std::string& path);
    // None (with a logged warning) when the file is missing or not an image.
    static std::shared_ptr<Texture> Load(const std::string& path);
};

} // namespace Engine
