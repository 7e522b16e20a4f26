/*
 * Binds the inherited inventory presenter to the account found in the application scope, so no
 * caller has to supply an actor.
 */
#include "framework/RPG/UI/AccountInventoryItemPresenter.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"

namespace Korrin::RPG::UI {

void AccountInventoryItemPresenter::Initialize()
{
    InventoryItemPresenter::Initialize();
    auto account = Architecture::AppServiceLocator::Instance().Get<AccountActor>(Architecture::ServiceLocatorScope::Application);
    // If no account is registered, this passes null and no container gets bound.
    SetActor(account.get());
}

Engine::Component* AccountInventoryItemPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<AccountInventoryItemPresenter>();
    // Only the definition and the base settings are copied; the clone finds the account in its own
    // Initialize.
    CopyContainerPresenterTo(*copy);
    return copy;
}

} // namespace Korrin::RPG::UI
