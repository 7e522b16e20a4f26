#pragma once

#include <vector>

#include "framework/RPG/ItemSaveData.h"
#include "game/Saves/CarriedAccountEntries.h"
#include "game/Saves/SlotSharedSaveData.h"

namespace Korrin::RPG {
class RPGAttributesComponent;
class RPGGameDatabase;
class RPGTagsComponent;
namespace Items {
class InventoryComponent;
class ItemsGameDatabase;
} // namespace Items
} // namespace Korrin::RPG

namespace DragRacing::Saves {

// The account's three sections of the shared save (wallet, progress tags, counters), each read
// onto the account actor and written from it side by side, so the two stay one format. Entries
// the content doesn't know are carried, never dropped.
class AccountSaveSections final {
public:
    // The saved wallet entries the content knows, ready to put in the inventory; the rest are carried.
    static std::vector<Korrin::RPG::Items::ItemSaveData>
    KnownInventory(const SlotSharedSaveData& saved, const Korrin::RPG::Items::ItemsGameDatabase* items, CarriedAccountEntries& carried);
    static void WriteInventory(const Korrin::RPG::Items::InventoryComponent& inventory, SlotSharedSaveData& record);

    static void RestoreTags(const SlotSharedSaveData& saved, Korrin::RPG::RPGTagsComponent& tags,
                            const Korrin::RPG::RPGGameDatabase* database, CarriedAccountEntries& carried);
    static void WriteTags(const Korrin::RPG::RPGTagsComponent& tags, SlotSharedSaveData& record);

    // A saved value that is not a number leaves its attribute at the default, with a warning.
    static void RestoreAttributes(const SlotSharedSaveData& saved, Korrin::RPG::RPGAttributesComponent& attributes,
                                  CarriedAccountEntries& carried);
    static void WriteAttributes(const Korrin::RPG::RPGAttributesComponent& attributes, SlotSharedSaveData& record);

    // What the content no longer knows goes back as it came.
    static void WriteCarried(const CarriedAccountEntries& carried, SlotSharedSaveData& record);
};

} // namespace DragRacing::Saves
