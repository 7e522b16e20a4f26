#pragma once

namespace Korrin::Architecture {

// Marks a type published on an EventBus.
class IEventBusEvent {
public:
    virtual ~IEventBusEvent() = default;
};

} // namespace Korrin::Architecture
