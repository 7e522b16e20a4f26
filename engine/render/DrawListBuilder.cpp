/*
 * Turns the active objects into draw commands. Build splits the cameras by whether they have a
 * target, adds the view of each screen camera and then the screen layers over them; cameras with a
 * target are only collected, for a caller to pass to AddCamera. AddCamera appends to the list it
 * is given: the background, then sprites, emitters and shapes gathered in one scratch list, sorted
 * together and handed to AddSprite, AddParticles or AddShape. These read the global tint and pixel
 * size that AddCamera works out first, and each begins at most one command.
 */
#include "engine/render/DrawListBuilder.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenDrawLayer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShapeController.h"

namespace Engine {

namespace {
// The search starts at the object itself and climbs, so the nearest group wins. A disabled group
// is passed over, which lets one further up take effect.
const SortingGroup* GroupOf(const GameObject* object)
{
    for (; object; object = object->Parent())
        if (auto* group = object->GetComponent<SortingGroup>(); group && group->IsActiveAndEnabled()) return group;
    return nullptr;
}

// Light scales the colour channels only; alpha stays, so a dark scene doesn't make pictures
// transparent.
Color Lit(Color color, Color light) { return {color.r * light.r, color.g * light.g, color.b * light.b, color.a}; }

// Stable and allocation-free: a frame has few cameras.
void SortByDepth(std::vector<Camera*>& cameras)
{
    // Insertion sort: the strict comparison never swaps equal depths, so such cameras keep the
    // order the runtime gave them.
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
        // The position found in is stored as a tie-breaker, because std::sort doesn't keep the
        // order of layers with an equal SortOrder.
        _layers.push_back({layer->SortOrder(), _layers.size(), layer});
    });
    std::sort(_layers.begin(), _layers.end(), [](const LayerEntry& a, const LayerEntry& b) {
        return std::tie(a.order, a.index) < std::tie(b.order, b.index);
    });
    for (const LayerEntry& entry : _layers) entry.layer->AddToDrawList(list);
}

