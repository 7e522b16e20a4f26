#include "engine/render/TextRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/TtfTextRenderer.h"

namespace Engine {

namespace {
struct TextRendererSlot {
    std::shared_ptr<ITextRenderer> renderer;
};
} // namespace

std::shared_ptr<ITextRenderer> TextRenderer::Default()
{
    // Process-wide: fonts and glyph atlases are plain resources, the same for every runtime.
    static const std::shared_ptr<ITextRenderer> shared = std::make_shared<TtfTextRenderer>();
    return shared;
}

ITextRenderer& TextRenderer::Current()
{
    auto& slot = Runtime::Current().Global<TextRendererSlot>();
    if (!slot.renderer) slot.renderer = Default();
    return *slot.renderer;
}

void TextRenderer::Set(std::shared_ptr<ITextRenderer> renderer)
{
    Runtime::Current().Global<TextRendererSlot>().renderer = std::move(renderer);
}

} // namespace Engine
