#pragma once

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/render/ITextRenderer.h"

namespace Engine {

// The text renderer labels measure and draw with, per runtime. The window backend sets the
// font renderer; without one (headless tests) labels still draw their text command, sized by
// an estimate.
struct TextRendering {
    std::shared_ptr<ITextRenderer> Renderer;

    static TextRendering& Current() { return Runtime::Current().Global<TextRendering>(); }
    static ITextRenderer* Get() { return Current().Renderer.get(); }
};

} // namespace Engine
