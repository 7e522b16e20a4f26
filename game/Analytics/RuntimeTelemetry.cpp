/*
 * Passes lifecycle events to the analytics service, or keeps them in a bounded queue while the
 * service can't be found. LogEvent tries the service first and queues only on failure;
 * FlushPendingEvents has to be called repeatedly to deliver the queue once the service exists. The
 * queue and its flags live in the runtime's global state.
 */
#include "game/Analytics/RuntimeTelemetry.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Analytics/AnalyticsService.h"

namespace DragRacing::Analytics {

using Korrin::Analytics::ParameterList;

RuntimeTelemetry::State& RuntimeTelemetry::Current() { return Engine::Runtime::Current().Global<State>(); }

std::size_t RuntimeTelemetry::PendingCount() { return Current()._pendingEvents.size(); }

std::shared_ptr<AnalyticsService> RuntimeTelemetry::TryGetAnalyticsService()
{
    try {
        return Korrin::Architecture::AppServiceLocator::Instance().Get<AnalyticsService>(
            Korrin::Architecture::ServiceLocatorScope::Application);
    } catch (...) {
        // Any exception from the lookup counts as no service yet, which callers see as null.
        return nullptr;
    }
}

bool RuntimeTelemetry::TryLogEvent(const std::string& eventName, const Korrin::Analytics::Parameters& parameters)
{
    auto service = TryGetAnalyticsService();
    if (!service) return false;
    service->LogLifecycleEvent(eventName, parameters);
    return true;
}

void RuntimeTelemetry::LogEvent(const std::string& eventName, Korrin::Analytics::Parameters parameters)
{
    if (eventName.empty()) return;
    if (!parameters) parameters = std::make_shared<const ParameterList>();
    if (TryLogEvent(eventName, parameters)) return;
    auto& state = Current();
    // With 256 events waiting, the oldest goes before the new one is added, so the queue stays at
    // 256. The warning appears once until a flush resets the flag.
    if (state._pendingEvents.size() >= MaxPendingEvents) {
        state._pendingEvents.pop_front();
        if (!state._overflowReported) {
            state._overflowReported = true;
            Engine::Log::Warning("[RuntimeTelemetry] No analytics service yet: the oldest queued lifecycle events are dropped.");
        }
    }
    // Queues its own copy of the list, so the entry doesn't share the caller's list object while
    // it waits.
    state._pendingEvents.push_back({eventName, std::make_shared<const ParameterList>(*parameters)});
}

void RuntimeTelemetry::LogStartupBeginOnce()
{
    auto& state = Current();
    if (state._startupBeginLogged) return;
    state._startupBeginLogged = true;
    LogEvent("startup_begin");
}

void RuntimeTelemetry::FlushPendingEvents()
{
    auto& state = Current();
    if (state._pendingEvents.empty()) return;
    auto service = TryGetAnalyticsService();
    if (!service) return;
    // The queue is moved out before sending, so an event queued during the loop goes into the
    // emptied queue and can't disturb the iteration. The clear is needed because a moved-from
    // deque has no guaranteed content.
    auto pending = std::move(state._pendingEvents);
    state._pendingEvents.clear();
    state._overflowReported = false;
    for (const auto& event : pending) service->LogLifecycleEvent(event.EventName, event.Parameters);
}

} // namespace DragRacing::Analytics
