#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace Engine {

// An off-screen picture a camera draws into (car captures). Composed on the CPU in every
// backend, so its pixels read back the same headless and in a window.
class RenderTarget final {
public:
    RenderTarget(int width, int height) : _texture(std::make_shared<Texture>(width, height)) {}

    int Width() const { return _texture->Width(); }
    int Height() const { return _texture->Height(); }
    // The pixels of the last frame drawn into it; usable as a texture too.
    const std::shared_ptr<Texture>& Pixels() const { return _texture; }

private:
    std::shared_ptr<Texture> _texture;
};

} // namespace Engine
