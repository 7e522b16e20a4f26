#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ScopedSubscription.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/SpanRasterizer.h"

namespace Engine {

class Runtime;

// Draws every frame of a runtime: after the before-render notification it composes the cameras
// that have a render target, builds the frame's draw list and keeps it. Alone it is the headless
// renderer (tests read LastFrame); a window sets Present to show the same list.
class FrameRenderer final {
public:
    explicit FrameRenderer(Runtime& runtime);

    std::function<void(const DrawList&)> Present;
    Color ClearColor = Color::Black();

    const DrawList& LastFrame() const { return _list; }
    // The last frame in pixels at the screen size (the last good one while minimised). A picture
    // returned earlier and still held is never drawn over.
    std::shared_ptr<Texture> Rasterize();
    // Writes the last frame as a PNG; false (logged) when it can't.
    bool SaveScreenshot(const std::string& path);

private:
    void Render();

    Runtime& _runtime;
    DrawList _list;
    DrawList _targetList;
    DrawListBuilder _builder;
    SpanRasterizer _rasterizer;
    std::shared_ptr<Texture> _pixels;
    ScopedSubscription _onRender;
    int _width = 1280;
    int _height = 720;
};

} // namespace Engine
