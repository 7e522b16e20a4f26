/*
 * Settles which toast presenter to use and registers it before finishing the task, so that
 * whatever runs after the task can look it up.
 */
#include "game/UI/RegisterIngoMessage.h"

#include "engine/core/Runtime.h"
#include "framework/Architecture/AppServiceLocator.h"

namespace DragRacing::UI {

void RegisterIngoMessage::Activate()
{
    BaseTask::Activate();
    InfoMessagePresenter* presenter = _infoMessagePresenter.Get();
    if (!presenter) presenter = Engine::Runtime::Current().FindObjectOfType<InfoMessagePresenter>();
    Korrin::Architecture::AppServiceLocator::Instance().Register<InfoMessagePresenter>(
        presenter, Korrin::Architecture::ServiceLocatorScope::Application);
    // Passes true whether or not a presenter was found.
    Done(true);
}

} // namespace DragRacing::UI
