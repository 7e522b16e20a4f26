#pragma once

#include <string>

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/feedback/ScreenFadeOverlay.h"
#include "framework/UI/BaseFader.h"

namespace Korrin::UI::Feedbacks {

// The application's fader: broadcasts fades to the overlay on its channel and calls back after
// the fade's own duration of real time. Registers itself as BaseFader (Application, _id).
class ScreenFader : public BaseFader {
public:
    void FadeIn(Callback callback) override;
    void FadeOut(Callback callback) override;

    // Set by the scene builder.
    std::string _id;
    bool _registerToServiceLocator = true;
    Engine::Ref<Engine::ScreenFadeOverlay> _fade; // only its channel is read
    float _fadeInDuration = 0;
    float _fadeOutDuration = 0;
    Engine::Curve DefaultTween = Engine::Curve::Linear(0, 0, 1, 1);

protected:
    void OnWake() override;

private:
    void Fade(bool in, float duration, Callback callback);
    static Engine::Routine Wait(float seconds, Callback callback);
};

} // namespace Korrin::UI::Feedbacks
