/*
 * Moves the account's inventory, tags and attributes between the save record and the live
 * components. On load, entries that the content cannot resolve are set aside in the carried lists.
 * On save, WriteCarried puts them back, so they survive a session that could not use them. It must
 * run after WriteInventory, which assigns the whole list and would discard carried items added
 * earlier.
 */
#include "game/Saves/AccountSaveSections.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "framework/RPG/RPGTagsComponent.h"

namespace DragRacing::Saves {

namespace {

using Korrin::RPG::Items::ItemSaveData;

// An entry the content knows: its item, and its rarity when it names one.
bool IsKnown(const Korrin::RPG::Items::ItemsGameDatabase* items, const ItemSaveData& record)
{
    // Without a database no item can be confirmed, so each record is carried rather than lost.
    if (!items || !items->GetItemByEntityID(record.ItemEntityID)) return false;
    // A rarity of -1 counts as none, like an absent one. An unknown rarity makes the whole record
    // unknown, even if its item exists.
    return !record.RarityEntityID || *record.RarityEntityID == -1 || items->GetRarityByEntityID(*record.RarityEntityID);
}

} // namespace

// ---- wallet ----

std::vector<ItemSaveData> AccountSaveSections::KnownInventory(const SlotSharedSaveData& saved,
                                                              const Korrin::RPG::Items::ItemsGameDatabase* items,
                                                              CarriedAccountEntries& carried)
{
    std::vector<ItemSaveData> known;
    // The conditional picks the destination list itself, not a copy. Order is kept within each
    // list, and carried entries are appended to what is already there.
    for (const auto& record : saved.AccountInventory) (IsKnown(items, record) ? known : carried.Inventory).push_back(record);
    return known;
}

void AccountSaveSections::WriteInventory(const Korrin::RPG::Items::InventoryComponent& inventory, SlotSharedSaveData& record)
{
    record.AccountInventory = inventory.GetSaveData();
}

// ---- progress tags ----

void AccountSaveSections::RestoreTags(const SlotSharedSaveData& saved, Korrin::RPG::RPGTagsComponent& tags,
                                      const Korrin::RPG::RPGGameDatabase* database, CarriedAccountEntries& carried)
{
    for (const auto& [id, count] : saved.AccountTags) {
        // With no database, each tag takes the carried path below.
        auto tag = database ? database->GetTagByEntityID(id) : nullptr;
        if (tag)
            tags.SetTag(tag, count);
        else
            carried.Tags.emplace(id, count);
    }
}

void AccountSaveSections::WriteTags(const Korrin::RPG::RPGTagsComponent& tags, SlotSharedSaveData& record)
{
    for (const auto& [tag, count] : tags.GetAllTags())
        if (tag) record.AccountTags.emplace(tag->ID(), count);
}

// ---- counters ----

void AccountSaveSections::RestoreAttributes(const SlotSharedSaveData& saved, Korrin::RPG::RPGAttributesComponent& attributes,
                                            CarriedAccountEntries& carried)
{
    for (const auto& [id, value] : saved.AccountAttributes) {
        auto* attribute = attributes.GetAttributeByEntityID(id);
        if (!attribute) {
            carried.Attributes.emplace(id, value);
            continue;
        }
        // Infinities are refused along with NaN. The value is not carried either, so the next
        // WriteAttributes saves the attribute's own base value in its place.
        if (!std::isfinite(value)) {
            Engine::Log::Warning("[PrepareAccountActor] The saved value of attribute " + std::to_string(id) +
                                 " is not a number and is left at its default.");
            continue;
        }
        attribute->SetBaseValue(value);
        // Follows the base value so that the recalculation works from the restored number.
        attributes.RecalculateAttribute(id, nullptr);
    }
}

void AccountSaveSections::WriteAttributes(const Korrin::RPG::RPGAttributesComponent& attributes, SlotSharedSaveData& record)
{
    for (const auto& attribute : attributes.Attributes())
        if (attribute && attribute->AttributeEntity())
            record.AccountAttributes.emplace(attribute->AttributeEntity()->ID(), attribute->BaseValue());
}

void AccountSaveSections::WriteCarried(const CarriedAccountEntries& carried, SlotSharedSaveData& record)
{
    record.AccountInventory.insert(record.AccountInventory.end(), carried.Inventory.begin(), carried.Inventory.end());
    // Live tags and attributes should already be in the record, since a map's insert keeps the
    // value present under a key.
    for (const auto& entry : carried.Tags) record.AccountTags.insert(entry);
    for (const auto& entry : carried.Attributes) record.AccountAttributes.insert(entry);
}

} // namespace DragRacing::Saves
