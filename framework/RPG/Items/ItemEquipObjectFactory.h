#pragma once

#include "framework/RPG/Items/IItemEquipObjectFactory.h"

namespace Korrin::RPG::Items {

// Equipment objects cloned from the definition's equipment template.
class ItemEquipObjectFactory final : public IItemEquipObjectFactory {
public:
    void Create(const std::shared_ptr<Item>& item, Engine::GameObject* parent, std::function<void(ItemObjectPawn*)> completion) override;
};

} // namespace Korrin::RPG::Items
