#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRenderer.h"
#include "engine/render/RenderTarget.h"
#include "game/Cars/CarDesign.h"
#include "game/Cars/CarDesignData.h"
#include "game/Cars/CarVisualizer.h"

namespace DragRacing::Cars {

// A live car picture: its own car, camera and render target. Each new design rebuilds the car
// and, once the build is done, renders it once into the target the widget shows; only the
// newest design renders. Composed on the CPU, so the pixels are the same headless and in a window.
class RenderTargetCaptureService final : public Engine::Component {
public:
    void SetData(std::shared_ptr<CarDesignData> carDesignData, std::shared_ptr<CarDesign> carDesign);
    // What a widget shows: the camera's target.
    std::shared_ptr<Engine::RenderTarget> RenderTarget() const;
    // A Width x Height target for the camera, cleared to transparent black.
    void CreateRT();

    int RenderVersion() const { return _renderVersion; }
    int RenderCount() const { return _renderCount; }

    // Set by the scene content.
    int Width = 512;
    int Height = 512;
    Engine::Ref<Engine::Camera> captureCamera;
    Engine::Ref<CarVisualizer> carVisualizer;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Routine RenderWhenReady(int version);
    void SetCameraEnabled(bool enabled);

    std::shared_ptr<Engine::RenderTarget> _sharedRT;
    Engine::RoutineHandle _routine;
    int _renderVersion = 0;
    int _renderCount = 0;
    Engine::CameraRenderer _renderer;
};

} // namespace DragRacing::Cars
