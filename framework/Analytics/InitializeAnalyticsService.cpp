/*
 * Builds the analytics service over the loggers already present in the Application scope. Activate
 * looks for an existing service first, and only without one does it collect loggers and register
 * the result.
 */
#include "framework/Analytics/InitializeAnalyticsService.h"

#include "framework/Architecture/AppServiceLocator.h"

namespace Korrin::Analytics {

using Architecture::AppServiceLocator;
using Architecture::ServiceLocatorScope;

void InitializeAnalyticsService::Activate()
{
    BaseTask::Activate();
    if (!AppServiceLocator::Instance().Get<IAnalyticsService>(ServiceLocatorScope::Application))
        CreateServiceAndRegisterToLocator(GetLoggers());
    Done(true);
}

AnalyticsService::LoggerList InitializeAnalyticsService::GetLoggers()
{
    AnalyticsService::LoggerList loggers;
    // Keeps the order of the listed ids. An id without a registered logger is skipped, and an id
    // listed twice adds its logger twice.
    for (const auto& id : _loggerIDs)
        if (auto logger = AppServiceLocator::Instance().Get<IAnalyticsLogger>(ServiceLocatorScope::Application, id))
            loggers.push_back(std::move(logger));
    return loggers;
}

void InitializeAnalyticsService::CreateServiceAndRegisterToLocator(AnalyticsService::LoggerList loggers)
{
    auto service = std::make_shared<AnalyticsService>(std::move(loggers));
    auto& locator = AppServiceLocator::Instance();
    // Both registrations share one object, so callers reach the same service by the concrete type
    // or the interface.
    locator.Register<AnalyticsService>(service, ServiceLocatorScope::Application);
    locator.Register<IAnalyticsService>(service, ServiceLocatorScope::Application);
}

} // namespace Korrin::Analytics
