/*
 * Looks up the fader, leaves the direction of the fade to the subclass and ends the task from the
 * fade's callback, or at once when there is no fader.
 */
#include "framework/UI/BaseFadeTask.h"

#include "engine/core/Ref.h"
#include "framework/Architecture/AppServiceLocator.h"

namespace Korrin::UI {

void BaseFadeTask::Activate()
{
    BaseTask::Activate();
    auto fader = Architecture::AppServiceLocator::Instance().Get<BaseFader>(Architecture::ServiceLocatorScope::Application, _faderID);
    if (!fader) {
        Done(true);
        return;
    }
    // The fade may outlast the task, so the callback checks this reference before ending it.
    Engine::Ref<BaseFadeTask> self(this);
    HandleFadeAction(*fader, [self] {
        if (auto* task = self.Get()) task->Done(true);
    });
}

} // namespace Korrin::UI
