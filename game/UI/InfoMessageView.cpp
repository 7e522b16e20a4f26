#include "game/UI/InfoMessageView.h"

#include "engine/core/Time.h"

namespace DragRacing::UI {

void InfoMessageView::ShowMessage(std::shared_ptr<Engine::LocalizedString> message)
{
    if (auto* text = _message.Get()) {
        text->SetStringReference(std::move(message));
        text->RefreshString();
    }
    StopRoutine(_animation);
    _animation = StartRoutine(Fade());
}

Engine::Routine InfoMessageView::Fade()
{
    const double start = Engine::Time::GameTime();
    // The loop tests the time of the previous frame, so the last frame shows the curve just past the end.
    double elapsed = 0;
    while (elapsed <= _animationDuration) {
        elapsed = Engine::Time::GameTime() - start;
        if (auto* group = _canvasGroup.Get()) group->Alpha = _alphaAnimationCurve.Evaluate(static_cast<float>(elapsed));
        co_await Engine::NextFrame{};
    }
}

} // namespace DragRacing::UI
