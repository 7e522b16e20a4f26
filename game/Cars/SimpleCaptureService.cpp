/*
 * Serves car pictures one at a time from a queue, since captures share one render target and may
 * share a car and camera. A request carries an async source that its caller waits on; ProcessQueue
 * takes requests in order and CaptureCo builds, warms up, draws and settles each. The camera and
 * car are borrowed, so their state is saved before the capture and put back on each way out.
 * Cancelling removes waiting requests at once, while a running one stops at its next stale check.
 */
#include "game/Cars/SimpleCaptureService.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace DragRacing::Cars {

namespace {

// The running game's current service, kept in the runtime so every test starts without one.
struct InstanceSlot {
    Engine::Ref<SimpleCaptureService> service;
};

// Callers see a cancellation as an OperationCanceled error, not as an empty texture.
void Cancel(Engine::AsyncSource<SimpleCaptureService::Texture>& tcs)
{
    tcs.SetException(std::make_exception_ptr(Engine::OperationCanceled()));
}

} // namespace

SimpleCaptureService* SimpleCaptureService::Instance()
{
    auto* runtime = Engine::Runtime::TryCurrent();
    return runtime ? runtime->Global<InstanceSlot>().service.Get() : nullptr;
}

void SimpleCaptureService::OnWake() { Engine::Runtime::Current().Global<InstanceSlot>().service = Engine::Ref<SimpleCaptureService>(this); }

void SimpleCaptureService::OnDestroy()
{
    auto& slot = Engine::Runtime::Current().Global<InstanceSlot>();
    // A service that woke later may already hold the slot, so only the current holder clears it.
    if (slot.service.Get() == this) slot.service = {};
    for (auto& request : _queue) Cancel(request->Tcs);
    _queue.clear();
    _isProcessing = false;
    _sharedRT.reset();
}

Engine::Async<SimpleCaptureService::Texture> SimpleCaptureService::CaptureAsync(CarVisualizer* visInScene, Engine::Camera* camInScene,
                                                                               CaptureSettings settings, Setup setup, std::stop_token ct)
{
    // Missing arguments throw straight from the call, before anything is queued. The shared
    // variant below does not check: there a missing car or camera arrives as an error in the
    // result.
    if (!visInScene) throw std::invalid_argument("visInScene");
    if (!camInScene) throw std::invalid_argument("camInScene");
    return EnqueueCapture(visInScene, camInScene, settings, std::move(setup), std::move(ct));
}

Engine::Async<SimpleCaptureService::Texture> SimpleCaptureService::CaptureWithSharedAsync(CaptureSettings settings, Setup setup,
                                                                                         std::stop_token ct, const void* owner)
{
    return EnqueueCapture(carVisualizer.Get(), captureCamera.Get(), settings, std::move(setup), std::move(ct), owner);
}

Engine::Async<SimpleCaptureService::Texture> SimpleCaptureService::EnqueueCapture(CarVisualizer* vis, Engine::Camera* cam,
                                                                                 CaptureSettings settings, Setup setup, std::stop_token ct,
                                                                                 const void* owner)
{
    auto request = std::make_shared<CaptureRequest>();
    request->Vis = Engine::Ref<CarVisualizer>(vis);
    request->Cam = Engine::Ref<Engine::Camera>(cam);
    request->Settings = settings;
    request->Setup = std::move(setup);
    request->Ct = std::move(ct);
    // Stamps the request with the current generation, which a later cancel of everything raises to
    // make it stale.
    request->Generation = _generation;
    request->Owner = owner;
    // Taken before the request is moved into the queue, after which the local pointer is empty.
    auto result = request->Tcs.GetAsync();
    _queue.push_back(std::move(request));
    if (!_isProcessing) {
        // Set before the routine starts, so that a further request joins the running loop and no
        // second one begins.
        _isProcessing = true;
        _processing = StartRoutine(ProcessQueue());
    }
    return result;
}

