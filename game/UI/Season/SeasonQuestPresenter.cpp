/*
 * Drives one quest row, from showing its slot to granting its rewards. SetData binds a slot and
 * follows its quest and reward events, each of which redraws the row through Refresh. A click runs
 * CanClaim, then Claim opens the claim windows, whose callbacks grant the contents and call
 * Complete to mark, log and save. The bonus path first takes a booster from the inventory and
 * continues in that callback. Callbacks that outlive the click hold a Ref to the row and compare
 * its slot before going on.
 */
#include "game/UI/Season/SeasonQuestPresenter.h"

#include <string>

#include "engine/core/Ref.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/Saves/SaveSystem.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Cars/CarsShopService.h"
#include "game/Quests/SeasonQuestsContent.h"
#include "game/UI/Claim/ClaimPackPresenter.h"
#include "game/UI/Claim/ClaimRewardsPresenter.h"
#include "game/UI/Claim/ClaimWindows.h"

namespace DragRacing::UI {

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using RewardSystems::RewardState;
using UI::Claim::ClaimPackPresenter;
using UI::Claim::ClaimRewardsPresenter;

// Returns a pointer into the slot's own reward data, which the caller does not own, or null when
// the slot has no reward.
const RewardSystems::RewardSlotData* Reward(const Quests::SeasonQuestSlot& slot, bool bonus)
{
    if (!slot.Reward()) return nullptr;
    return bonus ? &slot.Reward()->Bonus : &slot.Reward()->Free;
}

} // namespace

std::int32_t SeasonQuestPresenter::ShowState(const Quests::SeasonQuestSlot& slot)
{
    // A missing quest counts as unfinished.
    if (!slot.Quest() || slot.Quest()->State() != Korrin::RPG::Quests::QuestState::Success) return 0;
    if (slot.FreeRewardState() != RewardState::Claimed) return 1;
    // The free reward is claimed by this point. With the bonus still Unlocked the result is 2;
    // once it is Claimed the result is 3.
    return slot.BonusRewardState() != RewardState::Claimed ? 2 : 3;
}

void SeasonQuestPresenter::Initialize()
{
    PresenterOf::Initialize();
    auto actor = AppServiceLocator::Instance().Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application);
    if (actor) _inventory = actor->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>();
    _carsShopService = AppServiceLocator::Instance().Get<Cars::CarsShopService>(ServiceLocatorScope::Application);
    _analyticsService = AppServiceLocator::Instance().Get<Analytics::AnalyticsService>(ServiceLocatorScope::Application);
    _windowManager = ServiceLocator()->Get<Korrin::UI::WindowManager>(ServiceLocatorScope::Scene);
    if (auto* view = View()) {
        _clicks += view->OnClaimFreeClicked().SubscribeScoped([this] { ClaimFree(); });
        _clicks += view->OnClaimBonusClicked().SubscribeScoped([this] { ClaimBonus(); });
    }
}

void SeasonQuestPresenter::Deinitialize()
{
    // Both sets hold callbacks that capture this, so they go before the base class tears down.
    _clicks.Clear();
    Unsubscribe();
    PresenterOf::Deinitialize();
}

void SeasonQuestPresenter::Unsubscribe() { _subscriptions.Clear(); }

void SeasonQuestPresenter::SetData(Quests::SeasonQuestSlot* slot)
{
    // Rows can be given another slot, so the previous quest must stop refreshing this one first.
    Unsubscribe();
    _slot = slot;
    _quest = slot ? slot->Quest() : nullptr;
    // Draws the current state at once; the subscriptions below cover what changes afterwards.
    Refresh();
    if (_quest) {
        _subscriptions += _quest->OnProgressChanged.SubscribeScoped([this](Korrin::RPG::Quests::Quest*, float) { Refresh(); });
        _subscriptions += _quest->OnStateChanged.SubscribeScoped(
            [this](Korrin::RPG::Quests::Quest*, Korrin::RPG::Quests::QuestState, Korrin::RPG::Quests::QuestState) { Refresh(); });
    }
    // Reward states live on the slot rather than the quest, so they need their own subscription.
    if (_slot) _subscriptions += _slot->OnRewardStateChanged.SubscribeScoped([this] { Refresh(); });
}

void SeasonQuestPresenter::Refresh()
{
    auto* view = View();
    if (!view) return;
    if (_quest && _quest->QuestEntity()) {
        view->SetQuestTitle(_quest->QuestEntity()->Title);
        view->SetQuestIcon(Quests::SeasonQuestsContent::IconOf(*_quest->QuestEntity()));
        view->SetProgress(_quest->CurrentObjectiveProgress(), _quest->QuestEntity()->Description, _quest->GetFormatVariables());
    }
    // With no slot the remaining parts of the view are left as they were.
    if (!_slot) return;
    view->SetEnd(_slot->EndDateTimeUtc());
    view->SetFreeRewards(Reward(*_slot, false));
    view->SetBonusRewards(Reward(*_slot, true));
    // Picks which of the view's state objects is active, by the index ShowState returns.
    view->SetRewardsShowState(ShowState(*_slot));
    view->SetClaimAvailable(_quest && _quest->State() == Korrin::RPG::Quests::QuestState::Success);
}

