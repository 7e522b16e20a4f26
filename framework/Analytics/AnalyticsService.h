#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Analytics/IAnalyticsLogger.h"
#include "framework/Analytics/IAnalyticsService.h"

namespace Korrin::Analytics {

// Hands every event to each of its loggers, in list order, with the same parameter list.
class AnalyticsService : public IAnalyticsService {
public:
    using LoggerList = std::vector<std::shared_ptr<IAnalyticsLogger>>;

    explicit AnalyticsService(LoggerList loggers = {}) : _loggers(std::move(loggers)) {}

    void LogEvent(const std::string& eventName, Parameters parameters) override
    {
        for (const auto& logger : _loggers)
            if (logger) logger->LogEvent(eventName, parameters);
    }

protected:
    LoggerList _loggers;
};

} // namespace Korrin::Analytics