Engine::Routine SimpleCaptureService::CaptureWithSharedRoutine(CaptureSettings settings, Setup setup,
                                                               std::function<void(Texture)> onCompleted,
                                                               std::function<void(std::exception_ptr)> onError, std::stop_token ct,
                                                               const void* owner)
{
    // Polls the result once per frame. Cancellation also arrives through onError, and exactly one
    // of the two callbacks runs once the result is done.
    auto result = CaptureWithSharedAsync(settings, std::move(setup), std::move(ct), owner);
    while (!result.IsDone()) co_await Engine::NextFrame{};
    if (result.IsFaulted()) {
        if (onError) onError(result.Error());
        co_return;
    }
    if (onCompleted) onCompleted(result.Result());
}

void SimpleCaptureService::CancelAllAndClearQueue()
{
    // Raising the generation also reaches the capture in progress, which is no longer in the
    // queue. With the counter going from 3 to 4, requests stamped 3 are stale and ones added
    // afterwards, stamped 4, are unaffected.
    ++_generation;
    // The queue is emptied before the callers are told, so a request added in response is not
    // swept away with the old ones.
    auto queued = std::move(_queue);
    _queue.clear();
    for (auto& request : queued) Cancel(request->Tcs);
}

void SimpleCaptureService::CancelAllAndClearQueue(const void* owner)
{
    // The running capture is only flagged, not settled here, because it still has to give back the
    // camera and car. Owners are compared by address alone.
    if (_running && _running->Owner == owner) _running->Cancelled = true;
    for (auto it = _queue.begin(); it != _queue.end();) {
        if ((*it)->Owner != owner) {
            ++it;
            continue;
        }
        Cancel((*it)->Tcs);
        it = _queue.erase(it);
    }
}

bool SimpleCaptureService::IsStale(int requestGeneration, const std::stop_token& ct) const
{
    return requestGeneration != _generation || ct.stop_requested();
}

Engine::Routine SimpleCaptureService::ProcessQueue()
{
    _isProcessing = true;
    while (!_queue.empty()) {
        RequestPtr request = _queue.front();
        _queue.pop_front();
        // A request can go stale while it waits, for example through its stop token; dropping it
        // here avoids touching the scene.
        if (IsStale(*request)) {
            Cancel(request->Tcs);
            continue;
        }
        _running = request;
        auto restore = std::make_shared<Restore>();
        // An error inside the capture settles its request; the queue goes on with the next one.
        StartRoutine(CaptureCo(request, restore), [this, request, restore](std::exception_ptr error) {
            RestoreState(*request, *restore);
            request->Tcs.SetException(error);
        });
        // The loop waits for the result and not for the routine, so each exit of CaptureCo must
        // settle the source. An exit that did not would hold up the queue behind it.
        auto tcs = request->Tcs;
        Engine::WaitUntil settled{[tcs] { return tcs.IsDone(); }};
        co_await settled;
        _running.reset();
    }
    _isProcessing = false;
}

