#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color32.h"
#include "game/Users/IQrCodeTextureGenerator.h"

namespace DragRacing::Users {

// QR images through libqrencode at error-correction level H (so a logo over the middle still
// scans), drawn module by module into one pixel array, row 0 at the bottom.
class QrCodeTextureGenerator final : public IQrCodeTextureGenerator {
public:
    static constexpr std::int32_t MinTextureSize = 64;
    static constexpr std::int32_t MaxQuietZoneModules = 64;
    // Bounds the pixel array (64 MiB at most) whatever size is asked for.
    static constexpr std::int32_t MaxTextureSize = 4096;

    std::shared_ptr<Engine::Texture> Generate(std::string_view payload, const QrCodeRenderOptions* options) const override;

    // The symbol as Size x Size modules, row 0 at the top; true is dark.
    struct Symbol {
        std::int32_t Size = 0;
        std::vector<bool> Dark;
        bool IsDark(std::int32_t x, std::int32_t y) const { return Dark[static_cast<std::size_t>(y) * Size + x]; }
    };
    static Symbol Encode(std::string_view payload);
    static std::shared_ptr<Engine::Texture> Render(const Symbol& symbol, const QrCodeRenderOptions& options);

    // Straight-alpha "source over target".
    static Engine::Color32 Blend(Engine::Color32 source, Engine::Color32 target);
};

} // namespace DragRacing::Users
