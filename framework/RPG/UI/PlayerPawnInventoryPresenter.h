#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Core/IPlayersManager.h"
#include "framework/Core/PlayerController.h"
#include "framework/RPG/UI/InventoryItemPresenter.h"

namespace Korrin::RPG::UI {

// The stack of one definition in the inventory of the pawn a local player controls, following
// the player's creation and every change of its pawn.
class PlayerPawnInventoryPresenter : public InventoryItemPresenter {
public:
    Core::PlayerController* PlayerController() const { return _playerController.Get(); }

    // Set by the scene builder.
    std::int32_t _playerIndex = 0;

protected:
    void Initialize() override;
    void Deinitialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    void BindController(Core::PlayerController* controller);
    void OnPlayerCreated(int index, Core::PlayerController* controller);
    void OnControlledPawnChanged(Core::Pawn* pawn);

    std::shared_ptr<Core::IPlayersManager> _playerManager;
    Engine::Ref<Core::PlayerController> _playerController;
    Engine::ScopedSubscription _playerCreated;
    Engine::ScopedSubscription _pawnChanged;
};

} // namespace Korrin::RPG::UI
