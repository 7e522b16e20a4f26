#pragma once

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpanRasterizer.h"

namespace Engine {

class Camera;
class Runtime;

// Renders one camera on demand into a render target on the CPU (car captures and live car
// pictures), the same pixels headless and in a window. Keeps its list and rasteriser between
// renders, so a steady capture allocates nothing.
class CameraRenderer final {
public:
    // Draws what the camera sees into target, cleared to clear first. False when it can't draw.
    bool Render(Runtime& runtime, const Camera& camera, RenderTarget& target, Color clear);

    const DrawList& LastList() const { return _list; }

private:
    DrawListBuilder _builder;
    DrawList _list;
    SpanRasterizer _rasterizer;
};

} // namespace Engine
