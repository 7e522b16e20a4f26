#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/Core/Pawn.h"
#include "framework/Core/TransformComponent.h"
#include "framework/RPG/Item.h"

namespace Korrin::RPG::Items {

// A pawn that shows one runtime item in the scene.
class ItemObjectPawn : public Core::Pawn {
public:
    const std::shared_ptr<Items::Item>& Item() const { return _item; }
    void SetItem(std::shared_ptr<Items::Item> item) { _item = std::move(item); }
    Core::TransformComponent* TransformComponent() const { return _transformComponent.Get(); }

    // Set by the scene builder.
    Engine::Ref<Core::TransformComponent> _transformComponent;

private:
    std::shared_ptr<Items::Item> _item;
};

} // namespace Korrin::RPG::Items
