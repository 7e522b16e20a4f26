/*
 * Drops prepared items first, then rolls each loot group and has the item factory build what comes
 * out. Both paths end in DropItem, which asks the world object factory for a pawn and throws it to
 * a random point around the actor. Factory results arrive through callbacks that check that the
 * component still exists.
 */
#include "framework/RPG/Items/DropLootComponent.h"

#include "engine/core/NavMesh.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Runtime.h"
#include "framework/Architecture/AppServiceLocator.h"

namespace Korrin::RPG::Items {

void DropLootComponent::Initialize()
{
    BaseActorComponent::Initialize();
    auto& locator = Architecture::AppServiceLocator::Instance();
    _itemFactory = locator.Get<IItemFactory>(Architecture::ServiceLocatorScope::Application);
    _worldObjectFactory = locator.Get<IItemWorldObjectFactory>(_itemWorldObjectFactoryLocatorScope);
}

void DropLootComponent::DropLoot()
{
    for (const auto& item : PreGeneratedLoot) DropItem(item);
    auto& random = Engine::Runtime::Current().SharedRandom();
    for (const auto& group : GeneratedLoot) {
        // With a Chance of 0.25, a draw of 0.4 skips the whole group and a draw of 0.1 lets it
        // roll.
        if (random.Value() > group.Chance) continue;
        // The number of collections sets the number of rolls, so a group with three collections is
        // rolled three times.
        for (std::size_t roll = 0; roll < group.LootCollections.size(); ++roll) {
            const auto collection = group.RoolCollection();
            if (!collection) continue; // an entry without a collection drops nothing
            for (const auto& entry : collection->GenerateContent()) {
                if (!_itemFactory) continue;
                Engine::Ref<DropLootComponent> self(this);
                _itemFactory->CreateItem(entry, [self](std::shared_ptr<Item> item) {
                    if (auto* component = self.Get(); component && item) component->DropItem(item);
                });
            }
        }
    }
}

Engine::Vector3 DropLootComponent::Position() const
{
    return _transformComponent ? _transformComponent->Position() : Transform().Position();
}

void DropLootComponent::DropItem(const std::shared_ptr<Item>& item)
{
    if (!_worldObjectFactory || !item) return;
    Engine::Ref<DropLootComponent> self(this);
    _worldObjectFactory->Create(item, nullptr, [self](ItemWorldObjectPawn* pawn) {
        auto* component = self.Get();
        if (!component || !pawn) return;
        // Start and target are worked out when the pawn arrives, so they follow an actor that has
        // moved since the request.
        pawn->Drop(component->Position(), component->ComputeDropToPosition());
    });
}

Engine::Vector3 DropLootComponent::ComputeDropToPosition()
{
    const Engine::Vector3 forward = _transformComponent ? _transformComponent->Forward() : Transform().Forward();
    const float angle = Engine::Runtime::Current().SharedRandom().Value() * 360.0f;
    // Turns the forward direction around the up axis and scales it: an angle of 180 and a distance
    // of 2 give a point 2 units behind.
    const Engine::Vector3 point = Position() + Engine::Quaternion::AngleAxis(angle, Engine::Vector3::Up()) * forward * _dropDistance;
    return _dropToNavmesh ? ValidateNavMeshDropPosition(point) : point;
}

Engine::Vector3 DropLootComponent::ValidateNavMeshDropPosition(Engine::Vector3 position) const
{
    // Keeps the original point when the navigation mesh yields none for it, so the loot still
    // drops.
    return Engine::NavMesh::Current().SamplePosition(position, 5.0f).value_or(position);
}

} // namespace Korrin::RPG::Items
