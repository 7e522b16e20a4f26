/*
 * Creates, looks up and removes local players, whose index is their position in one list. Creation
 * clones the template, names the clone, stores it and then raises the created event.
 */
#include "framework/Core/PlayersManager.h"

#include <string>

#include "engine/core/Log.h"

namespace Korrin::Core {

PlayersManager::PlayersManager(PlayerController* controllerTemplate, Engine::GameObject* parent)
    : _template(controllerTemplate), _playerControllerParent(Engine::GameObject::Create("PlayerControllers", parent))
{
}

PlayerController* PlayersManager::CreateLocalPlayer()
{
    PlayerController* controller = Engine::GameObject::Instantiate(_template.Get(), _playerControllerParent.Get());
    if (!controller) {
        Engine::Log::Error("[PlayersManager] No player controller template to create a local player from.");
        return nullptr;
    }
    // The size before the append is the new index: with two players stored, the third gets 2 and
    // is named PlayerController_2.
    int index = static_cast<int>(_players.size());
    controller->GetGameObject()->SetName("PlayerController_" + std::to_string(index));
    controller->SetName(controller->GetGameObject()->Name());
    _players.emplace_back(controller);
    // Raised after the append, so a handler can already find the controller with GetPlayer(index).
    _onPlayerCreated.Raise(index, controller);
    return controller;
}

void PlayersManager::RemoveLocalPlayer(int index)
{
    if (index < 0 || index >= static_cast<int>(_players.size())) return;
    // Later players move down one place: after removing 1 of 0, 1, 2, the former 2 answers to 1.
    // The event still carries the index that was removed.
    _players.erase(_players.begin() + index);
    _onPlayerRemoved.Raise(index);
}

PlayerController* PlayersManager::GetPlayer(int index) const
{
    if (index < 0 || index >= static_cast<int>(_players.size())) return nullptr;
    return _players[static_cast<size_t>(index)].Get();
}

} // namespace Korrin::Core
