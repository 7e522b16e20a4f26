/*
 * Declares what holding items means to callers: querying by entity, putting in and taking out,
 * with events for those who watch. Entities are passed as plain pointers for queries, while work
 * that may need an item to be made answers through a callback.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/RPG/Item.h"
#include "framework/RPG/ItemFactoryData.h"
#include "framework/RPG/ItemSaveData.h"

namespace Korrin::RPG::Items {

using ItemEvent = Engine::Event<const std::shared_ptr<Item>&>;
using ItemAmountChangeDelegate = Engine::Event<const std::shared_ptr<Item>&, float, float>; // (item, from, to)
using ItemListCallback = std::function<void(std::vector<std::shared_ptr<Item>>)>;
using PutCallback = std::function<void(std::shared_ptr<Item>)>;

// Something that holds items: the inventory of an actor.
class IItemContainer {
public:
    virtual ~IItemContainer() = default;

    // In InventoryComponent this is raised for a new entry only; an amount merged into a held
    // stack raises just OnItemAmountChanged.
    ItemEvent OnItemAdded;
    ItemEvent OnItemRemoved;
    // A new entry reports from 0 and a removed one reports to 0, so this event alone is enough to
    // follow totals.
    ItemAmountChangeDelegate OnItemAmountChanged;

    virtual bool Contains(const Items::ItemEntity* itemEntity) const = 0;
    virtual float GetAmount(const Items::ItemEntity* itemEntity) const = 0;
    // Parameters by value: these are coroutines.
    virtual Engine::Routine IE_Put(std::vector<ItemSaveData> records, ItemListCallback onCompleted) = 0;
    virtual Engine::Routine IE_Put(std::vector<ItemFactoryData> records, ItemListCallback onCompleted) = 0;
    // The callback receives null when no item could be made.
    virtual void Put(const ItemFactoryData& itemData, PutCallback onCompleted) = 0;
    virtual void Put(const std::vector<std::shared_ptr<Item>>& items) = 0;
    virtual void Put(const std::shared_ptr<Item>& item) = 0;
    virtual std::shared_ptr<Item> Get(const Items::ItemEntity* itemEntity) const = 0;
    // rarity none matches any rarity; the callback may be empty.
    virtual void Take(const std::shared_ptr<Items::ItemEntity>& itemEntity, float amount, PutCallback callback,
                      const std::shared_ptr<ItemRarityEntity>& rarity) = 0;
};

} // namespace Korrin::RPG::Items
