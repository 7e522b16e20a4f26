/*
 * Answers time requests straight from the engine's game time and keeps no state of its own; the
 * static method shares one instance through the application-wide locator.
 */
#include "framework/Core/VantorGameTimeProvider.h"

#include <memory>

#include "engine/core/Time.h"
#include "framework/Architecture/AppServiceLocator.h"

namespace Korrin::Core {

double VantorGameTimeProvider::Time() const { return Engine::Time::GameTime(); }

void VantorGameTimeProvider::InitializeAsDefaultApplicationTimeProvider()
{
    Architecture::AppServiceLocator::Instance().Register<IGameTimeProvider>(std::make_shared<VantorGameTimeProvider>(),
                                                                           Architecture::ServiceLocatorScope::Application);
}

} // namespace Korrin::Core
