/*
 * Makes the time service reachable through the application locator, then completes the step.
 */
#include "framework/Core/PrepareTimeService.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/TimeService.h"

namespace Korrin::Core {

void PrepareTimeService::Activate()
{
    BaseTask::Activate();
    auto& locator = Architecture::AppServiceLocator::Instance();
    // An ITimeService already registered in this scope is kept, so running the step again changes
    // nothing; without a singleton instance, nothing is registered.
    if (!locator.Get<ITimeService>(Architecture::ServiceLocatorScope::Application))
        if (TimeService* service = TimeService::Instance())
            locator.Register<ITimeService>(static_cast<ITimeService*>(service), Architecture::ServiceLocatorScope::Application);
    Done(true);
}

} // namespace Korrin::Core
