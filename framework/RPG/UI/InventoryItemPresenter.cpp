/*
 * Turns an actor into a container by looking up its inventory component, then leaves display and
 * updates to the base class.
 */
#include "framework/RPG/UI/InventoryItemPresenter.h"

#include "framework/RPG/InventoryComponent.h"

namespace Korrin::RPG::UI {

void InventoryItemPresenter::SetActor(Core::Actor* actor)
{
    _actor = actor;
    if (actor) SetContainer(actor->GetComponentFromLocator<Items::InventoryComponent>());
}

Engine::Component* InventoryItemPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<InventoryItemPresenter>();
    // The actor isn't copied, so a clone needs its own SetActor call.
    CopyContainerPresenterTo(*copy);
    return copy;
}

} // namespace Korrin::RPG::UI
