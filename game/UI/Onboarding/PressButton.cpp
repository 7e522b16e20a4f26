/*
 * Subscribes to the button while the step is active and finishes on one click.
 */
#include "game/UI/Onboarding/PressButton.h"

namespace DragRacing::UI {

void PressButton::Activate()
{
    BaseTask::Activate();
    auto* button = _button.Get();
    if (!button) return;
    _click = button->OnClick.SubscribeScoped([this] {
        _click.Reset();
        Done(true);
    });
}

void PressButton::Deactivate()
{
    // Ends the wait also when the step is stopped before a click.
    _click.Reset();
    BaseTask::Deactivate();
}

} // namespace DragRacing::UI
