#pragma once

#include <string>
#include <vector>

#include "framework/Analytics/AnalyticsService.h"
#include "framework/Tasks/BaseTask.h"

namespace Korrin::Analytics {

// Start-up: gathers the loggers registered under the listed ids (so every logger task runs
// before it) and registers an analytics service over them, unless one is registered already.
class InitializeAnalyticsService : public Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder.
    std::vector<std::string> _loggerIDs;

protected:
    virtual AnalyticsService::LoggerList GetLoggers();
    virtual void CreateServiceAndRegisterToLocator(AnalyticsService::LoggerList loggers);
};

} // namespace Korrin::Analytics
