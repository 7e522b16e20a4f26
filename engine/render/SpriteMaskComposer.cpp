/*
 * Builds the masked copy of a sprite's pixels. It gathers the masks in the renderer's scope,
 * hashes them with the sprite and their relative placement into a key, and returns the texture
 * cached on the renderer when the key matches. Otherwise it tests the centre of each texel that
 * isn't fully transparent against the masks in world space and stores the new texture with its
 * key.
 */
#include "engine/render/SpriteMaskComposer.h"

#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

namespace {

// Walks up from the object itself to the nearest active sorting group. Without one the parent is
// the scope, so masks on siblings count; a root object is its own scope.
const GameObject* MaskScope(const GameObject* object)
{
    for (const GameObject* o = object; o; o = o->Parent())
        if (auto* group = o->GetComponent<SortingGroup>(); group && group->IsActiveAndEnabled()) return o;
    return object->Parent() ? object->Parent() : object;
}

// The running seed is shifted into each step, so the order of the values matters as well as the
// values.
void Mix(std::size_t& seed, std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2); }

// Where the renderer lies in the mask's space: moving both together (a car driving) keeps the copy.
void MixPlacement(std::size_t& seed, const Transform& renderer, const Transform& mask)
{
    const Vector3 origin = mask.InverseTransformPoint(renderer.TransformPoint({0, 0, 0}));
    // A second point lets turning or scaling show in the key, which the origin alone would miss.
    const Vector3 unit = mask.InverseTransformPoint(renderer.TransformPoint({1, 1, 0}));
    // Rounded to a ten-thousandth of a unit: a body that tilts every frame leaves its decal where
    // it was on the panel, so only float noise differs and the copy is kept.
    for (float f : {origin.x, origin.y, unit.x, unit.y}) Mix(seed, std::hash<float>{}(std::round(f * 1e4f)));
}

// Whether the world point lies on an opaque pixel of the mask's sprite.
bool Covers(const SpriteMask& mask, Vector3 world)
{
    const Sprite& sprite = *mask.Sprite;
    const Vector3 local = mask.Transform().InverseTransformPoint(world);
    const Vector2 size = sprite.WorldSize();
    if (size.x <= 0 || size.y <= 0) return false;
    // Local zero is the pivot: with size 2 and pivot 0.5, local x = 0.5 gives u = 0.75.
    const float u = local.x / size.x + sprite.Pivot.x, v = local.y / size.y + sprite.Pivot.y;
    // Excluding 1 keeps the lookup from reaching the column or row just past the region.
    if (u < 0 || u >= 1 || v < 0 || v >= 1) return false;
    const int x = static_cast<int>(sprite.Region.xMin() + u * sprite.Region.width);
    const int y = static_cast<int>(sprite.Region.yMin() + v * sprite.Region.height);
    return sprite.Source->GetPixel(x, y).a > mask.AlphaCutoff;
}

} // namespace

std::shared_ptr<Texture> SpriteMaskComposer::Compose(const SpriteRenderer& renderer)
{
    const Sprite& sprite = *renderer.Sprite;
    if (!sprite.Source || renderer.MaskInteraction == SpriteMaskInteraction::None) return sprite.Source;

    MaskScope(renderer.GetGameObject())->GetComponentsInChildren(_masks);
    // Covers dereferences the sprite and its source, so masks lacking either must go before the
    // loops below.
    std::erase_if(_masks, [](const SpriteMask* mask) { return !mask->IsActiveAndEnabled() || !mask->Sprite || !mask->Sprite->Source; });

    std::size_t key = std::hash<const void*>{}(sprite.Source.get());
    Mix(key, static_cast<std::size_t>(sprite.Source->Version()));
    Mix(key, static_cast<std::size_t>(renderer.MaskInteraction));
    Mix(key, _masks.size());
    for (const SpriteMask* mask : _masks) {
        Mix(key, std::hash<const void*>{}(mask->Sprite->Source.get()));
        MixPlacement(key, renderer.Transform(), mask->Transform());
    }
    auto& cached = renderer._masked;
    // The pixels are checked too, since a renderer that has composed nothing yet still holds a key
    // of 0.
    if (cached.pixels && cached.key == key) return cached.pixels;

    const int width = static_cast<int>(sprite.Region.width), height = static_cast<int>(sprite.Region.height);
    auto pixels = std::make_shared<Texture>(width, height);
    const Vector2 size = sprite.WorldSize();
    const float left = -sprite.Pivot.x * size.x, bottom = -sprite.Pivot.y * size.y;
    const bool inside = renderer.MaskInteraction == SpriteMaskInteraction::VisibleInsideMask;
    const int x0 = static_cast<int>(sprite.Region.xMin()), y0 = static_cast<int>(sprite.Region.yMin());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Color colour = sprite.Source->GetPixel(x0 + x, y0 + y);
            if (colour.a <= 0) continue;
            // The half aims at the texel's centre: with width 4, size 2 and pivot 0.5, x = 0 lands
            // at -1 + 0.25 = -0.75.
            const Vector3 world = renderer.Transform().TransformPoint(
                {left + (x + 0.5f) * size.x / width, bottom + (y + 0.5f) * size.y / height, 0});
            bool covered = false;
            // One covering mask is enough, so several masks act as their union.
            for (const SpriteMask* mask : _masks)
                if ((covered = Covers(*mask, world))) break;
            // With no masks, covered stays false: VisibleInsideMask then copies nothing and
            // VisibleOutsideMask copies every drawn texel.
            if (covered == inside) pixels->SetPixel(x, y, colour);
        }
    cached = {key, pixels};
    return pixels;
}

} // namespace Engine
