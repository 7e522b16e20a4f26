#include "game/Tasks/PrepareAccountActor.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "game/Saves/SaveDataManager.h"

namespace DragRacing::Actors {

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Korrin::RPG::Items::ItemSaveData;

// An entry the content knows: its item, and its rarity when it names one.
bool IsKnown(const Korrin::RPG::Items::ItemsGameDatabase* items, const ItemSaveData& record)
{
    if (!items || !items->GetItemByEntityID(record.ItemEntityID)) return false;
    return !record.RarityEntityID || *record.RarityEntityID == -1 || items->GetRarityByEntityID(*record.RarityEntityID);
}

} // namespace

Engine::Routine PrepareAccountActor::IE_TryApplySavedData(Korrin::RPG::AccountActor* accountActor)
{
    auto& locator = AppServiceLocator::Instance();
    auto database = locator.Get<Korrin::RPG::RPGGameDatabase>(ServiceLocatorScope::Application);
    auto itemsDatabase = locator.Get<Korrin::RPG::Items::ItemsGameDatabase>(ServiceLocatorScope::Application);
    auto manager = locator.Get<Saves::SaveDataManager>(ServiceLocatorScope::Application);
    Engine::Ref<Korrin::RPG::AccountActor> actor(accountActor);
    auto* inventory = accountActor->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>();
    auto saved = manager ? manager->SlotSharedSaveData : nullptr;

    if (saved) {
        Saves::CarriedAccountEntries carried;
        if (inventory) {
            std::vector<ItemSaveData> known;
            for (const auto& record : saved->AccountInventory)
                (IsKnown(itemsDatabase.get(), record) ? known : carried.Inventory).push_back(record);
            co_await inventory->IE_Put(known, nullptr);
            if (!actor) co_return;
        } else {
            // Nothing to hold them: keep them for the next save rather than drop them.
            carried.Inventory = saved->AccountInventory;
        }
        if (auto* tags = accountActor->GetComponentFromLocator<Korrin::RPG::RPGTagsComponent>()) {
            for (const auto& [id, count] : saved->AccountTags) {
                auto tag = database ? database->GetTagByEntityID(id) : nullptr;
                if (tag)
                    tags->SetTag(tag, count);
                else
                    carried.Tags.emplace(id, count);
            }
        } else {
            carried.Tags = saved->AccountTags;
        }
        if (auto* attributes = accountActor->GetComponentFromLocator<Korrin::RPG::RPGAttributesComponent>()) {
            for (const auto& [id, value] : saved->AccountAttributes) {
                auto* attribute = attributes->GetAttributeByEntityID(id);
                if (!attribute) {
                    carried.Attributes.emplace(id, value);
                    continue;
                }
                if (!std::isfinite(value)) {
                    Engine::Log::Warning("[PrepareAccountActor] The saved value of attribute " + std::to_string(id) +
                                         " is not a number and is left at its default.");
                    continue;
                }
                attribute->SetBaseValue(value);
                attributes->RecalculateAttribute(id, nullptr);
            }
        } else {
            carried.Attributes = saved->AccountAttributes;
        }
        if (!carried.Empty())
            Engine::Log::Warning("[PrepareAccountActor] " + std::to_string(carried.Inventory.size() + carried.Tags.size() +
                                                                            carried.Attributes.size()) +
                                 " saved account entries name content this build does not have; they are kept in the "
                                 "save unchanged.");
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
    for (const auto& entity : _defaultTags) {
        if (!entity) continue;
        auto tag = database->GetTagByEntityID(entity->ID());
        if (tag && !tags->HasTag(tag.get())) tags->AddTag(tag);
    }
}

} // namespace DragRacing::Actors
