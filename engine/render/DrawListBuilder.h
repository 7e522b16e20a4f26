#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteMaskComposer.h"

namespace Engine {

class Camera;
class Component;
class ParticleSystem;
class Runtime;
class ScreenDrawLayer;
class SortingGroup;
class SpriteRenderer;

// Walks the active objects and lists what a frame draws: for every camera that draws to the
// screen (lowest depth first) its background and the world's sprites by sorting group, layer and
// order; then every active screen layer, lowest SortOrder first. Its scratch lists keep their
// storage, so a steady frame allocates nothing.
class DrawListBuilder final {
public:
    void Build(Runtime& runtime, DrawList& list);
    // What one camera sees, at its pixel size (a screen camera, or one drawing into a target).
    void AddCamera(Runtime& runtime, const Camera& camera, DrawList& list);
    // Cameras with a render target, lowest depth first, found by the last Build.
    const std::vector<Camera*>& TargetCameras() const { return _targetCameras; }

private:
    struct SpriteEntry {
        int groupLayer, groupOrder;
        const SortingGroup* group;
        int layer, order;
        size_t index;
        SpriteRenderer* renderer;
        const ParticleSystem* particles; // set instead of renderer for an emitter
    };
    struct LayerEntry {
        int order;
        size_t index;
        ScreenDrawLayer* layer;
    };

    void AddSprite(const Camera& camera, const SpriteRenderer& renderer, Vector2 pixels, DrawList& list);
    void AddParticles(const Camera& camera, const ParticleSystem& system, Vector2 pixels, DrawList& list);
    // Camera culling: the layers a camera shows.
    static bool Sees(const Camera& camera, const Component& drawer);

    std::vector<Camera*> _screenCameras;
    std::vector<Camera*> _targetCameras;
    std::vector<SpriteEntry> _sprites;
    std::vector<LayerEntry> _layers;
    SpriteMaskComposer _masks;
};

} // namespace Engine
