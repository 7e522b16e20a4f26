/*
 * Creates the analytics logger over the platform's SDK, registers it and then waits, checking once
 * per frame, until it reports ready.
 */
#include "framework/Analytics/Firebase/InitializeFirebaseAnalyticsLogger.h"

#include "engine/platform/PlatformServices.h"
#include "framework/Analytics/Firebase/FirebaseAnalyticsLogger.h"
#include "framework/Architecture/AppServiceLocator.h"

namespace Korrin::Analytics::Firebase {

using Architecture::AppServiceLocator;
using Architecture::ServiceLocatorScope;

Engine::Routine InitializeFirebaseAnalyticsLogger::IE_ActivationAsync()
{
    auto& locator = AppServiceLocator::Instance();
    if (locator.Get<IAnalyticsLogger>(ServiceLocatorScope::Application, _serviceLocatorID)) {
        Done(true);
        co_return;
    }
    auto logger = std::make_shared<FirebaseAnalyticsLogger>(Engine::PlatformServices::Current().AnalyticsSdk());
    // Registered before the wait, so lookups by this id already succeed while the logger may not
    // be ready.
    locator.Register<IAnalyticsLogger>(logger, ServiceLocatorScope::Application, _serviceLocatorID);
    while (!logger->IsReady()) co_await Engine::NextFrame{};
    // Reached only after IsReady has answered true; a logger that is ready straight away costs no
    // frame.
    Done(true);
}

} // namespace Korrin::Analytics::Firebase
