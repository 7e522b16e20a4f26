#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Color32.h"
#include "engine/render/Texture.h"

namespace DragRacing::Users {

// How a QR image is drawn: its size, the blank border, the colours and an optional logo.
class QrCodeRenderOptions {
public:
    static constexpr std::int32_t DefaultTextureSize = 512;
    static constexpr std::int32_t DefaultQuietZoneModules = 4;
    static constexpr float DefaultBrandingSizeRatio = 0.18f;
    static constexpr float MaxBrandingSizeRatio = 0.2f;

    std::int32_t TextureSize = DefaultTextureSize;           // pixels per side
    std::int32_t QuietZoneModules = DefaultQuietZoneModules; // modules of blank border per side
    Engine::Color32 ForegroundColor{0, 0, 0, 255};
    Engine::Color32 BackgroundColor{255, 255, 255, 255};
    std::shared_ptr<const Engine::Texture> BrandingTexture; // none: no logo
    float BrandingSizeRatio = DefaultBrandingSizeRatio;     // logo side as a share of the image side
    Engine::Color32 BrandingBackgroundColor{255, 255, 255, 255};
};

} // namespace DragRacing::Users
