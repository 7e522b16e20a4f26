#pragma once

#include <string>

#include "engine/platform/IDeepLinks.h"

namespace Engine {

// The desktop's links: the launch link comes from the command line, later ones are handed in
// by whoever receives them (the executable's local channel, a test).
class LocalDeepLinks final : public IDeepLinks {
public:
    std::string LaunchUrl() const override { return _launchUrl; }
    void SetLaunchUrl(std::string url) { _launchUrl = std::move(url); }
    // A link that arrived while the game runs; call on the main loop.
    void Deliver(const std::string& url) { OnDeepLinkActivated.Raise(url); }

private:
    std::string _launchUrl;
};

} // namespace Engine
