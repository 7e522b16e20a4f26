#pragma once

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/platform/DeepLinkSocket.h"

namespace App {

// A copy of the game already running takes the link; true when it did, and this copy ends. Called
// before this copy touches its data folder.
bool HandLinkToRunningGame(const std::string& link, const std::string& socketPath = Engine::DeepLinkSocket::DefaultPath());

// The game's links on the desktop: the launch link from the command line, and while this lives,
// the links later copies hand over, polled each frame and delivered on the main loop.
class DeepLinkChannel final {
public:
    DeepLinkChannel(Engine::Runtime& runtime, const std::string& launchLink,
                    const std::string& socketPath = Engine::DeepLinkSocket::DefaultPath());

    bool Listening() const { return _socket != nullptr; }

private:
    std::unique_ptr<Engine::DeepLinkSocket> _socket;
    Engine::ScopedSubscription _poll;
};

} // namespace App
