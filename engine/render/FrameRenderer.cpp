/*
 * Builds the screen's draw list each time the runtime raises OnRender, paints the cameras that
 * have targets, then hands the list to Present if one is set. The list is kept, so Rasterize and
 * SaveScreenshot can turn it into pixels later, on demand.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screen.h"

namespace Engine {

FrameRenderer::FrameRenderer(Runtime& runtime) : _runtime(runtime)
{
    _onRender = runtime.OnRender.SubscribeScoped([this] { Render(); });
}

void FrameRenderer::Render()
{
    const Screen& screen = Screen::Current();
    // Minimised: nothing to draw into, and the last frame stays.
    if (screen.Width <= 0 || screen.Height <= 0) return;
    _width = screen.Width;
    _height = screen.Height;
    _builder.Build(_runtime, _list);
    // Build has to run first, as it finds these cameras. They use a list of their own so that
    // LastFrame keeps only the screen's commands.
    for (Camera* camera : _builder.TargetCameras()) {
        _targetList.Clear();
        _builder.AddCamera(_runtime, *camera, _targetList);
        _rasterizer.Draw(_targetList, *camera->TargetTexture->Pixels(), Color::Clear());
    }
    if (Present) Present(_list);
}

std::shared_ptr<Texture> FrameRenderer::Rasterize()
{
    // The last picture is drawn over again unless someone still holds it.
    if (!_pixels || _pixels.use_count() > 1 || _pixels->Width() != _width || _pixels->Height() != _height)
        _pixels = std::make_shared<Texture>(_width, _height);
    _rasterizer.Draw(_list, *_pixels, ClearColor);
    return _pixels;
}

bool FrameRenderer::SaveScreenshot(const std::string& path)
{
    auto pixels = Rasterize();
    return pixels && ImageFile::SavePng(*pixels, path);
}

} // namespace Engine
