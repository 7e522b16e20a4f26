/*
 * Finds the window manager, registers it and then hands it the two windows; when there is none,
 * the step registers nothing and still succeeds.
 */
#include "framework/UI/InitializeWindowManager.h"

#include "engine/core/Runtime.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/WindowManager.h"

namespace Korrin::UI {

namespace {

IWindowPresenter* WindowOn(const Engine::Ref<Engine::GameObject>& object)
{
    // An empty reference yields null, so the manager is then given no window for that role.
    return object ? object->GetComponent<IWindowPresenter>() : nullptr;
}

} // namespace

void InitializeWindowManager::Activate()
{
    BaseTask::Activate();
    if (auto* manager = Engine::Runtime::Current().FindObjectOfType<WindowManager>()) {
        Architecture::AppServiceLocator::Instance().Register<WindowManager>(manager, Architecture::ServiceLocatorScope::Scene);
        manager->SetEntryWindow(WindowOn(EntryWindow));
        manager->SetExitWindow(WindowOn(ExitWindow));
    }
    Done(true);
}

} // namespace Korrin::UI
