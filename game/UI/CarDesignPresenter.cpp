/*
 * Shows a picture of a car design from one of two sources. With a live capture component the
 * design is handed over and its render target shown at once; otherwise a routine is started on the
 * capture service and its callbacks deliver the texture later. _capturing marks a running capture
 * and _captureOnEnable one owed to the next OnEnable, so hiding the widget midway turns the first
 * into the second.
 */
#include "game/UI/CarDesignPresenter.h"

#include "engine/core/GameObject.h"
#include "framework/UI/IWindowPresenter.h"
#include "game/Cars/SimpleCaptureService.h"

namespace DragRacing::UI {

void CarDesignPresenter::SetData(std::shared_ptr<Cars::CarDesignData> designData, std::shared_ptr<Cars::CarDesign> design)
{
    _designData = std::move(designData);
    _design = std::move(design);
    // Stops the previous design's capture before a new one can start, so its late result doesn't
    // replace the new picture.
    StopCapture();
    if (!View()) GetView();
    ICarDesignView* view = View();
    if (view && ShowLoading) view->SetCarVisual(nullptr);
    if (view) view->SetLoadingState(_designData && ShowLoading);
    if (auto* live = liveCapture.Get())
        ApplyLiveCapture(*live);
    else
        Capture();
}

void CarDesignPresenter::ApplyLiveCapture(Cars::RenderTargetCaptureService& live)
{
    live.SetData(_designData, _design);
    ICarDesignView* view = View();
    if (!view) return;
    auto target = live.RenderTarget();
    // Without a render target the view gets a null picture, yet loading still ends.
    view->SetCarVisual(target ? target->Pixels() : nullptr);
    view->SetLoadingState(false);
}

void CarDesignPresenter::Capture()
{
    // An inactive or disabled widget only notes the request; OnEnable then captures whatever
    // design is held by that time.
    if (!GetGameObject()->ActiveInHierarchy() || !Enabled()) {
        _captureOnEnable = true;
        return;
    }
    auto* service = Cars::SimpleCaptureService::Instance();
    if (!service || !_designData) return;
    Cars::SimpleCaptureService::CaptureSettings settings;
    settings.width = settings.height = pictureSize;
    settings.clearColor = Engine::Color(0, 0, 0, 0);
    settings.antiAliasing = 1;
    settings.reactivateStates = true;
    settings.setCameraAspect = true;
    settings.clearVisualizerAfterCapture = false;
    // The setup lambda holds its own shared copies, so the data outlives a later SetData and this
    // capture keeps its design.
    auto designData = _designData;
    auto design = _design;
    auto setup = [designData, design](Cars::CarVisualizer& vis) {
        vis.designData = designData;
        vis.currentDesign = design;
        if (design) vis.SuspensionHeight = design->SuspensionHeight;
    };
    // The callbacks hold a Ref instead of this and return early if the widget no longer resolves
    // when they run.
    Engine::Ref<CarDesignPresenter> self(this);
    auto onCompleted = [self](std::shared_ptr<Engine::Texture> texture) {
        auto* widget = self.Get();
        if (!widget) return;
        widget->_captureRoutine = {};
        widget->_capturing = false;
        widget->_captureOnEnable = false;
        if (!widget->View()) widget->GetView();
        if (ICarDesignView* view = widget->View()) {
            view->SetCarVisual(std::move(texture));
            view->SetLoadingState(false);
        }
    };
    // A cancelled or failed capture takes its loading picture with it.
    auto onError = [self](std::exception_ptr) {
        auto* widget = self.Get();
        if (!widget) return;
        widget->_capturing = false;
        if (ICarDesignView* view = widget->View()) view->SetLoadingState(false);
    };
    // A stop source can't be reset once stopped, so each capture gets a new one.
    _cancel = std::stop_source();
    _capturing = true;
    _captureRoutine = StartRoutine(service->CaptureWithSharedRoutine(settings, setup, onCompleted, onError, _cancel.get_token(), Owner()));
}

void CarDesignPresenter::StopCapture()
{
    _cancel.request_stop();
    StopRoutine(_captureRoutine);
    _capturing = false;
}

void CarDesignPresenter::OnEnable()
{
    if (_captureOnEnable) Capture();
}

void CarDesignPresenter::OnDisable()
{
    if (!_capturing) return;
    // Stopping clears _capturing, so the unfinished capture is remembered here and starts afresh
    // on the next enable.
    _captureOnEnable = true;
    StopCapture();
    if (ICarDesignView* view = View()) view->SetLoadingState(false);
}

Engine::Component* CarDesignPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<CarDesignPresenter>();
    CopyPresenterTo(*copy);
    copy->pictureSize = pictureSize;
    copy->liveCapture = liveCapture;
    copy->ShowLoading = ShowLoading;
    return copy;
}

const void* CarDesignPresenter::Owner() const
{
    return CaptureOwner(*GetGameObject());
}

const void* CarDesignPresenter::CaptureOwner(const Engine::GameObject& object)
{
    // The window the widget sits in, else the root of its hierarchy.
    const Engine::GameObject* root = &object;
    // Starts at the object itself and climbs, so the nearest window wins; with none, root ends as
    // the topmost object.
    for (const Engine::GameObject* at = &object; at; at = at->Parent()) {
        if (at->GetComponent<Korrin::UI::IWindowPresenter>()) return at;
        root = at;
    }
    return root;
}

} // namespace DragRacing::UI
