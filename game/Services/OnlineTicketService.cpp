/*
 * Keeps the ticket count as an item amount in the account's inventory and the daily counters as
 * account attributes, so the service itself stores only refills that await confirmation. A refill
 * passes through AddTickets: it checks for a window, changes counters and currency, queues the
 * tickets in _pending and opens the window. The confirmation finds its entry by id, removes it and
 * puts the tickets into the inventory. Until then GetPendingTickets reports them for saving.
 */
#include "game/Services/OnlineTicketService.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "framework/Saves/SaveSystem.h"
#include "game/UI/Claim/ClaimRewardsPresenter.h"
#include "game/UI/Claim/ClaimWindows.h"

namespace DragRacing::Services {

namespace {

// Converts a float amount to an integer without an out-of-range cast, which would be undefined
// behaviour. The fraction is cut off: 3.9 gives 3.
std::int32_t ToCount(float value)
{
    // Written as a negated comparison so that NaN, for which every comparison is false, also ends
    // up as 0.
    if (!(value > static_cast<float>(std::numeric_limits<std::int32_t>::min()))) return 0;
    // The int32 maximum rounds up to 2147483648 as a float, which no longer fits, so equality has
    // to be clamped too.
    if (value >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

} // namespace

OnlineTicketService::OnlineTicketService(std::shared_ptr<Korrin::RPG::Items::ItemEntity> onlineTicket,
                                         std::shared_ptr<Korrin::RPG::Items::ItemEntity> refillCurrency,
                                         std::shared_ptr<Korrin::RPG::Items::ItemRarityEntity> rarity, Korrin::RPG::AccountActor* accountActor)
    : _onlineTicket(std::move(onlineTicket)), _refillCurrency(std::move(refillCurrency)), _rarity(std::move(rarity)), _accountActor(accountActor)
{
    // Without an account both references stay empty; the stock and the counters then read as 0 and
    // changes to them do nothing.
    if (accountActor) {
        _attributes = accountActor->GetComponentFromLocator<Korrin::RPG::RPGAttributesComponent>();
        _inventory = accountActor->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>();
    }
}

std::int32_t OnlineTicketService::Current() const
{
    return Inventory() && _onlineTicket ? ToCount(Inventory()->GetAmount(_onlineTicket.get())) : 0;
}

// Does not compare amount with the stock; HasTickets answers that beforehand. The save is
// requested from Take's callback rather than right after the call.
void OnlineTicketService::ConsumeFuel(std::int32_t amount, bool /*ignoreUnlimited*/)
{
    if (!Inventory() || !_onlineTicket) return;
    // Every stack counts in Current, so every stack pays (see FuelService::ConsumeFuel).
    Inventory()->Take(_onlineTicket, static_cast<float>(amount),
                      [](std::shared_ptr<Korrin::RPG::Items::Item>) { Korrin::Saves::SaveSystem::Save(false); }, nullptr);
}

void OnlineTicketService::GiveBack(std::int32_t amount)
{
    if (!Inventory() || !_onlineTicket || amount <= 0) return;
    Inventory()->Put(Korrin::RPG::Items::ItemFactoryData{_onlineTicket, _rarity, 0, static_cast<float>(amount)}, nullptr);
    Korrin::Saves::SaveSystem::Save(false);
}

std::int32_t OnlineTicketService::GetUsedAdRefillCount() const
{
    return _attributes.Get() ? ToCount(_attributes.Get()->GetCurrentValue(AdRefillCounterID)) : 0;
}

std::int32_t OnlineTicketService::GetWinsCount() const
{
    return _attributes.Get() ? ToCount(_attributes.Get()->GetCurrentValue(WinsCounterID)) : 0;
}

// The price is linear: 3 tickets at 5 each make an amount of 15.
Korrin::RPG::Items::ItemFactoryData OnlineTicketService::GetRefillCurrency(std::int32_t amount) const
{
    return {_refillCurrency, _rarity, 0, static_cast<float>(amount) * RefillPricePerTicket};
}

bool OnlineTicketService::CanBuyCurrencyRefill(std::int32_t amount) const
{
    // A missing inventory or currency counts as holding nothing, so any positive amount is
    // refused.
    const float held = Inventory() && _refillCurrency ? Inventory()->GetAmount(_refillCurrency.get()) : 0.0f;
    return GetRefillCurrency(amount).Amount <= held;
}

void OnlineTicketService::Count(std::int32_t attributeID)
{
    auto* attributes = _attributes.Get();
    auto* counter = attributes ? attributes->GetAttributeByEntityID(attributeID) : nullptr;
    if (!counter) return;
    // The counter's base value is raised, but the getters read the current value, hence the
    // recalculation that follows. An attribute that is absent is skipped silently.
    counter->SetBaseValue(counter->BaseValue() + 1);
    attributes->RecalculateAttribute(counter);
}

// Neither the price nor the daily limits are checked here; CanBuyCurrencyRefill, CanUseAdRefill
// and IsWinsDailyLimitReached answer those questions before the call.
bool OnlineTicketService::AddTickets(std::int32_t amount, bool consumeCurrency, bool increaseAdCounter, bool increaseWinsCounter)
{
    using UI::Claim::ClaimRewardsPresenter;
    // The counters and the currency change before the window confirms, so a window that can't
    // open refuses the refill first.
    if (amount > 0 && !UI::Claim::ClaimWindowAvailable<ClaimRewardsPresenter>()) {
        Engine::Log::Warning("[OnlineTicketService] No claim window can open now; the ticket refill was refused.");
        return false;
    }
    if (increaseAdCounter) Count(AdRefillCounterID);
    if (increaseWinsCounter) Count(WinsCounterID);
    if (consumeCurrency && Inventory() && _refillCurrency) Inventory()->Take(_refillCurrency, GetRefillCurrency(amount).Amount, nullptr, nullptr);
    // With an amount of 0 the call only moves the requested counters and opens no window.
    if (amount <= 0) return true;

    // The confirmation keeps this id instead of a position, because entries confirmed earlier
    // shift the rest of the vector.
    const std::uint64_t id = _nextPendingId++;
    _pending.push_back({id, {Korrin::RPG::Items::ItemFactoryData{_onlineTicket, _rarity, 0, static_cast<float>(amount)}}});
    auto* window = UI::Claim::OpenClaimWindow<ClaimRewardsPresenter>();
    // The service alone owns _lifetime, so the weak pointer expires with it and a late
    // confirmation does nothing.
    std::weak_ptr<OnlineTicketService*> lifetime = _lifetime;
    auto confirm = [lifetime, id] {
        auto service = lifetime.lock();
        if (!service) return;
        auto& pending = (*service)->_pending;
        auto it = std::find_if(pending.begin(), pending.end(), [id](const Pending& p) { return p.id == id; });
        if (it == pending.end()) return;
        // The rewards are moved out before the erase destroys their entry. A second confirmation
        // then finds no entry and grants nothing.
        const auto rewards = std::move(it->rewards);
        pending.erase(it);
        UI::Claim::CloseClaimWindow();
        if (auto* inventory = (*service)->Inventory())
            for (const auto& reward : rewards) inventory->Put(reward, nullptr);
        Korrin::Saves::SaveSystem::Save(false);
    };
    if (!window) {
        // Available a moment ago; should it still fail, the tickets are given at once.
        for (const auto& reward : _pending.back().rewards)
            if (Inventory()) Inventory()->Put(reward, nullptr);
        // Removed before the save is requested, so the tickets are not recorded both as owned and
        // as pending.
        _pending.pop_back();
        Korrin::Saves::SaveSystem::Save(false);
        return true;
    }
    window->SetData(&_pending.back().rewards, confirm);
    return true;
}

// Builds a free-standing item; the inventory is not changed.
std::shared_ptr<Korrin::RPG::Items::Item> OnlineTicketService::CreateTicketItem(std::int32_t amount) const
{
    return std::make_shared<Korrin::RPG::Items::Item>(_onlineTicket, _rarity, 0, static_cast<float>(amount));
}

std::vector<Korrin::RPG::Items::ItemFactoryData> OnlineTicketService::GetPendingTickets() const
{
    std::vector<Korrin::RPG::Items::ItemFactoryData> tickets;
    // Refills stay separate: pending ones of 3 and 5 tickets yield two entries, not one of 8.
    for (const auto& pending : _pending) tickets.insert(tickets.end(), pending.rewards.begin(), pending.rewards.end());
    return tickets;
}

} // namespace DragRacing::Services
