#pragma once

#include <optional>
#include <string>

#include "engine/platform/IGameServices.h"

namespace Engine {

// The game-services sign-in of the desktop build (and of tests): signed in when a cloud folder
// is set; a sign-in reports its status on the main loop.
class LocalGameServices final : public IGameServices {
public:
    bool IsAvailable() const override { return Available; }
    bool IsSignedIn() const override { return SignedIn; }
    void SignIn() override;

    bool Available = true;
    bool SignedIn = false;
    std::optional<std::string> SignInError; // the next sign-in fails with it
    int SignInRequests = 0;
};

} // namespace Engine