// Doesn't clear the list: Build calls this once per screen camera to stack their views. A caller
// that wants one view alone clears first.
void DrawListBuilder::AddCamera(Runtime& runtime, const Camera& camera, DrawList& list)
{
    const Vector2 pixels = camera.PixelSize();
    if (camera.ClearsBackground) {
        auto& clear = list.Begin(DrawKind::Solid, &camera);
        clear.Color = camera.BackgroundColor;
        clear.Bounds = Rect(0, 0, pixels.x, pixels.y);
        list.AddRect(clear.Bounds, {}, camera.BackgroundColor);
    }

    // The scene's global light tints the world (not the UI).
    _globalTint = Color::White();
    bool lit = false;
    runtime.ForEachActive<Light2D>([this, &lit](Light2D* light) {
        // The first active global light found decides the tint and later ones are ignored. Without
        // one the tint stays white, which leaves colours unchanged.
        if (lit || light->Type != Light2D::LightType::Global) return;
        lit = true;
        const float k = std::max(light->Intensity, 0.0f);
        // Each channel is capped at 1, so light can darken or recolour but never brighten: at
        // intensity 2 a channel of 0.4 gives 0.8 and one of 0.6 gives 1.
        _globalTint = {std::min(light->Color.r * k, 1.0f), std::min(light->Color.g * k, 1.0f), std::min(light->Color.b * k, 1.0f), 1};
    });
    _sprites.clear();
    runtime.ForEachActive<SpriteRenderer>([this, &camera](SpriteRenderer* renderer) {
        if (!renderer->Sprite || !Sees(camera, *renderer)) return;
        const SortingGroup* group = GroupOf(renderer->GetGameObject());
        // Outside a group the drawer's own layer and order stand in for the group's, so loose
        // drawers and whole groups compare by the same first two keys. The index runs on through
        // the emitters and shapes below, making it unique in the list.
        _sprites.push_back({group ? group->SortingLayer : renderer->SortingLayer, group ? group->SortingOrder : renderer->SortingOrder,
                            group, renderer->SortingLayer, renderer->SortingOrder, _sprites.size(), renderer, nullptr, nullptr});
    });
    runtime.ForEachActive<ParticleSystem>([this, &camera](ParticleSystem* system) {
        if (system->ParticleCount() == 0 || !Sees(camera, *system)) return;
        const SortingGroup* group = GroupOf(system->GetGameObject());
        _sprites.push_back({group ? group->SortingLayer : system->SortingLayer, group ? group->SortingOrder : system->SortingOrder,
                            group, system->SortingLayer, system->SortingOrder, _sprites.size(), nullptr, system, nullptr});
    });
    runtime.ForEachActive<SpriteShapeController>([this, &camera](SpriteShapeController* shape) {
        // AddShape reads the first outline point unchecked and draws one strip between
        // neighbouring points, so it relies on at least two being here.
        if (shape->Outline().size() < 2 || !Sees(camera, *shape)) return;
        const SortingGroup* group = GroupOf(shape->GetGameObject());
        _sprites.push_back({group ? group->SortingLayer : shape->SortingLayer, group ? group->SortingOrder : shape->SortingOrder,
                            group, shape->SortingLayer, shape->SortingOrder, _sprites.size(), nullptr, nullptr, shape});
    });
    // A group sorts as one: its members stay together, in their own order inside it.
    std::sort(_sprites.begin(), _sprites.end(), [](const SpriteEntry& a, const SpriteEntry& b) {
        const size_t groupA = a.group ? reinterpret_cast<size_t>(a.group) : 0;
        const size_t groupB = b.group ? reinterpret_cast<size_t>(b.group) : 0;
        // Loose drawers compare by index here while group members all give 0, which keeps a loose
        // drawer from landing between them. At equal layer and order, loose drawers with index 0
        // and 3 and a group with members 1 and 2 come out as 0, 1, 2, 3; the group address then
        // separates the loose 0 from the group, and two groups from each other.
        const size_t firstA = a.group ? 0 : a.index, firstB = b.group ? 0 : b.index;
        return std::tie(a.groupLayer, a.groupOrder, firstA, groupA, a.layer, a.order, a.index)
             < std::tie(b.groupLayer, b.groupOrder, firstB, groupB, b.layer, b.order, b.index);
    });
    for (const SpriteEntry& entry : _sprites) {
        // Each entry has exactly one of the three pointers set, so the last branch can take the
        // shape without a test.
        if (entry.renderer) AddSprite(camera, *entry.renderer, pixels, list);
        else if (entry.particles) AddParticles(camera, *entry.particles, pixels, list);
        else AddShape(camera, *entry.shape, pixels, list);
    }
}

bool DrawListBuilder::Sees(const Camera& camera, const Component& drawer)
{
    const int layer = drawer.GetGameObject()->Layer;
    // Layers outside 0..31 have no bit in the mask and are shown by every camera; testing the
    // range first also avoids a shift by 32 or more, which is undefined.
    return layer < 0 || layer >= 32 || (camera.CullingMask & (1u << layer)) != 0;
}

