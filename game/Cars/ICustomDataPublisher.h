#pragma once

#include <stop_token>

#include "engine/core/Async.h"

namespace DragRacing::Cars {

// What the garage needs of the users service: a way to send the selected car and the personal
// bests to the backend once they change. The users service implements it and registers itself
// under it too, so the garage never includes the users' headers.
class ICustomDataPublisher {
public:
    virtual ~ICustomDataPublisher() = default;
    // A failure is logged by the implementation and gives false.
    virtual Engine::Async<bool> TryUpdateCustomDataAsync(std::stop_token token) = 0;
};

} // namespace DragRacing::Cars