bool SeasonQuestPresenter::CanClaim(bool bonus) const
{
    if (!_slot) return false;
    // No second grant of a claimed reward, and no bonus before the free reward.
    if ((bonus ? _slot->BonusRewardState() : _slot->FreeRewardState()) != RewardState::Unlocked) return false;
    // Unlocked is not enough for the free reward here: with both rewards Unlocked, the free claim
    // passes and the bonus claim is refused.
    if (bonus && _slot->FreeRewardState() != RewardState::Claimed) return false;
    const auto* reward = Reward(*_slot, bonus);
    if (!reward || reward->Empty()) return false;
    // Both windows or none: a claim half shown could never complete.
    return (reward->Packs.empty() || UI::Claim::ClaimWindowAvailable<ClaimPackPresenter>()) &&
           (reward->Items.empty() || UI::Claim::ClaimWindowAvailable<ClaimRewardsPresenter>());
}

void SeasonQuestPresenter::ClaimFree()
{
    if (CanClaim(false)) Claim(false);
}

void SeasonQuestPresenter::ClaimBonus()
{
    if (!CanClaim(true)) return;
    auto items = AppServiceLocator::Instance().Get<Korrin::RPG::Items::ItemsGameDatabase>(ServiceLocatorScope::Application);
    auto booster = items ? items->GetItemByEntityID(seasonBooster) : nullptr;
    auto* inventory = _inventory.Get();
    // An unknown booster item, a missing inventory and an amount of zero all lead to the refill.
    // If no refill callback is set, the click does nothing.
    if (!booster || !inventory || !(inventory->GetAmount(booster.get()) > 0)) {
        if (_openSeasonBoosterRefill) _openSeasonBoosterRefill();
        return;
    }
    Engine::Ref<SeasonQuestPresenter> self(this);
    // The slot is remembered so that the callback can tell whether the row still shows the same
    // quest.
    Quests::SeasonQuestSlot* slot = _slot;
    inventory->Take(booster, 1, [self, slot](std::shared_ptr<Korrin::RPG::Items::Item>) {
        auto* row = self.Get();
        if (!row || row->_slot != slot) return;
        row->Claim(true);
        Korrin::Saves::SaveSystem::Save(false);
    }, nullptr);
}

// Relies on CanClaim having passed, since the slot and its reward are dereferenced here without a
// check.
void SeasonQuestPresenter::Claim(bool bonus)
{
    const auto* reward = Reward(*_slot, bonus);
    Quests::SeasonQuestSlot* slot = _slot;
    Engine::Ref<SeasonQuestPresenter> self(this);
    // Shared by both window callbacks; it does nothing if the row is gone or shows another slot.
    auto complete = [self, slot, bonus] {
        if (auto* row = self.Get(); row && row->_slot == slot) row->Complete(slot, bonus);
    };
    if (!reward->Packs.empty())
        if (auto* window = UI::Claim::OpenClaimWindow<ClaimPackPresenter>())
            window->SetData(reward->Packs.front(), [self, reward, complete] {
                UI::Claim::CloseClaimWindow();
                // The window is given the front pack, but the callback unlocks all packs in the
                // reward.
                if (auto* row = self.Get(); row && row->_carsShopService)
                    for (const auto& pack : reward->Packs) row->_carsShopService->UnlockPack(pack);
                complete();
            });
    if (!reward->Items.empty())
        if (auto* window = UI::Claim::OpenClaimWindow<ClaimRewardsPresenter>())
            window->SetData(&reward->Items, [self, reward, complete] {
                UI::Claim::CloseClaimWindow();
                // Items are put in the inventory when the window calls back, not when it opens,
                // and before the claim is completed.
                if (auto* row = self.Get())
                    if (auto* inventory = row->_inventory.Get())
                        for (const auto& item : reward->Items) inventory->Put(item, nullptr);
                complete();
            });
}

// Marks the reward claimed before saving, so the save is requested with the new state already set.
void SeasonQuestPresenter::Complete(Quests::SeasonQuestSlot* slot, bool bonus)
{
    if (bonus)
        slot->SetBonusRewardState(RewardState::Claimed);
    else
        slot->SetFreeRewardState(RewardState::Claimed);
    if (auto& analytics = _analyticsService) {
        // A daily quest in slot 2 is logged as "Daily_2", a weekly one in slot 0 as "Weekly_0".
        const std::string type = std::string(slot->IsDaily() ? "Daily" : "Weekly") + "_" + std::to_string(slot->SlotIndex());
        // The name falls back to an empty string when the slot has no quest or the quest has no
        // entity.
        analytics->LogQuestClaimed(type, bonus, slot->Quest() && slot->Quest()->QuestEntity() ? slot->Quest()->QuestEntity()->Name : "");
    }
    Korrin::Saves::SaveSystem::Save(false);
}

// Copies just the configuration. The clone has no slot, quest or subscriptions until it is
// initialised and given data of its own.
Engine::Component* SeasonQuestPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<SeasonQuestPresenter>();
    CopyPresenterTo(*copy);
    copy->seasonBooster = seasonBooster;
    copy->_openSeasonBoosterRefill = _openSeasonBoosterRefill;
    return copy;
}

} // namespace DragRacing::UI
