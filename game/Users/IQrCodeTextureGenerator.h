#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Texture.h"
#include "game/Users/QrCodeRenderOptions.h"

namespace DragRacing::Users {

// Renders a text as a QR Code image.
class IQrCodeTextureGenerator {
public:
    virtual ~IQrCodeTextureGenerator() = default;

    // A new square image, or none (an empty text, or a failure, logged). No options: the defaults.
    virtual std::shared_ptr<Engine::Texture> Generate(std::string_view payload, const QrCodeRenderOptions* options) const = 0;
};

} // namespace DragRacing::Users
