/*
 * Points the inventory presenter at the pawn of one chosen player. The players manager leads to
 * the player's controller and the controller leads to its pawn; each step is read once for what
 * exists already and subscribed to for what comes later.
 */
#include "framework/RPG/UI/PlayerPawnInventoryPresenter.h"

#include "framework/Core/Pawn.h"

namespace Korrin::RPG::UI {

void PlayerPawnInventoryPresenter::Initialize()
{
    InventoryItemPresenter::Initialize();
    _playerManager = ServiceLocator()->Get<Core::IPlayersManager>(Architecture::ServiceLocatorScope::Scene);
    if (!_playerManager) return;
    _playerCreated = _playerManager->OnPlayerCreated().SubscribeScoped(
        [this](int index, Core::PlayerController* controller) { OnPlayerCreated(index, controller); });
    // Covers a player that exists already. If there is none yet, BindController stores none, and
    // the subscription above binds the controller once it is created.
    BindController(_playerManager->GetPlayer(_playerIndex));
}

void PlayerPawnInventoryPresenter::Deinitialize()
{
    // Both callbacks capture this presenter, so they are disconnected before the base class is
    // deinitialized.
    _playerCreated.Reset();
    _pawnChanged.Reset();
    InventoryItemPresenter::Deinitialize();
}

void PlayerPawnInventoryPresenter::BindController(Core::PlayerController* controller)
{
    // The former controller is disconnected first, so its later pawn changes can't set the actor
    // here. Binding none leaves the actor as it was.
    _pawnChanged.Reset();
    _playerController = controller;
    if (!controller) return;
    _pawnChanged = controller->OnControlledPawnChanged.SubscribeScoped([this](Core::Pawn* pawn) { OnControlledPawnChanged(pawn); });
    // A pawn that is already controlled is taken at once, without waiting for a change.
    if (Core::Pawn* pawn = controller->ControlledPawn()) SetActor(pawn);
}

void PlayerPawnInventoryPresenter::OnPlayerCreated(int index, Core::PlayerController* controller)
{
    if (index == _playerIndex) BindController(controller);
}

// No pawn keeps the previous actor.
void PlayerPawnInventoryPresenter::OnControlledPawnChanged(Core::Pawn* pawn)
{
    if (pawn) SetActor(pawn);
}

Engine::Component* PlayerPawnInventoryPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<PlayerPawnInventoryPresenter>();
    CopyContainerPresenterTo(*copy);
    // Only the index is copied here; the clone looks up the manager and controller in its own
    // Initialize.
    copy->_playerIndex = _playerIndex;
    return copy;
}

} // namespace Korrin::RPG::UI
