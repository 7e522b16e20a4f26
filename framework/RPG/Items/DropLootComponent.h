#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "framework/Architecture/ServiceLocatorScope.h"
#include "framework/Core/BaseActorComponent.h"
#include "framework/Core/TransformComponent.h"
#include "framework/RPG/IItemFactory.h"
#include "framework/RPG/Item.h"
#include "framework/RPG/Items/IItemWorldObjectFactory.h"
#include "framework/RPG/LootGroup.h"

namespace Korrin::RPG::Items {

// Scatters loot around its actor: the items it holds ready and those rolled from its groups,
// each a world object thrown to a point at _dropDistance in a random direction.
class DropLootComponent : public Core::BaseActorComponent {
public:
    void Initialize() override;

    void DropLoot();
    void DropItem(const std::shared_ptr<Item>& item);
    virtual Engine::Vector3 ComputeDropToPosition();
    Engine::Vector3 ValidateNavMeshDropPosition(Engine::Vector3 position) const;

    // Set by the scene builder.
    Architecture::ServiceLocatorScope _itemWorldObjectFactoryLocatorScope = Architecture::ServiceLocatorScope::Scene;
    Engine::Ref<Core::TransformComponent> _transformComponent;
    bool _dropToNavmesh = false;
    float _dropDistance = 1.0f;
    std::vector<std::shared_ptr<Item>> PreGeneratedLoot;
    std::vector<LootGroup> GeneratedLoot;

private:
    Engine::Vector3 Position() const;

    std::shared_ptr<IItemFactory> _itemFactory;
    std::shared_ptr<IItemWorldObjectFactory> _worldObjectFactory;
};

} // namespace Korrin::RPG::Items
