#pragma once

#include <cstdint>

#include "game/Analytics/CounterID.h"

namespace DragRacing::Analytics {

class IAnalyticsCounter {
public:
    virtual ~IAnalyticsCounter() = default;
    // The new count: the stored one plus the increment, or the increment for a new counter.
    virtual std::int32_t IncreaseCountValue(CounterID counter, std::int32_t increment) = 0;
    virtual bool TryGetCountValue(CounterID counter, std::int32_t& value) const = 0;
};

} // namespace DragRacing::Analytics
