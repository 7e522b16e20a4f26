#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

class SpriteMask;
class SpriteRenderer;

// Masks are composed on the CPU, like render targets: a masked renderer draws a copy of its
// sprite's region whose pixels outside (or inside) the masks are cleared. The copy is kept on
// the renderer and made again only when its sprite, the masks or their placement change.
class SpriteMaskComposer final {
public:
    // The pixels to draw for the renderer, its sprite's whole region; none when nothing shows.
    std::shared_ptr<Texture> Compose(const SpriteRenderer& renderer);

private:
    std::vector<SpriteMask*> _masks; // kept between calls: composing runs every frame
};

} // namespace Engine
