#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Engine {

// The links that open the game: the one it was started with and those that arrive while it
// runs. Links arrive on the main loop.
class IDeepLinks {
public:
    virtual ~IDeepLinks() = default;
    // The link the application was started with; empty when it was started without one.
    virtual std::string LaunchUrl() const = 0;

    Event<const std::string&> OnDeepLinkActivated;
};

} // namespace Engine
