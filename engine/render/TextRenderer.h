#pragma once

#include <memory>

#include "engine/render/ITextRenderer.h"

namespace Engine {

// The text renderer of the current runtime. Unless one is set, every runtime (tests too) shares
// one SDL_ttf renderer in DejaVu Sans, so its glyph caches survive from test to test.
class TextRenderer final {
public:
    static ITextRenderer& Current();
    // Replaces the current runtime's renderer; none goes back to the shared default.
    static void Set(std::shared_ptr<ITextRenderer> renderer);
    static std::shared_ptr<ITextRenderer> Default();
};

} // namespace Engine
