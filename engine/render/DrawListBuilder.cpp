#include "engine/render/DrawListBuilder.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenDrawLayer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

namespace {
const SortingGroup* GroupOf(const GameObject* object)
{
    for (; object; object = object->Parent())
        if (auto* group = object->GetComponent<SortingGroup>(); group && group->IsActiveAndEnabled()) return group;
    return nullptr;
}

// Stable and allocation-free: a frame has few cameras.
void SortByDepth(std::vector<Camera*>& cameras)
{
    for (size_t i = 1; i < cameras.size(); ++i)
        for (size_t k = i; k > 0 && cameras[k]->Depth < cameras[k - 1]->Depth; --k) std::swap(cameras[k], cameras[k - 1]);
}
} // namespace

void DrawListBuilder::Build(Runtime& runtime, DrawList& list)
{
    list.Clear();
    _screenCameras.clear();
    _targetCameras.clear();
    runtime.ForEachActive<Camera>([this](Camera* camera) {
        (camera->TargetTexture ? _targetCameras : _screenCameras).push_back(camera);
    });
    SortByDepth(_screenCameras);
    SortByDepth(_targetCameras);
    for (const Camera* camera : _screenCameras) AddCamera(runtime, *camera, list);

    _layers.clear();
    runtime.ForEachActive<ScreenDrawLayer>([this](ScreenDrawLayer* layer) {
        _layers.push_back({layer->SortOrder(), _layers.size(), layer});
    });
    std::sort(_layers.begin(), _layers.end(), [](const LayerEntry& a, const LayerEntry& b) {
        return std::tie(a.order, a.index) < std::tie(b.order, b.index);
    });
    for (const LayerEntry& entry : _layers) entry.layer->AddToDrawList(list);
}

void DrawListBuilder::AddCamera(Runtime& runtime, const Camera& camera, DrawList& list)
{
    const Vector2 pixels = camera.PixelSize();
    if (camera.ClearsBackground) {
        auto& clear = list.Begin(DrawKind::Solid, &camera);
        clear.Color = camera.BackgroundColor;
        clear.Bounds = Rect(0, 0, pixels.x, pixels.y);
        list.AddRect(clear.Bounds, {}, camera.BackgroundColor);
    }

    _sprites.clear();
    runtime.ForEachActive<SpriteRenderer>([this, &camera](SpriteRenderer* renderer) {
        if (!renderer->Sprite || !Sees(camera, *renderer)) return;
        const SortingGroup* group = GroupOf(renderer->GetGameObject());
        _sprites.push_back({group ? group->SortingLayer : renderer->SortingLayer, group ? group->SortingOrder : renderer->SortingOrder,
                            group, renderer->SortingLayer, renderer->SortingOrder, _sprites.size(), renderer, nullptr});
    });
    runtime.ForEachActive<ParticleSystem>([this, &camera](ParticleSystem* system) {
        if (system->ParticleCount() == 0 || !Sees(camera, *system)) return;
        const SortingGroup* group = GroupOf(system->GetGameObject());
        _sprites.push_back({group ? group->SortingLayer : system->SortingLayer, group ? group->SortingOrder : system->SortingOrder,
                            group, system->SortingLayer, system->SortingOrder, _sprites.size(), nullptr, system});
    });
    // A group sorts as one: its members stay together, in their own order inside it.
    std::sort(_sprites.begin(), _sprites.end(), [](const SpriteEntry& a, const SpriteEntry& b) {
        const size_t groupA = a.group ? reinterpret_cast<size_t>(a.group) : 0;
        const size_t groupB = b.group ? reinterpret_cast<size_t>(b.group) : 0;
        const size_t firstA = a.group ? 0 : a.index, firstB = b.group ? 0 : b.index;
        return std::tie(a.groupLayer, a.groupOrder, firstA, groupA, a.layer, a.order, a.index)
             < std::tie(b.groupLayer, b.groupOrder, firstB, groupB, b.layer, b.order, b.index);
    });
    for (const SpriteEntry& entry : _sprites) {
        if (entry.renderer) AddSprite(camera, *entry.renderer, pixels, list);
        else AddParticles(camera, *entry.particles, pixels, list);
    }
}

