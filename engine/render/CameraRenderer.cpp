/*
 * Lists what one camera sees and rasterises it into the target's pixels; the list is refilled even
 * when an empty target returns false.
 */
#include "engine/render/CameraRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace Engine {

bool CameraRenderer::Render(Runtime& runtime, const Camera& camera, RenderTarget& target, Color clear)
{
    _list.Clear();
    _builder.AddCamera(runtime, camera, _list);
    if (target.Width() <= 0 || target.Height() <= 0) return false;
    _rasterizer.Draw(_list, *target.Pixels(), clear);
    return true;
}

} // namespace Engine