void DrawListBuilder::AddSprite(const Camera& camera, const SpriteRenderer& renderer, Vector2 pixels, DrawList& list)
{
    const Sprite& sprite = *renderer.Sprite;
    const Vector2 size = sprite.WorldSize();
    // The pivot is a fraction of the size and lands on the object's origin: a width of 2 with
    // pivot x 0.5 spans -1 to 1.
    const float left = -sprite.Pivot.x * size.x, bottom = -sprite.Pivot.y * size.y;
    const Engine::Transform& transform = renderer.Transform();
    // Counter-clockwise from the bottom-left, the corner order AddQuad expects.
    const Vector3 corners[4] = {{left, bottom, 0}, {left + size.x, bottom, 0}, {left + size.x, bottom + size.y, 0}, {left, bottom + size.y, 0}};
    Vector2 screen[4];
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = camera.WorldToScreenPoint(transform.TransformPoint(corners[i]));
        screen[i] = {p.x, p.y};
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    const Rect bounds = Rect::MinMax(x0, y0, x1, y1);
    // Tested before the mask is composed and the command begun, so a picture off screen costs
    // neither and leaves no empty command.
    if (!bounds.Overlaps(Rect(0, 0, pixels.x, pixels.y))) return;

    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    std::shared_ptr<const Texture> texture = sprite.Source;
    if (renderer.MaskInteraction != SpriteMaskInteraction::None) {
        // The composed copy is the region alone.
        texture = _masks.Compose(renderer);
        if (!texture) return;
    } else if (sprite.Source && sprite.Source->Width() > 0 && sprite.Source->Height() > 0) {
        const float w = static_cast<float>(sprite.Source->Width()), h = static_cast<float>(sprite.Source->Height());
        // Region is in texture pixels: 64 to 128 across a texture 256 wide becomes u 0.25 to 0.5.
        // A masked picture skips this and keeps 0..1.
        u0 = sprite.Region.xMin() / w, u1 = sprite.Region.xMax() / w;
        v0 = sprite.Region.yMin() / h, v1 = sprite.Region.yMax() / h;
    }
    // Flipping swaps texture coordinates only; the corners and bounds stay where they are.
    if (renderer.FlipX) std::swap(u0, u1);
    if (renderer.FlipY) std::swap(v0, v1);

    auto& command = list.Begin(DrawKind::Sprite, &renderer);
    command.Texture = std::move(texture);
    command.Color = renderer.DrawColor();
    command.Bounds = bounds;
    const Color tint = Lit(renderer.Color, _globalTint);
    // An upright picture reaching past the screen is cut at its edge (the texture coordinates
    // with it): the software rasteriser reads past a texture for triangles that leave the target.
    const bool upright = screen[0].y == screen[1].y && screen[0].x == screen[3].x;
    const Rect view(0, 0, pixels.x, pixels.y);
    if (upright && command.Texture && !(bounds.xMin() >= 0 && bounds.yMin() >= 0 && bounds.xMax() <= pixels.x && bounds.yMax() <= pixels.y)) {
        const float cx0 = std::max(bounds.xMin(), view.xMin()), cx1 = std::min(bounds.xMax(), view.xMax());
        const float cy0 = std::max(bounds.yMin(), view.yMin()), cy1 = std::min(bounds.yMax(), view.yMax());
        // Where along the quad's own x and y (0 at screen[0], 1 at screen[2]) a screen point lies.
        auto along = [](float from, float to, float at) { return to != from ? (at - from) / (to - from) : 0.0f; };
        // Measured from the quad's own corners rather than from bounds, so a quad mirrored by its
        // transform, with screen[0] on the right, still gets matching coordinates.
        const float ta = along(screen[0].x, screen[2].x, cx0), tb = along(screen[0].x, screen[2].x, cx1);
        const float sa = along(screen[0].y, screen[2].y, cy0), sb = along(screen[0].y, screen[2].y, cy1);
        // For a quad from x -50 to 150 on a view 100 wide, the cut runs from 0 to 100, ta is 0.25
        // and tb 0.75, so a full texture shows u 0.25 to 0.75.
        const float ua = u0 + (u1 - u0) * ta, ub = u0 + (u1 - u0) * tb, va = v0 + (v1 - v0) * sa, vb = v0 + (v1 - v0) * sb;
        list.AddQuad({{cx0, cy0}, {ua, va}, tint}, {{cx1, cy0}, {ub, va}, tint}, {{cx1, cy1}, {ub, vb}, tint}, {{cx0, cy1}, {ua, vb}, tint});
        return;
    }
    list.AddQuad({screen[0], {u0, v0}, tint}, {screen[1], {u1, v0}, tint}, {screen[2], {u1, v1}, tint}, {screen[3], {u0, v1}, tint});
    // A material's "_BlurStrength" (0..2 pi) smears the picture round its pivot: two faint copies
    // turned either way, up to half a five-spoke rim's spacing (spinning wheels).
    const Material* material = renderer.SharedMaterial.get();
    const auto blur = material ? material->Floats.find("_BlurStrength") : decltype(material->Floats.end()){};
    // The material is tested first: without one the iterator is only a default value that mustn't
    // be compared or read.
    if (material && blur != material->Floats.end() && blur->second > 0) {
        const Vector3 pivot = camera.WorldToScreenPoint(transform.Position());
        // A strength of pi turns the copies 18 degrees each way; anything from 2 pi up stays at
        // 36.
        const float degrees = std::min(blur->second / 6.2831853f, 1.0f) * 36;
        const Color faint(tint.r, tint.g, tint.b, tint.a * 0.4f);
        for (const float turn : {degrees, -degrees}) {
            // Taken before the quad is added, so only this copy's four vertices turn and the ones
            // already listed stay put.
            const std::size_t first = list.Vertices().size();
            list.AddQuad({screen[0], {u0, v0}, faint}, {screen[1], {u1, v0}, faint}, {screen[2], {u1, v1}, faint}, {screen[3], {u0, v1}, faint});
            list.RotateVertices(first, {pivot.x, pivot.y}, turn);
        }
        command.Bounds = bounds; // the turned copies stay within the picture's reach for a round wheel
    }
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
    // One command holds the whole emitter, since its particles share a texture. It is begun before
    // any particle is tested and can end up with no triangles.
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
        // The two projected corners are put in order here, so the quad always runs from
        // bottom-left to top-right. Particles are never rotated.
        const Rect quad = Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
        if (!quad.Overlaps(view)) continue;
        const Color tint = Lit(system.ColorOf(p), _globalTint);
        list.AddQuad({{quad.xMin(), quad.yMin()}, {u0, v0}, tint}, {{quad.xMax(), quad.yMin()}, {u1, v0}, tint},
                     {{quad.xMax(), quad.yMax()}, {u1, v1}, tint}, {{quad.xMin(), quad.yMax()}, {u0, v1}, tint});
        x0 = std::min(x0, quad.xMin()), y0 = std::min(y0, quad.yMin()), x1 = std::max(x1, quad.xMax()), y1 = std::max(y1, quad.yMax());
    }
    // If every particle was skipped, x1 is still below x0 and the bounds become an empty rectangle
    // instead of the huge starting values.
    command.Bounds = x1 >= x0 ? Rect::MinMax(x0, y0, x1, y1) : Rect();
}

