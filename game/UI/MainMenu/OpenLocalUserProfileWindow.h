#pragma once

#include "engine/core/Component.h"

namespace DragRacing::UI {

// Bound to the local player's badge: the player's own profile. Before a sign-in succeeded
// (offline, a failed login) there is no profile to load, and the player is told so.
class OpenLocalUserProfileWindow final : public Engine::Component {
public:
    static constexpr const char* NotSignedInText = "Your profile is there once you are signed in. Check your connection and try again later.";

    void Open();
};

} // namespace DragRacing::UI
