/*
 * Turns each SetData call into one render: the visualizer takes the design, a coroutine waits for
 * its build, and the camera draws once into its target. A version number raised by each call lets
 * an outdated coroutine notice that it was replaced and quit. The camera stays disabled except
 * around that single draw.
 */
#include "game/Cars/RenderTargetCaptureService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace DragRacing::Cars {

void RenderTargetCaptureService::OnWake() { SetCameraEnabled(false); }

// Scene content may hand over the camera after the service woke: it renders only on demand.
void RenderTargetCaptureService::OnStart() { SetCameraEnabled(false); }

void RenderTargetCaptureService::OnDestroy()
{
    StopRoutine(_routine);
    // Detaches only the target made here; one that somebody else gave the camera is left in place.
    if (auto* camera = captureCamera.Get(); camera && camera->TargetTexture == _sharedRT) camera->TargetTexture.reset();
    _sharedRT.reset();
}

void RenderTargetCaptureService::SetCameraEnabled(bool enabled)
{
    if (auto* camera = captureCamera.Get()) camera->SetEnabled(enabled);
}

std::shared_ptr<Engine::RenderTarget> RenderTargetCaptureService::RenderTarget() const
{
    // A target set on the camera from outside wins over the shared one, so the widget shows what
    // the camera draws into.
    if (auto* camera = captureCamera.Get(); camera && camera->TargetTexture) return camera->TargetTexture;
    return _sharedRT;
}

void RenderTargetCaptureService::CreateRT()
{
    _sharedRT = std::make_shared<Engine::RenderTarget>(std::max(1, Width), std::max(1, Height));
    if (auto* camera = captureCamera.Get()) {
        camera->TargetTexture = _sharedRT;
        camera->ClearsBackground = true;
        camera->BackgroundColor = Engine::Color(0, 0, 0, 0);
    }
}

void RenderTargetCaptureService::SetData(std::shared_ptr<CarDesignData> carDesignData, std::shared_ptr<CarDesign> carDesign)
{
    if (auto* vis = carVisualizer.Get()) {
        vis->designData = std::move(carDesignData);
        // The height must be read before the design is moved away on the next line. A null design
        // keeps the previous height.
        if (carDesign) vis->SuspensionHeight = carDesign->SuspensionHeight;
        vis->currentDesign = std::move(carDesign);
    }
    SetCameraEnabled(false);
    StopRoutine(_routine);
    // With two quick calls the versions are 1 and 2; a coroutine holding 1 finds 2 at its next
    // check and leaves without rendering.
    ++_renderVersion;
    _routine = StartRoutine(RenderWhenReady(_renderVersion));
}

Engine::Routine RenderTargetCaptureService::RenderWhenReady(int version)
{
    auto* vis = carVisualizer.Get();
    if (!vis) co_return;
    // Shared with the callback, which may still fire after this coroutine has been stopped.
    auto built = std::make_shared<bool>(false);
    vis->Refresh([built] { *built = true; });
    while (!*built) {
        if (_renderVersion != version) co_return;
        co_await Engine::NextFrame{};
    }
    // One frame for the build to settle, then render at the end of the next one.
    co_await Engine::NextFrame{};
    if (_renderVersion != version) co_return;
    auto* camera = captureCamera.Get();
    auto target = RenderTarget();
    if (!camera || !target) co_return;
    SetCameraEnabled(true);
    const Engine::Color clear = camera->ClearsBackground ? camera->BackgroundColor : Engine::Color(0, 0, 0, 0);
    if (_renderer.Render(Engine::Runtime::Current(), *camera, *target, clear)) ++_renderCount;
    SetCameraEnabled(false);
    _routine = {};
}

} // namespace DragRacing::Cars
