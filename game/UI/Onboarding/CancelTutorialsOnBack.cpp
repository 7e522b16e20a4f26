/*
 * Listens for the close action from wake to destroy and, when it is performed, restarts the
 * tutorials in progress and disables the overlay.
 */
#include "game/UI/Onboarding/CancelTutorialsOnBack.h"

#include "game/UI/Onboarding/TutorialGate.h"

namespace DragRacing::UI {

void CancelTutorialsOnBack::OnWake()
{
    if (_closeAction) _back = _closeAction->OnPerformed.SubscribeScoped([this] { CancelRunning(); });
}

void CancelTutorialsOnBack::OnDestroy() { _back.Reset(); }

void CancelTutorialsOnBack::CancelRunning()
{
    bool running = false;
    for (const auto& tutorial : _tutorials) {
        auto* task = tutorial.Get();
        if (!task || task->State() != Korrin::Tasks::State::Inprogress) continue;
        task->Restart();
        running = true;
    }
    // With none in progress the gate is left as it is, so an ordinary back press does not touch an
    // overlay.
    if (!running) return;
    if (TutorialGate::IsCreated()) TutorialGate::Instance()->Disable();
}

} // namespace DragRacing::UI
