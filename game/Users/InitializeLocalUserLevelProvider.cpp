/*
 * Makes sure a level provider is registered at start-up, then ends the task.
 */
#include "game/Users/InitializeLocalUserLevelProvider.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "game/Users/FixedLocalUserLevelProvider.h"

namespace DragRacing::Users {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

void InitializeLocalUserLevelProvider::Activate()
{
    BaseTask::Activate();
    auto& locator = AppServiceLocator::Instance();
    // An existing provider is kept, so one registered earlier wins over the fixed level.
    if (!locator.Get<ILocalUserLevelProvider>(ServiceLocatorScope::Application))
        locator.Register<ILocalUserLevelProvider>(std::make_shared<FixedLocalUserLevelProvider>(1), ServiceLocatorScope::Application);
    // Reports success in both cases, whether or not it registered anything.
    Done(true);
}

} // namespace DragRacing::Users
