/*
 * Keeps an actor's items in one list and announces each change to it. Recipes and saved records go
 * through the factory, and the finished item then enters by the single-item Put, which either
 * merges it into a held stack or appends it. Saved records are first turned into recipes with the
 * help of the database. Take works the other way, from the newest entry back, and gathers what it
 * removes into one item. Initialize must run first, since it fetches the factory and the database.
 */
#include "framework/RPG/InventoryComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/AppServiceLocator.h"

namespace Korrin::RPG::Items {

using Architecture::AppServiceLocator;
using Architecture::ServiceLocatorScope;

void InventoryComponent::Initialize()
{
    BaseActorComponent::Initialize();
    auto& locator = AppServiceLocator::Instance();
    // Either service may be absent: the methods that use them test for null and report nothing
    // made or found.
    _itemFactory = locator.Get<IItemFactory>(ServiceLocatorScope::Application);
    _itemsDatabase = locator.Get<ItemsGameDatabase>(ServiceLocatorScope::Application);
}

void InventoryComponent::Deinitialize()
{
    BaseActorComponent::Deinitialize();
}

std::vector<ItemSaveData> InventoryComponent::GetSaveData() const
{
    std::vector<ItemSaveData> list;
    list.reserve(_items.size());
    for (const auto& item : _items) {
        ItemSaveData data;
        // Id 0 stands for an item without an entity; a missing rarity leaves its optional id
        // unset.
        data.ItemEntityID = item->ItemEntity() ? item->ItemEntity()->ID() : 0;
        if (item->Rarity()) data.RarityEntityID = item->Rarity()->ID();
        data.Level = item->Level();
        data.Amount = item->Amount();
        list.push_back(data);
    }
    return list;
}

// Without a database the entity stays empty, and Put and IE_Put refuse such a recipe.
ItemFactoryData InventoryComponent::CreateItemFactoryData(std::int32_t itemID, std::optional<std::int32_t> rarityID, std::int32_t level,
                                                          float amount) const
{
    ItemFactoryData data;
    if (_itemsDatabase) {
        data.ItemEntity = _itemsDatabase->GetItemByEntityID(itemID);
        if (rarityID) data.Rarity = _itemsDatabase->GetRarityByEntityID(*rarityID);
    }
    data.Level = level;
    data.Amount = amount;
    return data;
}

bool InventoryComponent::Contains(const Items::ItemEntity* itemEntity) const
{
    return Get(itemEntity) != nullptr;
}

// Sums over all entries, since an entity that does not stack can hold several. Rarity is ignored,
// so the total can exceed what a Take restricted to one rarity will find.
float InventoryComponent::GetAmount(const Items::ItemEntity* itemEntity) const
{
    float amount = 0;
    for (const auto& item : _items)
        if (item->ItemEntity().get() == itemEntity) amount += item->Amount();
    return amount;
}

// Matches by object identity, not by id, and returns the oldest matching entry.
std::shared_ptr<Item> InventoryComponent::Get(const Items::ItemEntity* itemEntity) const
{
    for (const auto& item : _items)
        if (item->ItemEntity().get() == itemEntity) return item;
    return nullptr;
}

void InventoryComponent::Put(const std::shared_ptr<Item>& item)
{
    if (!item) return;
    if (item->ItemEntity() && item->ItemEntity()->Stackable) {
        // Holding 5 and putting 3 raises the held stack to 8 and reports (held, 5, 8); the given
        // object keeps its own 3.
        if (auto held = Get(item->ItemEntity().get())) {
            // The given object is not stored: its rarity and level are dropped.
            const float from = held->Amount();
            held->SetAmount(from + item->Amount());
            OnItemAmountChanged.Raise(held, from, held->Amount());
            return;
        }
    }
    // The only place the list grows. Null was refused above, so the loops elsewhere can use
    // entries without a check.
    _items.push_back(item);
    OnItemAdded.Raise(item);
    OnItemAmountChanged.Raise(item, 0.0f, item->Amount());
}

void InventoryComponent::Put(const std::vector<std::shared_ptr<Item>>& items)
{
    for (const auto& item : items) Put(item);
}

void InventoryComponent::Put(const ItemFactoryData& itemData, PutCallback onCompleted)
{
    // An id the content does not know (a reward or redeem code naming a removed item) makes
    // no stack of nothing.
    if (!itemData.ItemEntity) {
        Engine::Log::Warning("[InventoryComponent] An item without an entity was not put.");
        if (onCompleted) onCompleted(nullptr);
        return;
    }
    if (!_itemFactory) {
        LogError("[InventoryComponent] No item factory registered: nothing was put.");
        if (onCompleted) onCompleted(nullptr);
        return;
    }
    // The factory may answer after this component is gone. The reference then yields null, and the
    // item is not stored, though the callback still receives it.
    Engine::Ref<InventoryComponent> self(this);
    _itemFactory->CreateItem(itemData, [self, onCompleted = std::move(onCompleted)](std::shared_ptr<Item> item) {
        if (auto* inventory = self.Get()) inventory->Put(item);
        // This is the item the factory made, which after a merge is not the stack held in the
        // list. It is null when the factory made none.
        if (onCompleted) onCompleted(item);
    });
}

void InventoryComponent::Put(std::vector<ItemSaveData> records, ItemListCallback onCompleted)
{
    StartRoutine(IE_Put(std::move(records), std::move(onCompleted)));
}

// Converts saved records to recipes, dropping unusable ones, and hands the rest to the other
// overload. The list passed to the callback can therefore be shorter than the records.
Engine::Routine InventoryComponent::IE_Put(std::vector<ItemSaveData> records, ItemListCallback onCompleted)
{
    std::vector<ItemFactoryData> list;
    list.reserve(records.size());
    for (const ItemSaveData& record : records) {
        ItemFactoryData data = CreateItemFactoryData(record.ItemEntityID, record.RarityEntityID, record.Level, record.Amount);
        // Saved records are outside input: an entity the content no longer has, or an amount
        // that is no number, is dropped rather than held as a broken stack.
        if (!data.ItemEntity) {
            Engine::Log::Warning(Engine::Format("[InventoryComponent] Saved item id {0} is unknown: skipped.", record.ItemEntityID));
            continue;
        }
        if (!std::isfinite(record.Amount)) {
            Engine::Log::Warning(Engine::Format("[InventoryComponent] Saved item id {0} has an invalid amount: skipped.", record.ItemEntityID));
            continue;
        }
        if (record.RarityEntityID && !data.Rarity)
            Engine::Log::Warning(Engine::Format("[InventoryComponent] Saved rarity id {0} is unknown: the item keeps no rarity.", *record.RarityEntityID));
        list.push_back(std::move(data));
    }
    co_await IE_Put(std::move(list), std::move(onCompleted));
}

// Puts one recipe at a time, so entries keep the order of the records even with a factory that
// answers late. With a factory that answers inside the call no frame is waited.
Engine::Routine InventoryComponent::IE_Put(std::vector<ItemFactoryData> records, ItemListCallback onCompleted)
{
    // Shared with the callback, as is the done flag, so that an answer arriving after this routine
    // was stopped still writes to live memory.
    auto result = std::make_shared<std::vector<std::shared_ptr<Item>>>();
    for (const ItemFactoryData& data : records) {
        auto done = std::make_shared<bool>(false);
        Put(data, [result, done](std::shared_ptr<Item> item) {
            if (item) result->push_back(std::move(item));
            *done = true;
        });
        while (!*done) co_await Engine::NextFrame{};
    }
    if (onCompleted) onCompleted(*result);
}

// Removes up to the amount and reports it as one item. With entries of 3 and then 5, taking 6
// removes the 5 whole, leaves 2 of the 3 and reports 6. If less is held, all of it goes and the
// smaller item is reported, so check GetAmount first; with no match the callback gets null.
void InventoryComponent::Take(const std::shared_ptr<Items::ItemEntity>& itemEntity, float amount, PutCallback callback,
                              const std::shared_ptr<ItemRarityEntity>& rarity)
{
    // A negative take would add to the stack it walks (and NaN would empty it): refuse both.
    if (!(amount >= 0)) {
        Engine::Log::Warning(Engine::Format("[InventoryComponent] Take of {0} refused: the amount must be 0 or more.", amount));
        if (callback) callback(nullptr);
        return;
    }

    float remaining = amount;
    std::shared_ptr<Item> result;
    // Going backwards, erasing an entry does not shift those still to be visited.
    for (std::size_t i = _items.size(); i-- > 0;) {
        if (i >= _items.size()) continue; // a listener took entries meanwhile
        // A counted copy keeps the entry alive after it is erased from the list.
        std::shared_ptr<Item> entry = _items[i];
        if (entry->ItemEntity() != itemEntity) continue;
        if (rarity && entry->Rarity() != rarity) continue;

        // The entry holds more than is still needed: it stays, reduced, and ends the walk.
        if (entry->Amount() > remaining) {
            const float from = entry->Amount();
            entry->ChangeAmount(-remaining);
            OnItemAmountChanged.Raise(entry, from, entry->Amount());
            if (!result) {
                // The new item carries the asked rarity (possibly none), not the entry's.
                if (_itemFactory) {
                    _itemFactory->CreateItem(itemEntity, rarity, entry->Level(), remaining, std::move(callback));
                } else {
                    LogError("[InventoryComponent] No item factory registered: the taken part is reported as nothing.");
                    if (callback) callback(nullptr);
                }
                // The callback has already been used or moved into the factory call, so the code
                // must not reach the final one.
                return;
            }
            result->ChangeAmount(remaining);
            break;
        }

        if (!result) {
            // The first entry taken whole becomes the result, so its rarity and level are the ones
            // reported; later entries add only their amount.
            result = entry;
        } else {
            const float from = result->Amount();
            result->ChangeAmount(entry->Amount());
            OnItemAmountChanged.Raise(result, from, result->Amount());
        }
        // Searched afresh because listeners to the event above may have changed the list, making
        // the index stale.
        auto at = std::find(_items.begin(), _items.end(), entry);
        if (at != _items.end()) _items.erase(at);
        OnItemRemoved.Raise(entry);
        // The entry keeps its amount, since it may be the result handed to the caller; the 0
        // describes what the inventory still holds of it.
        OnItemAmountChanged.Raise(entry, entry->Amount(), 0.0f);
        remaining -= entry->Amount();
        if (remaining <= 0) break;
    }
    if (callback) callback(result);
}

} // namespace Korrin::RPG::Items
