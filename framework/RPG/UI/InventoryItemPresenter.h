#pragma once

#include "engine/core/Ref.h"
#include "framework/Core/Actor.h"
#include "framework/RPG/UI/ContainerItemPresenter.h"

namespace Korrin::RPG::UI {

// The stack of one definition in an actor's inventory.
class InventoryItemPresenter : public ContainerItemPresenter {
public:
    // None keeps the container shown before.
    void SetActor(Core::Actor* actor);
    Core::Actor* Actor() const { return _actor.Get(); }

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    Engine::Ref<Core::Actor> _actor;
};

} // namespace Korrin::RPG::UI
