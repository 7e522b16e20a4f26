/*
 * Keeps the fuel stock in the account's inventory and turns elapsed time into refills. _lastRefill
 * is the moment up to which periods have been paid out: Refill grants the whole periods since
 * then, and TryInvokeNextRefill asks the time service for a callback when the next one is due.
 * Changes of the fuel item return through Inventory_OnItemAmountChanged, which parks _lastRefill
 * at the maximum date when the stock is full. The next scheduling below Max brings it back to the
 * current time, so a full stock earns no time.
 */
#include "game/Services/FuelService.h"

#include <cmath>
#include <limits>

#include "framework/Saves/SaveSystem.h"
#include "game/Autoplay/AutoplayLogger.h"

namespace DragRacing::Services {

namespace {

// An amount as a whole count, clamped into the int range (a float stock can exceed it).
std::int32_t ToCount(double amount)
{
    // The negated comparison also catches NaN, which counts as 0.
    if (!(amount > std::numeric_limits<std::int32_t>::min())) return amount != amount ? 0 : std::numeric_limits<std::int32_t>::min();
    if (amount >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    // The fraction is dropped, so 9.8 fuel counts as 9 and is still below Max.
    return static_cast<std::int32_t>(amount);
}

} // namespace

Engine::TimeSpan FuelService::RefillPeriodFromMinutes(double minutes)
{
    if (!std::isfinite(minutes) || minutes <= 0) return Engine::TimeSpan::Zero();
    const double ticks = minutes * static_cast<double>(Engine::TimeSpan::TicksPerMinute);
    // As a double the int64 maximum rounds up to 2^63, so >= stops every value the cast below
    // could not hold.
    if (ticks >= static_cast<double>(std::numeric_limits<std::int64_t>::max())) return Engine::TimeSpan::MaxValue();
    return Engine::TimeSpan::FromTicks(static_cast<std::int64_t>(ticks));
}

FuelService::FuelService(Korrin::RPG::AccountActor* accountActor, std::shared_ptr<Korrin::RPG::Items::ItemEntity> fuel,
                         std::shared_ptr<Korrin::RPG::Items::ItemRarityEntity> fuelRarity,
                         std::shared_ptr<Korrin::Core::ITimeService> timerService, Engine::DateTime lastRefill,
                         Engine::TimeSpan refillTime, std::shared_ptr<Korrin::RPG::Items::ItemEntity> refillCurrency, bool unlimited)
    : _accountActor(accountActor), _timeService(std::move(timerService)), _fuel(std::move(fuel)), _fuelRarity(std::move(fuelRarity)),
      _refillCurrency(std::move(refillCurrency)), _refillTime(refillTime), _lastRefill(lastRefill)
{
    // 1. Arguments; unlimited mode leaves the stock alone here.
    if (unlimited) _unlimited = true;
    // 2. Components and the amount hook.
    if (accountActor) {
        _attributes = accountActor->GetComponentFromLocator<Korrin::RPG::RPGAttributesComponent>();
        _inventory = accountActor->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>();
    }
    // Must come before the first Refill, so that a catch-up that fills the stock reaches the hook
    // and parks _lastRefill.
    if (auto* inventory = Inventory())
        _amountChanged = inventory->OnItemAmountChanged.SubscribeScoped(
            [this](const std::shared_ptr<Korrin::RPG::Items::Item>& item, float from, float to) { Inventory_OnItemAmountChanged(item, from, to); });
    std::weak_ptr<FuelService*> alive = _alive;
    _refillCallback = Korrin::Core::ITimeService::Callback::FromFunction([alive] {
        auto service = alive.lock();
        if (!service) return;
        (*service)->Refill();
        (*service)->TryInvokeNextRefill();
    });
    // 3. Catch up, then schedule.
    Refill();
    TryInvokeNextRefill();
}

FuelService::~FuelService() { Dispose(); }

// The destructor calls this too, so a second call has to do nothing.
void FuelService::Dispose()
{
    if (_disposed) return;
    _disposed = true;
    _amountChanged = {};
    _alive.reset();
}

std::int32_t FuelService::Current() const
{
    return Inventory() && _fuel ? ToCount(Inventory()->GetAmount(_fuel.get())) : 0;
}

// Not capped at 1: a stock of 15 gives 1.5.
float FuelService::Progress() const
{
    return Inventory() && _fuel ? Inventory()->GetAmount(_fuel.get()) / static_cast<float>(MaxCount) : 0.0f;
}

bool FuelService::HasFuel(std::int32_t amount) const { return Current() >= amount || _unlimited; }

void FuelService::ConsumeFuel(std::int32_t amount, bool ignoreUnlimited)
{
    if (_disposed || (_unlimited && !ignoreUnlimited) || !Inventory() || !_fuel) return;
    // Every stack counts towards Current (stacks join whatever their rarity), so every stack
    // pays: taking only the service's rarity would let another rarity's fuel race for free.
    Inventory()->Take(_fuel, static_cast<float>(amount), [](std::shared_ptr<Korrin::RPG::Items::Item>) { Korrin::Saves::SaveSystem::Save(false); },
                      nullptr);
    // The first fuel taken from a full stock starts the timer from now. With the stock already
    // below Max, _lastRefill stays and the same due moment is requested again.
    TryInvokeNextRefill();
}

void FuelService::GiveBack(std::int32_t amount)
{
    if (_disposed || _unlimited) return;
    PutFuel(amount, [](std::shared_ptr<Korrin::RPG::Items::Item>) { Korrin::Saves::SaveSystem::Save(false); });
}

std::int32_t FuelService::GetUsedAdRefillCount() const
{
    return _attributes.Get() ? ToCount(_attributes.Get()->GetCurrentValue(AdRefillCounterID)) : 0;
}

// Prices may be fractional: 4 fuel cost 10, 3 fuel cost 7.5.
Korrin::RPG::Items::ItemFactoryData FuelService::GetRefillCurrency(std::int32_t fuelAmount) const
{
    return {_refillCurrency, _fuelRarity, 0, static_cast<float>(fuelAmount) * RefillPricePerFuel};
}

bool FuelService::CanBuyCurrencyRefill(std::int32_t amount) const
{
    const float held = Inventory() && _refillCurrency ? Inventory()->GetAmount(_refillCurrency.get()) : 0.0f;
    return GetRefillCurrency(amount).Amount <= held;
}

// Checks neither the price nor the daily ad limit; callers ask CanBuyCurrencyRefill or
// CanUseAdRefill first. The amount is not cut to Max either.
void FuelService::AddFuel(std::int32_t amount, bool consumeCurrency, bool increaseAdCounter)
{
    if (_disposed) return;
    if (increaseAdCounter && _attributes.Get()) {
        if (auto* counter = _attributes.Get()->GetAttributeByEntityID(AdRefillCounterID)) {
            counter->SetBaseValue(counter->BaseValue() + 1);
            // GetUsedAdRefillCount reads the current value, so the new base value has to be worked
            // into it.
            _attributes.Get()->RecalculateAttribute(counter);
        }
    }
    if (consumeCurrency && Inventory() && _refillCurrency) Inventory()->Take(_refillCurrency, GetRefillCurrency(amount).Amount, nullptr, nullptr);
    // Comes last because its callback is the one that saves, after the counter and the currency
    // have been handled.
    PutFuel(amount, [](std::shared_ptr<Korrin::RPG::Items::Item>) { Korrin::Saves::SaveSystem::Save(false); });
    AutoplayLogger::LogRefill(amount);
}

void FuelService::ApplyUnlimitedFuel()
{
    if (_disposed) return;
    const std::int32_t current = Current();
    // A stock of 7 gets 992 more to reach 999. No callback is passed, so no save is requested
    // here.
    if (current < _unlimitedCount) PutFuel(_unlimitedCount - current, nullptr);
    SetUnlimited(true);
}

FuelServiceSaveData FuelService::GetSaveData() const
{
    FuelServiceSaveData data;
    data.LastRefill = _lastRefill;
    return data;
}

void FuelService::SetUnlimited(bool unlimited)
{
    if (_unlimited == unlimited) return;
    _unlimited = unlimited;
    OnUnlimitedChanged.Raise();
    OnChanged.Raise();
}

void FuelService::Refill()
{
    if (_disposed || !_timeService) return;
    const std::int64_t elapsed = (_timeService->GetCurrentTime() - _lastRefill).Ticks();
    const std::int64_t period = _refillTime.Ticks();
    // A zero period grants nothing; a clock set back (negative elapsed) neither.
    if (period <= 0 || elapsed <= 0) return;
    // Whole periods only: 25 minutes at a 10-minute period give 2.
    const std::int64_t periods = elapsed / period;
    Refill(periods > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(periods));
}

// Count must not exceed the whole periods elapsed, which keeps _lastRefill from passing the
// current time. With 7 fuel and 5 periods due, room is 3 and only 3 are granted.
void FuelService::Refill(std::int32_t count)
{
    // Negative when the stock is above Max, as with 999 fuel; count then drops below zero and
    // nothing happens.
    const std::int64_t room = static_cast<std::int64_t>(MaxCount) - Current();
    if (room < count) count = static_cast<std::int32_t>(room);
    if (count <= 0) return;
    // Only whole periods are used; the part of a period already run carries over.
    _lastRefill = _lastRefill + Engine::TimeSpan::FromTicks(_refillTime.Ticks() * count);
    // Must follow the change of _lastRefill: if this fills the stock, the hook sets the maximum
    // date, and adding periods afterwards would spoil it.
    PutFuel(count, nullptr);
}

void FuelService::TryInvokeNextRefill()
{
    if (_disposed || !_timeService || Current() >= MaxCount) return;
    const Engine::DateTime now = _timeService->GetCurrentTime();
    // Covers both the parked maximum date and a clock that was set back; the new period starts
    // now.
    if (_lastRefill > now) _lastRefill = now;
    // The due moment must exist as a date-time; a period too long for it is never due.
    if (_refillTime.Ticks() > Engine::DateTime::MaxTicks - _lastRefill.Ticks()) return;
    NextRefillDateTime = _lastRefill + _refillTime;
    _timeService->InvokeAt(NextRefillDateTime, _refillCallback);
}

void FuelService::Inventory_OnItemAmountChanged(const std::shared_ptr<Korrin::RPG::Items::Item>& item, float /*from*/, float to)
{
    if (_disposed || !item || !_fuel || !item->ItemEntity() || item->ItemEntity()->ID() != _fuel->ID()) return;
    // With the maximum date as start, elapsed time is negative and Refill grants nothing.
    if (to >= MaxCount) _lastRefill = Engine::DateTime::MaxValue();
    // Trims the surplus: at 1005, 6 are taken. ignoreUnlimited has to be true or ConsumeFuel would
    // return at once; at 999 the condition is false, so the trimming ends.
    if (to > _unlimitedCount && _unlimited) ConsumeFuel(ToCount(to - _unlimitedCount), true);
    OnChanged.Raise();
}

void FuelService::PutFuel(std::int32_t amount, Korrin::RPG::Items::PutCallback onCompleted)
{
    // When nothing is put, onCompleted is not called, so a save hung on it does not happen either.
    if (!Inventory() || !_fuel || amount <= 0) return;
    Inventory()->Put(Korrin::RPG::Items::ItemFactoryData{_fuel, _fuelRarity, 0, static_cast<float>(amount)}, std::move(onCompleted));
}

} // namespace DragRacing::Services
