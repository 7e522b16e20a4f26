#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizedText.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/IInfoMessageView.h"

namespace DragRacing::UI {

// The toast: a localised line whose transparency follows a curve over a few seconds; a new
// message replaces the text and starts the curve again.
class InfoMessageView : public Korrin::Architecture::MVP::View, public IInfoMessageView {
public:
    void ShowMessage(std::shared_ptr<Engine::LocalizedString> message) override;

    // Set by the scene builder.
    Engine::Ref<Engine::LocalizedText> _message;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Curve _alphaAnimationCurve;
    float _animationDuration = 0;

private:
    Engine::Routine Fade();

    Engine::RoutineHandle _animation;
};

} // namespace DragRacing::UI
