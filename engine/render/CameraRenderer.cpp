#include "engine/render/CameraRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace Engine {

bool CameraRenderer::Render(Runtime& runtime, const Camera& camera, RenderTarget& target, Color clear)
{
    _list.Clear();
    _builder.AddCamera(runtime, camera, _list);
    if (!_rasterizer) _rasterizer = std::make_unique<SoftwareRasterizer>();
    return _rasterizer->Draw(_list, *target.Pixels(), clear);
}

} // namespace Engine