Engine::Routine SimpleCaptureService::CaptureCo(RequestPtr request, std::shared_ptr<Restore> restore)
{
    CarVisualizer* vis = request->Vis.Get();
    Engine::Camera* cam = request->Cam.Get();
    if (IsStale(*request)) {
        Cancel(request->Tcs);
        co_return;
    }
    if (!vis || !cam) {
        request->Tcs.SetException(std::make_exception_ptr(std::runtime_error("The capture's visualizer or camera is gone.")));
        co_return;
    }
    // Runs before the state is saved: if it throws, there is nothing to restore, and whatever it
    // changes on the active flags counts as the state to return to.
    if (request->Setup) request->Setup(*vis);

    // From here on the borrowed objects may differ from their saved state, so each exit below
    // calls RestoreState before it settles the request.
    restore->touched = true;
    restore->visActive = vis->GetGameObject()->ActiveSelf();
    restore->camActive = cam->GetGameObject()->ActiveSelf();
    restore->target = cam->TargetTexture;
    restore->clears = cam->ClearsBackground;
    restore->background = cam->BackgroundColor;
    vis->GetGameObject()->SetActive(true);
    cam->GetGameObject()->SetActive(true);

    auto built = std::make_shared<bool>(false);
    vis->Refresh([built] { *built = true; });
    // Real time bounds the wait for a build that never reports back. The limit is tested once per
    // frame, after the stale check, so a cancelled capture reports cancellation and not a timeout.
    const double started = Engine::Time::RealTime();
    while (!*built) {
        if (IsStale(*request)) {
            RestoreState(*request, *restore);
            Cancel(request->Tcs);
            co_return;
        }
        if (Engine::Time::RealTime() - started > buildTimeoutSeconds) {
            RestoreState(*request, *restore);
            request->Tcs.SetException(std::make_exception_ptr(std::runtime_error("The car's build did not finish in time.")));
            co_return;
        }
        co_await Engine::NextFrame{};
    }
    for (int i = 0; i < warmupFrames; ++i) co_await Engine::NextFrame{};
    // The warm-up frames are waited out without checks, so a cancel during them is noticed here,
    // before the draw.
    if (IsStale(*request)) {
        RestoreState(*request, *restore);
        Cancel(request->Tcs);
        co_return;
    }
    Texture texture = Render(*cam, request->Settings);
    // Restored before the result is settled, so the caller finds the camera and car as they were.
    RestoreState(*request, *restore);
    if (request->Settings.clearVisualizerAfterCapture)
        if (auto* still = request->Vis.Get()) still->Clear();
    if (!texture) {
        request->Tcs.SetException(std::make_exception_ptr(std::runtime_error("The capture could not be drawn.")));
        co_return;
    }
    request->Tcs.SetResult(std::move(texture));
}

// Works at most once per capture, through the touched flag: if clearing the car throws after the
// normal restore, the error handler's second call does nothing. Camera settings go back
// regardless, but objects are deactivated only if reactivateStates is set and they were inactive
// before.
void SimpleCaptureService::RestoreState(CaptureRequest& request, Restore& restore)
{
    if (!restore.touched) return;
    restore.touched = false;
    if (auto* cam = request.Cam.Get()) {
        cam->TargetTexture = restore.target;
        cam->ClearsBackground = restore.clears;
        cam->BackgroundColor = restore.background;
        if (request.Settings.reactivateStates && !restore.camActive) cam->GetGameObject()->SetActive(false);
    }
    if (auto* vis = request.Vis.Get())
        if (request.Settings.reactivateStates && !restore.visActive) vis->GetGameObject()->SetActive(false);
}

void SimpleCaptureService::EnsureSharedRT(int width, int height, int samples)
{
    // Counts below 2 are all stored as 1, so asking for 0 and then 1 at the same size keeps the
    // same target.
    samples = samples < 2 ? 1 : samples;
    if (_sharedRT && _sharedRT->Width() == width && _sharedRT->Height() == height && _sharedSamples == samples) return;
    _sharedRT = std::make_shared<Engine::RenderTarget>(width, height);
    _sharedSamples = samples;
}

SimpleCaptureService::Texture SimpleCaptureService::Render(Engine::Camera& camera, const CaptureSettings& settings)
{
    const int width = std::max(1, settings.width), height = std::max(1, settings.height);
    EnsureSharedRT(width, height, settings.antiAliasing);
    camera.TargetTexture = _sharedRT;
    camera.ClearsBackground = true;
    camera.BackgroundColor = settings.clearColor;
    if (!_renderer.Render(Engine::Runtime::Current(), camera, *_sharedRT, settings.clearColor)) return nullptr;
    // The next capture of this size draws over the shared target, so the caller gets a separate
    // texture made from its pixels.
    return std::make_shared<Engine::Texture>(*_sharedRT->Pixels());
}

} // namespace DragRacing::Cars
