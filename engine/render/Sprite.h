#pragma once

#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

namespace Engine {

// Borders of a nine-slice sprite in texture pixels: the corners keep their size when stretched.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

// A region of a texture with a pivot and a size in world units.
struct Sprite {
    std::string Name;
    std::shared_ptr<Texture> Source;
    Rect Region;                   // in texture pixels
    Vector2 Pivot{0.5f, 0.5f};     // 0..1 within the region
    float PixelsPerUnit = 100;
    SpriteBorder Border;

    // Size in world units.
    Vector2 WorldSize() const
    {
        return PixelsPerUnit > 0 ? Vector2(Region.width / PixelsPerUnit, Region.height / PixelsPerUnit) : Vector2();
    }
    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, std::string name = {},
                                               float pixelsPerUnit = 100)
    {
        auto sprite = std::make_shared<Sprite>();
        sprite->Name = std::move(name);
        if (texture) sprite->Region = Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
        sprite->Source = std::move(texture);
        sprite->PixelsPerUnit = pixelsPerUnit;
        return sprite;
    }
};

} // namespace Engine
