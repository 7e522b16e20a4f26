/*
 * Reports fuel refills to the analytics service, where the shared flow by default logs nothing.
 * The service is looked up on each call, and without one the report is skipped.
 */
#include "game/UI/Refill/RefillFuelPresenter.h"

#include "game/Analytics/AnalyticsService.h"

namespace DragRacing::UI::Refill {

namespace {

std::shared_ptr<Analytics::AnalyticsService> Analytics()
{
    return Korrin::Architecture::AppServiceLocator::Instance().Get<Analytics::AnalyticsService>(
        Korrin::Architecture::ServiceLocatorScope::Application);
}

} // namespace

void RefillFuelPresenter::LogTry(const char* type, std::int32_t amount)
{
    if (auto analytics = Analytics()) analytics->LogFuelRefillTry(type, amount);
}

void RefillFuelPresenter::LogDone(const char* type, std::int32_t amount)
{
    if (auto analytics = Analytics()) analytics->LogFuelRefill(type, amount);
}

} // namespace DragRacing::UI::Refill