bool DrawListBuilder::Sees(const Camera& camera, const Component& drawer)
{
    const int layer = drawer.GetGameObject()->Layer;
    return layer < 0 || layer >= 32 || (camera.CullingMask & (1u << layer)) != 0;
}

void DrawListBuilder::AddSprite(const Camera& camera, const SpriteRenderer& renderer, Vector2 pixels, DrawList& list)
{
    const Sprite& sprite = *renderer.Sprite;
    const Vector2 size = sprite.WorldSize();
    const float left = -sprite.Pivot.x * size.x, bottom = -sprite.Pivot.y * size.y;
    const Engine::Transform& transform = renderer.Transform();
    const Vector3 corners[4] = {{left, bottom, 0}, {left + size.x, bottom, 0}, {left + size.x, bottom + size.y, 0}, {left, bottom + size.y, 0}};
    Vector2 screen[4];
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = camera.WorldToScreenPoint(transform.TransformPoint(corners[i]));
        screen[i] = {p.x, p.y};
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    const Rect bounds = Rect::MinMax(x0, y0, x1, y1);
    if (!bounds.Overlaps(Rect(0, 0, pixels.x, pixels.y))) return;

    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    std::shared_ptr<const Texture> texture = sprite.Source;
    if (renderer.MaskInteraction != SpriteMaskInteraction::None) {
        // The composed copy is the region alone.
        texture = _masks.Compose(renderer);
        if (!texture) return;
    } else if (sprite.Source && sprite.Source->Width() > 0 && sprite.Source->Height() > 0) {
        const float w = static_cast<float>(sprite.Source->Width()), h = static_cast<float>(sprite.Source->Height());
        u0 = sprite.Region.xMin() / w, u1 = sprite.Region.xMax() / w;
        v0 = sprite.Region.yMin() / h, v1 = sprite.Region.yMax() / h;
    }
    if (renderer.FlipX) std::swap(u0, u1);
    if (renderer.FlipY) std::swap(v0, v1);

    auto& command = list.Begin(DrawKind::Sprite, &renderer);
    command.Texture = std::move(texture);
    command.Color = renderer.DrawColor();
    command.Bounds = bounds;
    const Color tint = renderer.Color;
    list.AddQuad({screen[0], {u0, v0}, tint}, {screen[1], {u1, v0}, tint}, {screen[2], {u1, v1}, tint}, {screen[3], {u0, v1}, tint});
}

void DrawListBuilder::AddParticles(const Camera& camera, const ParticleSystem& system, Vector2 pixels, DrawList& list)
{
    std::shared_ptr<const Texture> texture = system.sprite ? system.sprite->Source : nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (texture && texture->Width() > 0 && texture->Height() > 0) {
        const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
        const Rect& region = system.sprite->Region;
        u0 = region.xMin() / w, u1 = region.xMax() / w, v0 = region.yMin() / h, v1 = region.yMax() / h;
    }
    auto& command = list.Begin(texture ? DrawKind::Sprite : DrawKind::Solid, &system);
    command.Texture = std::move(texture);
    command.Color = system.startColor;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    const Rect view(0, 0, pixels.x, pixels.y);
    for (int i = 0; i < system.ParticleCount(); ++i) {
        const ParticleSystem::Particle& p = system.ParticleAt(i);
        const float half = system.SizeOf(p) * 0.5f;
        const Vector3 a = camera.WorldToScreenPoint(p.position - Vector3(half, half, 0));
        const Vector3 b = camera.WorldToScreenPoint(p.position + Vector3(half, half, 0));
        const Rect quad = Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
        if (!quad.Overlaps(view)) continue;
        const Color tint = system.ColorOf(p);
        list.AddQuad({{quad.xMin(), quad.yMin()}, {u0, v0}, tint}, {{quad.xMax(), quad.yMin()}, {u1, v0}, tint},
                     {{quad.xMax(), quad.yMax()}, {u1, v1}, tint}, {{quad.xMin(), quad.yMax()}, {u0, v1}, tint});
        x0 = std::min(x0, quad.xMin()), y0 = std::min(y0, quad.yMin()), x1 = std::max(x1, quad.xMax()), y1 = std::max(y1, quad.yMax());
    }
    command.Bounds = x1 >= x0 ? Rect::MinMax(x0, y0, x1, y1) : Rect();
}

} // namespace Engine
