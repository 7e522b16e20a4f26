/*
 * Waits for one focus change between Activate and Deactivate, then reports success.
 */
#include "game/UI/Onboarding/InvokeCloseActionTask.h"

#include "framework/Core/FocusManager.h"

namespace DragRacing::UI {

void InvokeCloseActionTask::Activate()
{
    BaseTask::Activate();
    auto* focus = Korrin::Core::FocusManager::Existing();
    if (!focus) return;
    _focus = focus->OnFocusChanged.SubscribeScoped([this](Korrin::Architecture::IFocusable*) {
        // Dropped before Done, so a focus change set off by finishing cannot finish the step
        // twice.
        _focus.Reset();
        Done(true);
    });
}

void InvokeCloseActionTask::Deactivate()
{
    _focus.Reset();
    BaseTask::Deactivate();
}

} // namespace DragRacing::UI
