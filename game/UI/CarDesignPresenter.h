#pragma once

#include <memory>
#include <stop_token>

#include "engine/core/Routine.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Cars/CarDesign.h"
#include "game/Cars/CarDesignData.h"
#include "game/Cars/RenderTargetCaptureService.h"
#include "game/UI/ICarDesignView.h"

namespace DragRacing::UI {

// The car picture widget: captures the given design through the scene's capture queue and
// shows the texture, or, with a live capture component, shows that component's target as it
// renders each new design. A hidden widget waits until it is shown; a widget given a new design,
// disabled or returned to its pool cancels its capture, so no picture is made for nobody.
class CarDesignPresenter : public Korrin::Architecture::MVP::PresenterOf<ICarDesignView> {
public:
    void SetData(std::shared_ptr<Cars::CarDesignData> designData, std::shared_ptr<Cars::CarDesign> design);
    bool IsCapturing() const { return _capturing; }
    // Whose captures a widget's are: its window's (else its hierarchy's), so a screen cancels its own.
    static const void* CaptureOwner(const Engine::GameObject& object);

    // Set by the scene builder.
    int pictureSize = 512;
    Engine::Ref<Cars::RenderTargetCaptureService> liveCapture;
    bool ShowLoading = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    void Capture();
    void ApplyLiveCapture(Cars::RenderTargetCaptureService& live);
    void StopCapture();
    // The screen the widget sits on: cancelling one screen's captures leaves the others.
    const void* Owner() const;

    bool _captureOnEnable = false;
    bool _capturing = false;
    std::shared_ptr<Cars::CarDesignData> _designData;
    std::shared_ptr<Cars::CarDesign> _design;
    Engine::RoutineHandle _captureRoutine;
    std::stop_source _cancel;
};

} // namespace DragRacing::UI
