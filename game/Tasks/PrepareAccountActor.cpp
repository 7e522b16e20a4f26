/*
 * Gives a newly made account its contents, either from the shared save or as a first-run grant,
 * and then its default tags. The saved path works through wallet, tags and counters; each goes
 * into the matching component or, when that is missing, into the carried entries handed to the
 * save manager. The routine suspends while the inventory takes items, so the actor is checked
 * again after each wait.
 */
#include "game/Tasks/PrepareAccountActor.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "game/Saves/AccountSaveSections.h"
#include "game/Saves/SaveDataManager.h"

namespace DragRacing::Actors {

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Korrin::RPG::Items::ItemSaveData;
using Saves::AccountSaveSections;

} // namespace

Engine::Routine PrepareAccountActor::IE_TryApplySavedData(Korrin::RPG::AccountActor* accountActor)
{
    auto& locator = AppServiceLocator::Instance();
    auto database = locator.Get<Korrin::RPG::RPGGameDatabase>(ServiceLocatorScope::Application);
    auto itemsDatabase = locator.Get<Korrin::RPG::Items::ItemsGameDatabase>(ServiceLocatorScope::Application);
    auto manager = locator.Get<Saves::SaveDataManager>(ServiceLocatorScope::Application);
    // A raw pointer would not show that the actor was destroyed during a wait; this reference then
    // tests false and the routine stops.
    Engine::Ref<Korrin::RPG::AccountActor> actor(accountActor);
    auto* inventory = accountActor->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>();
    // A missing manager counts as no save, so the account takes the first-run path.
    auto saved = manager ? manager->SlotSharedSaveData : nullptr;

    if (saved) {
        Saves::CarriedAccountEntries carried;
        // Wallet.
        if (inventory) {
            // Entries the item database doesn't know are collected in carried; only the rest goes
            // into the inventory.
            std::vector<ItemSaveData> known = AccountSaveSections::KnownInventory(*saved, itemsDatabase.get(), carried);
            co_await inventory->IE_Put(known, nullptr);
            if (!actor) co_return;
        } else {
            // Nothing to hold them: keep them for the next save rather than drop them.
            carried.Inventory = saved->AccountInventory;
        }
        // Progress tags.
        if (auto* tags = accountActor->GetComponentFromLocator<Korrin::RPG::RPGTagsComponent>())
            AccountSaveSections::RestoreTags(*saved, *tags, database.get(), carried);
        else
            carried.Tags = saved->AccountTags;
        // Counters.
        if (auto* attributes = accountActor->GetComponentFromLocator<Korrin::RPG::RPGAttributesComponent>())
            AccountSaveSections::RestoreAttributes(*saved, *attributes, carried);
        else
            carried.Attributes = saved->AccountAttributes;
        if (!carried.Empty())
            Engine::Log::Warning("[PrepareAccountActor] " + std::to_string(carried.Inventory.size() + carried.Tags.size() +
                                                                            carried.Attributes.size()) +
                                 " saved account entries name content this build does not have; they are kept in the "
                                 "save unchanged.");
        // Called once all three sections have added what they couldn't place. The manager can't be
        // null here, because saved came from it.
        manager->CarryForward(std::move(carried));
    } else if (inventory) {
        ItemSaveData grant;
        grant.ItemEntityID = FirstRunItemID;
        grant.RarityEntityID = FirstRunRarityID;
        grant.Level = 0;
        grant.Amount = FirstRunAmount;
        std::vector<ItemSaveData> grants{grant};
        co_await inventory->IE_Put(grants, nullptr);
        if (!actor) co_return;
    }

    auto* tags = accountActor->GetComponentFromLocator<Korrin::RPG::RPGTagsComponent>();
    if (!tags || !database) co_return;
    // Runs after the saved tags are back, so HasTag skips those the account already has. Empty
    // slots and tags the database can't resolve are passed over.
    for (const auto& entity : _defaultTags) {
        if (!entity) continue;
        auto tag = database->GetTagByEntityID(entity->ID());
        if (tag && !tags->HasTag(tag.get())) tags->AddTag(tag);
    }
}

} // namespace DragRacing::Actors
