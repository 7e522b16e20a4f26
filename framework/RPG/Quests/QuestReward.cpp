/*
 * Pays quest rewards by looking up application-wide services at the moment of the claim. A reward
 * returns without an error when its data, a service or the account's component is absent.
 */
#include "framework/RPG/Quests/QuestReward.h"

#include "engine/core/Ref.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/IItemFactory.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/RPGTagsComponent.h"

namespace Korrin::RPG::Quests {

using Architecture::AppServiceLocator;
using Architecture::ServiceLocatorScope;

void QuestRewardGenerateItem::OnClaimReward()
{
    if (!GenerateItemData) return;
    auto factory = AppServiceLocator::Instance().Get<Items::IItemFactory>(ServiceLocatorScope::Application);
    if (!factory) return;
    // The account is looked up inside the callback, not before it, so the lambda captures nothing
    // and doesn't need this reward to exist when the item arrives.
    factory->CreateItem(*GenerateItemData, [](std::shared_ptr<Items::Item> item) {
        if (!item) return;
        auto account = AppServiceLocator::Instance().Get<AccountActor>(ServiceLocatorScope::Application);
        auto* inventory = account ? account->GetComponentFromLocator<Items::InventoryComponent>() : nullptr;
        // Through Put, so the amount stacks, raises its event and is saved.
        if (inventory) inventory->Put(item);
    });
}

void QuestRewardGrantTag::OnClaimReward()
{
    if (!Tag) return;
    auto account = AppServiceLocator::Instance().Get<AccountActor>(ServiceLocatorScope::Application);
    // A missing account gives a null component, so the one check below covers both cases.
    auto* tags = account ? account->GetComponentFromLocator<RPGTagsComponent>() : nullptr;
    if (tags) tags->AddTag(Tag);
}

} // namespace Korrin::RPG::Quests
