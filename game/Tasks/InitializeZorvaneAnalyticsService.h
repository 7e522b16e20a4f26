#pragma once

#include "framework/Analytics/InitializeAnalyticsService.h"

namespace DragRacing::Analytics {

// Start-up: the game's analytics service over the gathered loggers, with the counters restored
// from the loaded shared save; registered as itself, IAnalyticsCounter and IAnalyticsService.
class InitializeZorvaneAnalyticsService final : public Korrin::Analytics::InitializeAnalyticsService {
protected:
    void CreateServiceAndRegisterToLocator(Korrin::Analytics::AnalyticsService::LoggerList loggers) override;
};

} // namespace DragRacing::Analytics
