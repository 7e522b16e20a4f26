/*
 * Ties an input action to a button: its start begins a per-frame fill of the image, its performed
 * event clicks the button, and its cancel stops and empties the fill. The fill is only a display
 * and never causes the click, so _holdDuration has to match the action's own hold time for the two
 * to agree. Subscriptions last from enable to disable.
 */
#include "framework/UI/ExecuteInputAction.h"

#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"

void ExecuteInputAction::SetInteractable(bool interactable)
{
    InteractableComponent::SetInteractable(interactable);
    // A hold in progress must not leave a part-filled image on a control that no longer reacts.
    if (!interactable) StopProgress();
}

void ExecuteInputAction::OnEnable()
{
    if (!_inputAction) return;
    _subscriptions += _inputAction->OnStarted.SubscribeScoped([this] { Started(); });
    _subscriptions += _inputAction->OnPerformed.SubscribeScoped([this] { Performed(); });
    _subscriptions += _inputAction->OnCanceled.SubscribeScoped([this] { StopProgress(); });
}

void ExecuteInputAction::OnDisable()
{
    _subscriptions.Clear();
    StopProgress();
}

void ExecuteInputAction::Started()
{
    if (!Interactable) return;
    if (_selectButton)
        if (auto* button = _button.Get())
            if (auto* events = Engine::EventSystem::Current()) events->SetSelectedGameObject(button->GetGameObject());
    // A second start without a cancel would otherwise leave two routines writing the fill.
    StopRoutine(_progressRoutine);
    _progressRoutine = StartRoutine(ProgressRoutine());
}

void ExecuteInputAction::Performed()
{
    if (!Interactable) return;
    if (auto* button = _button.Get()) button->OnClick.Raise();
}

void ExecuteInputAction::StopProgress()
{
    if (_progressRoutine) StopRoutine(_progressRoutine);
    if (auto* progress = _progress.Get()) progress->SetFillAmount(0);
    _progressRoutine.Reset();
}

Engine::Routine ExecuteInputAction::ProgressRoutine()
{
    const double start = Engine::Time::GameTime();
    while (true) {
        // The fill is elapsed time over hold time: 0.5 s into a 2 s hold gives 0.25. A hold of
        // zero shows a full image at once and avoids the division.
        if (auto* progress = _progress.Get())
            progress->SetFillAmount(_holdDuration > 0 ? static_cast<float>((Engine::Time::GameTime() - start) / _holdDuration) : 1.0f);
        co_await Engine::NextFrame{};
    }
}
