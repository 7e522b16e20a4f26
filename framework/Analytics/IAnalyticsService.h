/*
 * Declares the application-facing entry point for analytics, through which an event goes out with
 * its parameters.
 */
#pragma once

#include <string>

#include "framework/Analytics/Parameter.h"

namespace Korrin::Analytics {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void LogEvent(const std::string& eventName, Parameters parameters) = 0;
};

} // namespace Korrin::Analytics
