/*
 * Uses the configured window only to learn which type the scene's WindowManager should open.
 * Done(true) follows even when the window or the manager is absent, so the step doesn't hold up
 * its sequence.
 */
#include "framework/UI/OpenWindow.h"

#include <typeindex>

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/WindowManager.h"

namespace Korrin::UI {

void OpenWindow::Activate()
{
    BaseTask::Activate();
    if (auto* window = dynamic_cast<IWindowPresenter*>(_window.Get()))
        if (auto manager = Architecture::AppServiceLocator::Instance().Get<WindowManager>(Architecture::ServiceLocatorScope::Scene))
            manager->Open(std::type_index(typeid(*window)), _additive);
    Done(true);
}

} // namespace Korrin::UI