void DrawListBuilder::AddShape(const Camera& camera, const SpriteShapeController& shape, Vector2 pixels, DrawList& list)
{
    auto& command = list.Begin(DrawKind::Solid, &shape);
    command.Color = shape.fillColor;
    const Engine::Transform& transform = shape.Transform();
    const auto& outline = shape.Outline();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    Vector3 previous = camera.WorldToScreenPoint(transform.TransformPoint(outline[0]));
    // Pixel heights of the fill and the edge band (screen y grows upwards).
    const float depth = camera.WorldToScreenPoint({0, shape.fillDepth, 0}).y - camera.WorldToScreenPoint({0, 0, 0}).y;
    const float band = camera.WorldToScreenPoint({0, shape.edgeWidth, 0}).y - camera.WorldToScreenPoint({0, 0, 0}).y;
    for (size_t i = 1; i < outline.size(); ++i) {
        const Vector3 next = camera.WorldToScreenPoint(transform.TransformPoint(outline[i]));
        const Vector3 a = previous, b = next;
        // Moved on before the skip below; otherwise the segment after a skipped one would start
        // from an old point.
        previous = next;
        // Only segments wholly left or right of the view are dropped; height isn't tested.
        if (std::max(a.x, b.x) < 0 || std::min(a.x, b.x) > pixels.x) continue;
        const Color fill = Lit(shape.fillColor, _globalTint), edge = Lit(shape.edgeColor, _globalTint);
        // Two stacked quads per segment: the fill from depth up to band below the outline, then
        // the edge from there to the outline itself.
        list.AddQuad({{a.x, a.y - depth}, {}, fill}, {{b.x, b.y - depth}, {}, fill}, {{b.x, b.y - band}, {}, fill}, {{a.x, a.y - band}, {}, fill});
        list.AddQuad({{a.x, a.y - band}, {}, edge}, {{b.x, b.y - band}, {}, edge}, {{b.x, b.y}, {}, edge}, {{a.x, a.y}, {}, edge});
        x0 = std::min({x0, a.x, b.x}), x1 = std::max({x1, a.x, b.x});
        y0 = std::min({y0, a.y - depth, b.y - depth}), y1 = std::max({y1, a.y, b.y});
    }
    command.Bounds = x1 >= x0 ? Rect::MinMax(x0, y0, x1, y1) : Rect();
}

} // namespace Engine
