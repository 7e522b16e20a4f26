#include "framework/Core/InitializeVantorGameTimeProvider.h"

#include <memory>

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/VantorGameTimeProvider.h"

namespace Korrin::Core {

void InitializeVantorGameTimeProvider::Activate()
{
    BaseTask::Activate();
    // Checks the scope it registers in, so a configured scope never gets a second clock.
    auto& locator = Architecture::AppServiceLocator::Instance();
    if (!locator.Get<IGameTimeProvider>(ServiceLocatorScope))
        locator.Register<IGameTimeProvider>(std::make_shared<VantorGameTimeProvider>(), ServiceLocatorScope);
    Done(true);
}

} // namespace Korrin::Core
