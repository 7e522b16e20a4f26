#pragma once

#include "framework/RPG/ItemObjectPawn.h"

namespace Korrin::RPG::Items {

// An item held in a socket; while initialised it is its item's EquipObject.
class ItemEquipObjectPawn : public ItemObjectPawn {
public:
    void Initialize() override;
    void Destroy() override;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
};

} // namespace Korrin::RPG::Items
