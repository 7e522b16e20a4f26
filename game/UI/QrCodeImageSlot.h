#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace DragRacing::UI {

// Where a window shows a generated QR image: the view owns the image, so one it replaces or
// clears is let go at once (the generator's images are plain textures nobody else holds).
struct QrCodeImageSlot {
    static void Set(Engine::Image* image, std::shared_ptr<Engine::Texture> texture)
    {
        if (!image) return; // the given image goes with this call
        image->Texture = std::move(texture);
        image->SetEnabled(image->Texture != nullptr);
    }
};

} // namespace DragRacing::UI
