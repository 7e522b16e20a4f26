/*
 * Adds the daily period and the sale of season boosters to the periodic quest service. A purchase
 * has two steps: AddSeasonBoosters takes the price or counts the advertisement and parks the
 * boosters in _pendingBoosters, then the claim window's callback moves them into the inventory. It
 * tests neither the balance nor the advertisement limit, so CanBuyCurrencyRefill or CanUseAdRefill
 * has to be asked first.
 */
#include "game/Quests/DailySeasonQuestsService.h"

#include "engine/core/Log.h"
#include "engine/core/TimeSpan.h"
#include "framework/RPG/RPGAttribute.h"
#include "framework/Saves/SaveSystem.h"
#include "game/UI/Claim/ClaimRewardsPresenter.h"
#include "game/UI/Claim/ClaimWindows.h"

namespace DragRacing::Quests {

DailySeasonQuestsService::DailySeasonQuestsService(std::shared_ptr<Korrin::RPG::Quests::QuestsGameDatabase> database,
                                                   std::shared_ptr<Korrin::RPG::Items::ItemEntity> seasonBooster,
                                                   std::shared_ptr<Korrin::RPG::Items::ItemEntity> refillCurrency,
                                                   std::shared_ptr<Korrin::RPG::Items::ItemRarityEntity> rarity,
                                                   Korrin::RPG::AccountActor* accountActor, std::shared_ptr<Korrin::Core::ITimeService> timeService,
                                                   std::shared_ptr<SeasonQuestRewardsData> rewards, const DailySeasonQuestsServiceSaveData* saveData)
    : PeriodicQuestService(std::move(database), std::move(timeService), std::move(rewards)),
      _seasonBooster(std::move(seasonBooster)),
      _refillCurrency(std::move(refillCurrency)),
      _rarity(std::move(rarity))
{
    // Without an account actor both references stay empty: CanBuyCurrencyRefill then answers false
    // and the advertisement count reads 0.
    if (accountActor) {
        _attributes = accountActor->GetComponentFromLocator<Korrin::RPG::RPGAttributesComponent>();
        _inventory = accountActor->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>();
    }
    // Called here and not in the base constructor, because it reaches CalculatePeriodBounds and
    // IsDaily, which are pure in the base and resolve to this class only once the base part is
    // built.
    InitializePeriodicQuests(saveData);
    AdRefillUsed = saveData ? saveData->UsedAds : 0;
}

// The current time isn't needed, as the clock's reset time fixes the end. With a reset at 06:00
// UTC on the 2nd, the period runs from 06:00 on the 1st.
void DailySeasonQuestsService::CalculatePeriodBounds(Engine::DateTime, Engine::DateTime& start, Engine::DateTime& end) const
{
    end = _timeService ? ToUtc(_timeService->GetDayResetTime()) : Engine::DateTime();
    start = end - Engine::TimeSpan::FromHours(24);
}

Korrin::RPG::Items::ItemFactoryData DailySeasonQuestsService::GetRefillCurrency(std::int32_t amount) const
{
    // The price isn't rounded to whole currency: 70 boosters come to about 500, a single one to
    // 7.142857.
    return {_refillCurrency, _rarity, 0, static_cast<float>(amount) * RefillPricePerBooster};
}

bool DailySeasonQuestsService::CanBuyCurrencyRefill(std::int32_t amount) const
{
    auto* inventory = _inventory.Get();
    return inventory && _refillCurrency && GetRefillCurrency(amount).Amount <= inventory->GetAmount(_refillCurrency.get());
}

std::int32_t DailySeasonQuestsService::GetUsedAdRefillCount() const
{
    auto* attributes = _attributes.Get();
    return attributes ? static_cast<std::int32_t>(attributes->GetCurrentValue(CounterAdSeasonBoosterRefill)) : 0;
}

bool DailySeasonQuestsService::AddSeasonBoosters(std::int32_t amount, bool consumeCurrency, bool increaseAdCounter)
{
    using UI::Claim::ClaimRewardsPresenter;
    // One purchase at a time: while a purchase's window is open (or none can open) nothing is
    // counted or taken.
    if (amount > 0 && (!_pendingBoosters.empty() || !UI::Claim::ClaimWindowAvailable<ClaimRewardsPresenter>())) {
        Engine::Log::Warning("[DailySeasonQuestsService] No claim window can open now; the booster purchase was refused.");
        return false;
    }
    if (increaseAdCounter)
        if (auto* attributes = _attributes.Get())
            if (auto* counter = attributes->GetAttributeByEntityID(CounterAdSeasonBoosterRefill)) {
                // The count is written to the base value but read through the current value, so
                // the attribute is recalculated right after the change.
                counter->SetBaseValue(counter->BaseValue() + 1);
                attributes->RecalculateAttribute(counter);
            }
    if (consumeCurrency)
        if (auto* inventory = _inventory.Get()) inventory->Take(_refillCurrency, GetRefillCurrency(amount).Amount, nullptr, nullptr);
    // An amount of 0 or less also skips the window check above, so such a call can count an
    // advertisement without handing out boosters.
    if (amount <= 0) return true;
    // Paid for: every save holds these as given until the window is confirmed, so a restart
    // before that finds them in the inventory.
    _pendingBoosters = {{_seasonBooster, _rarity, 0, static_cast<float>(amount)}};
    auto* window = UI::Claim::OpenClaimWindow<ClaimRewardsPresenter>();
    // The service may be destroyed while the window is open. The weak pointer expires together
    // with _lifetime, so a late confirmation returns instead of using a dead object.
    std::weak_ptr<DailySeasonQuestsService*> lifetime = _lifetime;
    auto grant = [lifetime](bool close) {
        auto alive = lifetime.lock();
        if (!alive) return;
        auto* self = *alive;
        // The list is emptied before the inventory or the save is touched, so a second
        // confirmation finds nothing to grant and these boosters no longer count as pending in the
        // save below.
        const auto boosters = std::move(self->_pendingBoosters);
        self->_pendingBoosters.clear();
        if (boosters.empty()) return;
        if (close) UI::Claim::CloseClaimWindow();
        if (auto* inventory = self->_inventory.Get())
            for (const auto& item : boosters) inventory->Put(item, nullptr);
        Korrin::Saves::SaveSystem::Save(false);
    };
    // Available a moment ago; should it still fail, the boosters are given at once.
    if (!window) {
        grant(false);
        return true;
    }
    // The window gets the address of the member list, which outlives this call, as a local list
    // would not.
    window->SetData(&_pendingBoosters, [grant] { grant(true); });
    // Requested at once, so the payment and the boosters still waiting are recorded together.
    Korrin::Saves::SaveSystem::Save(false);
    return true;
}

DailySeasonQuestsServiceSaveData DailySeasonQuestsService::GetServiceSaveData() const
{
    DailySeasonQuestsServiceSaveData data;
    FillSaveData(data);
    data.UsedAds = AdRefillUsed;
    return data;
}

} // namespace DragRacing::Quests
