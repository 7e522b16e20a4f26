/*
 * Implements the players interface over a list of controller references, a template and a parent
 * object that the constructor creates. Creating and removing players changes the list and then
 * raises the matching event, so listeners see the list as it stands after the change.
 */
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Core/IPlayersManager.h"
#include "framework/Core/PlayerController.h"

namespace Korrin::Core {

// Clones local player controllers from a template under a "PlayerControllers" object.
class PlayersManager final : public IPlayersManager {
public:
    // A null template is accepted here and shows up later, when CreateLocalPlayer logs an error
    // and returns null.
    PlayersManager(PlayerController* controllerTemplate, Engine::GameObject* parent);

    PlayerController* CreateLocalPlayer() override;
    void RemoveLocalPlayer(int index) override;
    PlayerController* GetPlayer(int index) const override;
    PlayerCreatedDelegate& OnPlayerCreated() override { return _onPlayerCreated; }
    PlayerRemovedDelegate& OnPlayerRemoved() override { return _onPlayerRemoved; }

    int PlayerCount() const { return static_cast<int>(_players.size()); }
    Engine::GameObject* PlayerControllerParent() const { return _playerControllerParent.Get(); }

private:
    PlayerCreatedDelegate _onPlayerCreated;
    PlayerRemovedDelegate _onPlayerRemoved;
    // Positions are not stable keys: a removal renumbers the players behind it.
    std::vector<Engine::Ref<PlayerController>> _players; // index = player index
    Engine::Ref<PlayerController> _template;
    Engine::Ref<Engine::GameObject> _playerControllerParent;
};

} // namespace Korrin::Core
