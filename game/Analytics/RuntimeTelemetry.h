#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "framework/Analytics/Parameter.h"

namespace DragRacing::Analytics {

class AnalyticsService;

// Lifecycle events, logged at once when the game's analytics service exists and queued (in
// order) until it does. The queue belongs to the runtime, so it survives scene loads and
// restarts of start-up.
class RuntimeTelemetry final {
public:
    // A start-up that never gets its analytics service must not grow the queue for ever.
    static constexpr std::size_t MaxPendingEvents = 256;

    struct PendingEvent {
        std::string EventName;
        Korrin::Analytics::Parameters Parameters;
    };

    static void LogEvent(const std::string& eventName, Korrin::Analytics::Parameters parameters = nullptr);
    static void LogStartupBeginOnce();
    static void FlushPendingEvents();
    static bool TryLogEvent(const std::string& eventName, const Korrin::Analytics::Parameters& parameters);
    static std::shared_ptr<AnalyticsService> TryGetAnalyticsService();

    static std::size_t PendingCount();

private:
    struct State {
        std::deque<PendingEvent> _pendingEvents;
        bool _startupBeginLogged = false;
        bool _overflowReported = false;
    };
    static State& Current();
};

} // namespace DragRacing::Analytics
