#pragma once

#include <stop_token>

#include "engine/core/Async.h"

namespace DragRacing::Users {

// The users service as the garage and the car screens call it: they start the publication of
// the player's profile custom data and never wait for it. The rest of the interface joins with
// the users service itself.
class IUsersService {
public:
    virtual ~IUsersService() = default;

    // Sends the personal bests and the garage's selected car (id, power index, current design);
    // a failure is logged by the service and gives false.
    virtual Engine::Async<bool> TryUpdateCustomDataAsync(std::stop_token cancellation) = 0;
};

} // namespace DragRacing::Users
