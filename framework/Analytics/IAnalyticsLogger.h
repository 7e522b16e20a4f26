#pragma once

#include <string>

#include "framework/Analytics/Parameter.h"

namespace Korrin::Analytics {

// One analytics back end; registered in the Application scope under its own id.
class IAnalyticsLogger {
public:
    virtual ~IAnalyticsLogger() = default;
    virtual void LogEvent(const std::string& eventName, Parameters parameters) = 0;
};

} // namespace Korrin::Analytics
