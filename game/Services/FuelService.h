#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/IDisposable.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/core/TimeSpan.h"
#include "framework/Core/ITimeService.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemEntity.h"
#include "framework/RPG/ItemFactoryData.h"
#include "framework/RPG/ItemRarityEntity.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "game/Services/FuelServiceSaveData.h"

namespace DragRacing::Services {

// Fuel pays for offline races. The stock is the fuel item in the account's inventory; one fuel
// comes back per refill period while the stock is below Max, caught up at start for the time the
// game was closed. Refills are sold for currency and for rewarded ads (5 a game day). In
// unlimited mode races take nothing and the stock is held at 999.
//
// Periods are whole multiples of the period's ticks, so a stock can't fall between two moments
// and stop refilling. A disposed service (replaced by a new one) hears nothing more.
class FuelService final : public Engine::IDisposable {
public:
    static constexpr std::int32_t MaxCount = 10;
    static constexpr std::int32_t _unlimitedCount = 999;
    static constexpr std::int32_t _adRefillMaxCount = 5;
    static constexpr float RefillPricePerFuel = 2.5f;
    static constexpr std::int32_t AdRefillCounterID = 140; // CounterAdFuelRefill

    FuelService(Korrin::RPG::AccountActor* accountActor, std::shared_ptr<Korrin::RPG::Items::ItemEntity> fuel,
                std::shared_ptr<Korrin::RPG::Items::ItemRarityEntity> fuelRarity,
                std::shared_ptr<Korrin::Core::ITimeService> timerService, Engine::DateTime lastRefill, Engine::TimeSpan refillTime,
                std::shared_ptr<Korrin::RPG::Items::ItemEntity> refillCurrency, bool unlimited);
    ~FuelService() override;
    FuelService(const FuelService&) = delete;
    FuelService& operator=(const FuelService&) = delete;

    Engine::Event<> OnUnlimitedChanged;
    Engine::Event<> OnChanged;

    std::int32_t Current() const;
    std::int32_t Max() const { return MaxCount; }
    float Progress() const;
    bool Unlimited() const { return _unlimited; }
    Engine::DateTime NextRefillDateTime;
    Engine::DateTime LastRefill() const { return _lastRefill; }

    bool HasFuel(std::int32_t amount) const;
    void ConsumeFuel(std::int32_t amount, bool ignoreUnlimited);
    // Returns fuel a race took but could not use (ConsumeFuel without ignoreUnlimited): nothing
    // while the fuel is unlimited, since then nothing was taken.
    void GiveBack(std::int32_t amount);
    std::int32_t GetUsedAdRefillCount() const;
    std::int32_t GetAdRefillMaxCount() const { return _adRefillMaxCount; }
    bool CanUseAdRefill() const { return GetUsedAdRefillCount() < _adRefillMaxCount; }
    Korrin::RPG::Items::ItemFactoryData GetRefillCurrency(std::int32_t fuelAmount) const;
    bool CanBuyCurrencyRefill(std::int32_t amount) const;
    void AddFuel(std::int32_t amount, bool consumeCurrency, bool increaseAdCounter);
    void ApplyUnlimitedFuel();
    FuelServiceSaveData GetSaveData() const;

    // Unsubscribes and drops the pending refill; later calls do nothing.
    void Dispose() override;

    // The refill period from the editor's minutes: a period that isn't a positive finite
    // number is zero (nothing refills); one too long for a time span is the longest.
    static Engine::TimeSpan RefillPeriodFromMinutes(double minutes);

private:
    void SetUnlimited(bool unlimited);
    void Refill();
    void Refill(std::int32_t count);
    void TryInvokeNextRefill();
    void Inventory_OnItemAmountChanged(const std::shared_ptr<Korrin::RPG::Items::Item>& item, float from, float to);
    void PutFuel(std::int32_t amount, Korrin::RPG::Items::PutCallback onCompleted);
    Korrin::RPG::Items::InventoryComponent* Inventory() const { return _inventory.Get(); }

    Engine::Ref<Korrin::RPG::AccountActor> _accountActor;
    Engine::Ref<Korrin::RPG::Items::InventoryComponent> _inventory;
    Engine::Ref<Korrin::RPG::RPGAttributesComponent> _attributes;
    std::shared_ptr<Korrin::Core::ITimeService> _timeService;
    std::shared_ptr<Korrin::RPG::Items::ItemEntity> _fuel;
    std::shared_ptr<Korrin::RPG::Items::ItemRarityEntity> _fuelRarity;
    std::shared_ptr<Korrin::RPG::Items::ItemEntity> _refillCurrency;
    Engine::TimeSpan _refillTime;
    Engine::DateTime _lastRefill;
    bool _unlimited = false;
    bool _disposed = false;
    Engine::ScopedSubscription _amountChanged;
    // One delegate for every request, so the time service sees repeats as equal; it reaches
    // this service only while the service is alive and not disposed.
    std::shared_ptr<FuelService*> _alive = std::make_shared<FuelService*>(this);
    Korrin::Core::ITimeService::Callback _refillCallback;
};

} // namespace DragRacing::Services
