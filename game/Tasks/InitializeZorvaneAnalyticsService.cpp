/*
 * Copies the saved counters into a fresh map, builds the analytics service from them and the
 * loggers, and registers that one object under three types, so calls made through any of them
 * reach the same service.
 */
#include "game/Tasks/InitializeZorvaneAnalyticsService.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Saves/SaveDataManager.h"

namespace DragRacing::Analytics {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

void InitializeZorvaneAnalyticsService::CreateServiceAndRegisterToLocator(Korrin::Analytics::AnalyticsService::LoggerList loggers)
{
    auto& locator = AppServiceLocator::Instance();
    AnalyticsService::CounterMap counters;
    // No manager, no loaded save or no counters in it each leave the map empty, and the service
    // starts without earlier counts.
    if (auto manager = locator.Get<Saves::SaveDataManager>(ServiceLocatorScope::Application))
        if (auto record = manager->SlotSharedSaveData; record && record->AnalyticsCounters)
            for (const auto& [counter, value] : *record->AnalyticsCounters) counters[counter] = value;
    auto service = std::make_shared<AnalyticsService>(std::move(loggers), std::move(counters));
    locator.Register<AnalyticsService>(service, ServiceLocatorScope::Application);
    locator.Register<IAnalyticsCounter>(service, ServiceLocatorScope::Application);
    locator.Register<Korrin::Analytics::IAnalyticsService>(service, ServiceLocatorScope::Application);
}

} // namespace DragRacing::Analytics
