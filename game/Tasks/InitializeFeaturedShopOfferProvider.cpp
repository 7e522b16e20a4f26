/*
 * Assembles the featured offer provider from whatever is registered and registers it under its own
 * type and its interface. Storage, save, remote configuration and item database are each optional:
 * a missing one is passed on as null or as an empty function, and the task still succeeds. When a
 * provider is already registered, nothing is built.
 */
#include "game/Tasks/InitializeFeaturedShopOfferProvider.h"

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "game/Saves/SlotSharedSaveData.h"
#include "game/Services/FeaturedShopOfferProvider.h"
#include "game/Services/ZorvaneRemoteConfig.h"

namespace DragRacing::Services {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

namespace {

// Searches in list order, so the first of several packs with the same id wins. Null packs and
// packs without an ID tag are skipped, and a null collection finds nothing.
std::shared_ptr<Cars::CarPackData> FindPack(const Cars::CarPackCollection* packs, std::int32_t id)
{
    if (!packs) return nullptr;
    for (const auto& pack : packs->Packs)
        if (pack && pack->ID && pack->ID->ID() == id) return pack;
    return nullptr;
}

} // namespace

// Uses the same search as the look-up handed to the provider, so both give the same pack for an
// id.
std::shared_ptr<Cars::CarPackData> InitializeFeaturedShopOfferProvider::ResolvePack(std::int32_t id) const
{
    return FindPack(_packs.get(), id);
}

void InitializeFeaturedShopOfferProvider::Activate()
{
    BaseTask::Activate();
    auto& locator = AppServiceLocator::Instance();
    if (!locator.Get<FeaturedShopOfferProvider>(ServiceLocatorScope::Application)) {
        auto shared = locator.Get<Saves::SlotSharedSaveData>(ServiceLocatorScope::Application);
        auto remoteConfig = locator.Get<ZorvaneRemoteConfig>(ServiceLocatorScope::Application);
        auto items = locator.Get<Korrin::RPG::Items::ItemsGameDatabase>(ServiceLocatorScope::Application);
        if (!_storage)
            Engine::Log::Warning("[FeaturedShop] InitializeFeaturedShopOfferProvider has no storage asset assigned. Provider will start empty.");

        std::shared_ptr<FeaturedShopOfferProvider::OverrideSection> overrides;
        // The aliasing constructor of shared_ptr makes a pointer to the section inside the remote
        // configuration that shares ownership of the whole object, so the section can't outlive
        // its owner.
        if (remoteConfig) overrides = std::shared_ptr<FeaturedShopOfferProvider::OverrideSection>(remoteConfig, &remoteConfig->OverrideOfferData());
        FeaturedShopOfferProvider::ItemLookup itemLookup;
        // The lambda holds the item database by shared pointer and so keeps it alive; without a
        // database the function stays empty, which can be tested before a call.
        if (items) itemLookup = [items](std::int32_t id) { return items->GetItemByEntityID(id); };
        // The look-up holds the collection, not the task, which goes with the Loader.
        FeaturedShopOfferProvider::PackLookup packLookup = [packs = _packs](std::int32_t id) { return FindPack(packs.get(), id); };
        // The saved section is passed as a plain pointer into the save object, which this call
        // does not keep alive.
        auto provider = std::make_shared<FeaturedShopOfferProvider>(_storage, shared ? &shared->FeaturedShop : nullptr, overrides,
                                                                    packLookup, itemLookup, nullptr);
        locator.Register<FeaturedShopOfferProvider>(provider, ServiceLocatorScope::Application);
        // The cars shop, built after this, reads the offers through their interface.
        locator.Register<IFeaturedShopOffers>(provider, ServiceLocatorScope::Application);
    }
    Done(true);
}

} // namespace DragRacing::Services
