#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <stop_token>

#include "engine/core/Async.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "game/Cars/CarVisualizer.h"

namespace DragRacing::Cars {

// The scene's queue that turns cars into pictures: each request builds its car on a visualizer,
// renders it once through an off-screen camera into one shared target (composed on the CPU, so
// headless and windowed captures are the same pixels) and settles with a copy of the pixels.
// Requests settle exactly once: a texture, a failure or cancelled; the queue always goes on.
class SimpleCaptureService final : public Engine::Component {
public:
    struct CaptureSettings {
        int width = 512;
        int height = 512;
        Engine::Color clearColor = Engine::Color::Clear();
        int antiAliasing = 1;
        bool reactivateStates = true;
        bool setCameraAspect = true;
        bool clearVisualizerAfterCapture = false;
    };
    using Texture = std::shared_ptr<Engine::Texture>;
    using SetupAction = std::function<void(CarVisualizer&)>;
    using Setup = SetupAction;

    // The most recent service of the running game; none once it is destroyed.
    static SimpleCaptureService* Instance();

    // Throws std::invalid_argument naming "visInScene" or "camInScene" when one is missing.
    Engine::Async<Texture> CaptureAsync(CarVisualizer* visInScene, Engine::Camera* camInScene, CaptureSettings settings,
                                        Setup setup, std::stop_token ct = {});
    Engine::Async<Texture> CaptureWithSharedAsync(CaptureSettings settings, Setup setup, std::stop_token ct = {},
                                                  const void* owner = nullptr);
    Engine::Async<Texture> EnqueueCapture(CarVisualizer* vis, Engine::Camera* cam, CaptureSettings settings, Setup setup,
                                          std::stop_token ct, const void* owner = nullptr);
    // For callers that want callbacks; either may be empty. A cancelled request reports
    // Engine::OperationCanceled to onError.
    // owner: the screen the request belongs to (any object), so one screen cancels only its own.
    Engine::Routine CaptureWithSharedRoutine(CaptureSettings settings, Setup setup, std::function<void(Texture)> onCompleted,
                                             std::function<void(std::exception_ptr)> onError, std::stop_token ct = {},
                                             const void* owner = nullptr);
    void CancelAllAndClearQueue();
    // Cancels the owner's requests, queued or running, and leaves every other one alone.
    void CancelAllAndClearQueue(const void* owner);
    bool IsStale(int requestGeneration, const std::stop_token& ct) const;

    bool IsProcessing() const { return _isProcessing; }
    std::size_t QueuedCount() const { return _queue.size(); }
    const std::shared_ptr<Engine::RenderTarget>& SharedRenderTarget() const { return _sharedRT; }

    // Set by the scene content.
    Engine::Ref<Engine::Camera> captureCamera;
    Engine::Ref<CarVisualizer> carVisualizer;
    int warmupFrames = 1;
    // A build whose sprites never arrive fails the request after this long (real time), so one
    // broken car never holds up the pictures behind it.
    double buildTimeoutSeconds = 10;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    struct CaptureRequest {
        Engine::Ref<CarVisualizer> Vis;
        Engine::Ref<Engine::Camera> Cam;
        CaptureSettings Settings;
        SetupAction Setup;
        std::stop_token Ct;
        Engine::AsyncSource<Texture> Tcs;
        int Generation = 0;
        const void* Owner = nullptr;
        bool Cancelled = false; // by its owner
    };
    // What a capture changed on its camera and objects, put back on every path.
    struct Restore {
        bool touched = false;
        bool visActive = false, camActive = false;
        std::shared_ptr<Engine::RenderTarget> target;
        bool clears = true;
        Engine::Color background;
    };
    using RequestPtr = std::shared_ptr<CaptureRequest>;

    bool IsStale(const CaptureRequest& request) const { return request.Cancelled || IsStale(request.Generation, request.Ct); }
    Engine::Routine ProcessQueue();
    Engine::Routine CaptureCo(RequestPtr request, std::shared_ptr<Restore> restore);
    void RestoreState(CaptureRequest& request, Restore& restore);
    void EnsureSharedRT(int width, int height, int samples);
    Texture Render(Engine::Camera& camera, const CaptureSettings& settings);

    std::deque<RequestPtr> _queue;
    RequestPtr _running;
    bool _isProcessing = false;
    int _generation = 0;
    std::shared_ptr<Engine::RenderTarget> _sharedRT;
    int _sharedSamples = 1;
    Engine::RoutineHandle _processing;
    Engine::CameraRenderer _renderer;
};

} // namespace DragRacing::Cars
