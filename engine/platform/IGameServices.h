#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace Engine {

// A sign-in status the platform reports: an error, or whether the local player is signed in.
struct GameServicesStatus {
    std::optional<std::string> Error;
    bool SignedIn = false;
};

// The phone platform's game-services sign-in. Status notifications arrive on the main loop.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    virtual bool IsAvailable() const = 0;
    virtual bool IsSignedIn() const = 0;
    // Interactive sign-in; the outcome comes as a StatusChanged notification.
    virtual void SignIn() = 0;

    Event<GameServicesStatus> StatusChanged;
};

} // namespace Engine
