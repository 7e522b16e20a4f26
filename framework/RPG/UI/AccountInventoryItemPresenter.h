#pragma once

#include "framework/RPG/UI/InventoryItemPresenter.h"

namespace Korrin::RPG::UI {

// The stack of one definition in the account's inventory: the player's wallet.
class AccountInventoryItemPresenter : public InventoryItemPresenter {
protected:
    void Initialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
};

} // namespace Korrin::RPG::UI
