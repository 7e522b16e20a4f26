#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

namespace Korrin::Core {

// Wall-clock time in UTC, the daily reset and callbacks at a wall-clock moment.
class ITimeService {
public:
    using Callback = Engine::Delegate<void()>;

    virtual ~ITimeService() = default;
    virtual Engine::Event<>& OnDayReseted() = 0;
    virtual Engine::DateTime GetDayResetTime() const = 0; // the next daily reset, as last computed
    virtual Engine::DateTime GetCurrentTime() const = 0;
    // Calls back once at the moment; a moment already reached, an absent callback or a pending
    // equal request (same callback, same moment) does nothing.
    virtual void InvokeAt(Engine::DateTime moment, Callback callback) = 0;
};

} // namespace Korrin::Core
