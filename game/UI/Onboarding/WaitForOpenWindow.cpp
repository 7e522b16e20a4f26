/*
 * Completes a task once the window manager reports focus on one chosen presenter. Activate
 * subscribes to focus changes, the first match drops the subscription and reports success, and
 * Deactivate drops it when the task ends sooner.
 */
#include "game/UI/Onboarding/WaitForOpenWindow.h"

#include "framework/Architecture/AppServiceLocator.h"

namespace DragRacing::UI {

void WaitForOpenWindow::Activate()
{
    BaseTask::Activate();
    _windowManager = Korrin::Architecture::AppServiceLocator::Instance()
                         .Get<Korrin::UI::WindowManager>(Korrin::Architecture::ServiceLocatorScope::Scene)
                         .get();
    auto* manager = _windowManager.Get();
    if (!manager) return;
    _focus = manager->OnFocusedWindowChanged.SubscribeScoped([this](Korrin::UI::IWindowPresenter* window) {
        // A missing or non-window presenter is turned away first, so it can't match a null window.
        auto* wanted = dynamic_cast<Korrin::UI::IWindowPresenter*>(_windowPresenter.Get());
        if (!wanted || window != wanted) return;
        _focus.Reset();
        Done(true);
    });
}

void WaitForOpenWindow::Deactivate()
{
    _focus.Reset();
    BaseTask::Deactivate();
}

} // namespace DragRacing::UI
