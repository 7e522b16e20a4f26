#pragma once

#include "engine/core/Event.h"

namespace Korrin::Core {

class PlayerController;

// The local players of a scene, by index.
class IPlayersManager {
public:
    using PlayerCreatedDelegate = Engine::Event<int, PlayerController*>; // player index, controller
    using PlayerRemovedDelegate = Engine::Event<int>;                    // player index

    virtual ~IPlayersManager() = default;
    virtual PlayerController* CreateLocalPlayer() = 0;
    virtual void RemoveLocalPlayer(int index) = 0;
    virtual PlayerController* GetPlayer(int index) const = 0;
    virtual PlayerCreatedDelegate& OnPlayerCreated() = 0;
    virtual PlayerRemovedDelegate& OnPlayerRemoved() = 0;
};

} // namespace Korrin::Core
