#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/Core/Actor.h"
#include "framework/Core/BaseActorComponent.h"
#include "framework/RPG/IItemContainer.h"
#include "framework/RPG/IItemFactory.h"
#include "framework/RPG/ItemsGameDatabase.h"

namespace Korrin::RPG::Items {

// The items of an actor, in insertion order. On the account actor it is the wallet: prices are
// paid with Take after checking GetAmount, rewards granted with Put.
class InventoryComponent : public Core::BaseActorComponent, public IItemContainer {
public:
    void Initialize() override;
    void Deinitialize() override;

    const std::vector<std::shared_ptr<Item>>& Items() const { return _items; }
    std::vector<ItemSaveData> GetSaveData() const;
    ItemFactoryData CreateItemFactoryData(std::int32_t itemID, std::optional<std::int32_t> rarityID, std::int32_t level, float amount) const;

    bool Contains(const Items::ItemEntity* itemEntity) const override;
    float GetAmount(const Items::ItemEntity* itemEntity) const override;
    Engine::Routine IE_Put(std::vector<ItemSaveData> records, ItemListCallback onCompleted) override;
    Engine::Routine IE_Put(std::vector<ItemFactoryData> records, ItemListCallback onCompleted) override;
    // Starts IE_Put as a routine of this component and returns at once.
    void Put(std::vector<ItemSaveData> records, ItemListCallback onCompleted);
    void Put(const ItemFactoryData& itemData, PutCallback onCompleted) override;
    void Put(const std::vector<std::shared_ptr<Item>>& items) override;
    void Put(const std::shared_ptr<Item>& item) override;
    std::shared_ptr<Item> Get(const Items::ItemEntity* itemEntity) const override;
    void Take(const std::shared_ptr<Items::ItemEntity>& itemEntity, float amount, PutCallback callback,
              const std::shared_ptr<ItemRarityEntity>& rarity) override;

private:
    std::vector<std::shared_ptr<Item>> _items;
    std::shared_ptr<IItemFactory> _itemFactory;
    std::shared_ptr<ItemsGameDatabase> _itemsDatabase;
};

} // namespace Korrin::RPG::Items
