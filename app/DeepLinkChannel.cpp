/*
 * Passes links between copies of the game over a local socket. A starting copy offers its link to
 * a running one; a copy that stays sets its own launch link, then listens and polls the socket at
 * the start of each frame.
 */
#include "app/DeepLinkChannel.h"

#include "engine/core/Log.h"
#include "engine/platform/LocalDeepLinks.h"
#include "engine/platform/PlatformServices.h"

namespace App {

bool HandLinkToRunningGame(const std::string& link, const std::string& socketPath)
{
    // Without a link there is nothing to hand over, so the caller goes on with a normal start.
    if (link.empty() || socketPath.empty()) return false;
    return Engine::DeepLinkSocket::HandOff(socketPath, link);
}

DeepLinkChannel::DeepLinkChannel(Engine::Runtime& runtime, const std::string& launchLink, const std::string& socketPath)
{
    auto links = std::dynamic_pointer_cast<Engine::LocalDeepLinks>(Engine::PlatformServices::Of(runtime).DeepLinks());
    if (!links) {
        Engine::Log::Warning("The deep-link service is not the desktop's; links from the command line are ignored.");
        return;
    }
    // Set before listening, so the launch link counts even when the socket can't be opened.
    links->SetLaunchUrl(launchLink);
    std::string error;
    _socket = Engine::DeepLinkSocket::Listen(socketPath, error);
    if (!_socket) {
        Engine::Log::Info("Links that arrive while the game runs are not taken: " + error);
        return;
    }
    // The raw pointer relies on member order: _poll is declared after _socket, so it is destroyed
    // first.
    Engine::DeepLinkSocket* socket = _socket.get();
    // Held weakly, so the subscription doesn't keep the service alive; a link that comes after it
    // is gone is dropped.
    std::weak_ptr<Engine::LocalDeepLinks> weak = links;
    _poll = runtime.OnFrameBegin.SubscribeScoped([socket, weak] {
        socket->Poll([&weak](const std::string& link) {
            auto target = weak.lock();
            if (!target) return;
            Engine::Log::Info("A link arrived from another copy of the game.");
            target->Deliver(link);
        });
    });
}

} // namespace App
