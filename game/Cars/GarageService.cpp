/*
 * Holds the cars in garage order and answers what the selected one can buy next. The upgrade
 * queries build on each other: CanUpgrade combines the level, the waiting time and CanBuyUpgrade,
 * which goes through PriceAt to NextStep, the step for the car's current level. TryUpgrade repeats
 * those checks, pays, raises the level and then saves, rates, logs and publishes before it tells
 * the screens. Wallet changes come in through a subscription made in the constructor and are
 * passed on as OnAnyUpgradeChanged. The garage order matters beyond display, since the save stores
 * the selected car as an index into it.
 */
#include "game/Cars/GarageService.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Saves/SaveSystem.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Autoplay/AutoplayLogger.h"
#include "game/Cars/CarEntity.h"
#include "game/Cars/ICustomDataPublisher.h"

namespace DragRacing::Services {

namespace {

using DragRacing::Cars::CarSaveData;
using DragRacing::Cars::CarTier;
using DragRacing::Cars::GarageSaveData;
using DragRacing::Cars::UpgradeCategory;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

// The car's display title; a car without a pack sorts first.
const std::string& TitleOf(const GarageService::CarPtr& car)
{
    // Static because the function returns a reference; a local empty string would be gone by the
    // time the sort compares it.
    static const std::string none;
    return car->CarEntity && car->CarEntity->CarPack ? car->CarEntity->CarPack->Title : none;
}

} // namespace

GarageService::GarageService(std::shared_ptr<DragRacing::Cars::CarsService> carsService, CarList cars,
                             std::int32_t selectedIndex, GarageFilter filter, Korrin::RPG::AccountActor* accountActor,
                             std::vector<CarSaveData> keptCars)
    : _carsService(std::move(carsService)), _cars(std::move(cars)), _filter(filter), _keptCars(std::move(keptCars)),
      _accountActor(accountActor)
{
    // Without an account or its inventory component _inventory stays empty. The garage then still
    // lists and selects cars, but CanBuyUpgrade answers false for every price.
    if (accountActor) _inventory = accountActor->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>();
    // Affordability of the next steps may change with any amount in the wallet.
    if (_inventory)
        _inventorySubscription = _inventory->OnItemAmountChanged.SubscribeScoped(
            [this](const std::shared_ptr<Korrin::RPG::Items::Item>&, float, float) { OnAnyUpgradeChanged.Raise(); });
    if (_cars.empty()) return;
    for (const auto& car : _cars) car->SetPowerIndex(_carsService->ComputePowerIndex(*car));
    // Covers the -1 of a save without a selection as well as an index past the end: with 3 cars, 2
    // picks the last one, while 3 and -1 both pick the first.
    const bool inList = selectedIndex >= 0 && selectedIndex < static_cast<std::int32_t>(_cars.size());
    _selectedCar = _cars[inList ? static_cast<std::size_t>(selectedIndex) : 0];
}

GarageService::CarList GarageService::GetCars(GarageFilter filter) const
{
    // Sorts a copy, because reordering _cars would change the indices that GetSaveData writes.
    CarList sorted = _cars;
    switch (filter) {
    case GarageFilter::PowerIndex:
        // The stable sort keeps equal cars in garage order: ratings 300, 450, 300 come out as 450,
        // then the first 300, then the second.
        std::stable_sort(sorted.begin(), sorted.end(), [](const CarPtr& a, const CarPtr& b) { return a->PowerIndex() > b->PowerIndex(); });
        break;
    case GarageFilter::Class:
        std::stable_sort(sorted.begin(), sorted.end(), [](const CarPtr& a, const CarPtr& b) { return a->CarTier() > b->CarTier(); });
        break;
    case GarageFilter::Alphabetically:
        // Byte order of the UTF-8 titles: no locale, so every machine sorts alike.
        std::stable_sort(sorted.begin(), sorted.end(), [](const CarPtr& a, const CarPtr& b) { return TitleOf(a) < TitleOf(b); });
        break;
    }
    return sorted;
}

void GarageService::AddCar(CarPtr car)
{
    // A car without a model would break every sort and query of the garage.
    if (!car || !car->CarEntity || !car->CarEntity->CarPack) {
        Engine::Log::Warning("[GarageService] A car without a car model was not added to the garage.");
        return;
    }
    _cars.push_back(car);
    // Raised before the first car is selected, so in an empty garage the handlers find the new car
    // in Cars() while SelectedCar() is still null.
    OnCarsChanged.Raise();
    if (!_selectedCar) SelectCar(car);
}

// The car should be one of Cars(): GetSaveData finds the selection by comparing pointers, and a
// copy of the same car would be saved as no selection. OnAnyUpgradeChanged follows because the
// upgrade queries now answer for another car.
void GarageService::SelectCar(CarPtr car)
{
    _selectedCar = car;
    OnSelectedCarChanged.Raise(car);
    OnAnyUpgradeChanged.Raise();
    PublishProfile();
}

// Stores the choice and sorts nothing itself; whoever shows the list asks GetCars again after the
// event.
void GarageService::SetFilter(GarageFilter filter)
{
    _filter = filter;
    OnFilterChanged.Raise();
}

GarageSaveData GarageService::GetSaveData() const
{
    GarageSaveData data;
    data.Filter = static_cast<std::int32_t>(_filter);
    for (std::size_t i = 0; i < _cars.size(); ++i) {
        // If no car matches, the index keeps its default of -1, which the constructor turns into
        // the first car.
        if (_cars[i] == _selectedCar) data.SelectedCar = static_cast<std::int32_t>(i);
        data.Cars.emplace_back(*_cars[i]);
    }
    // After the garage's own cars, so the selected index still points at the same car.
    data.Cars.insert(data.Cars.end(), _keptCars.begin(), _keptCars.end());
    return data;
}

bool GarageService::UpgradeIsAvailable(UpgradeCategory category) const
{
    // With MaxLevel 5, level 4 still has a step to buy and level 5 has none.
    return _selectedCar && _selectedCar->Upgrades->Get(category).Level < MaxLevel;
}

bool GarageService::IsReadyToUpgrade(UpgradeCategory category) const
{
    // Installed is the moment from which the next step may be bought. A time equal to now already
    // counts as ready.
    return _selectedCar && Engine::Time::UtcNow().Ticks() >= _selectedCar->Upgrades->Get(category).Installed.Ticks();
}

const UpgradeData* GarageService::NextStep(UpgradeCategory category) const
{
    if (!_selectedCar || !_selectedCar->CarEntity || !_selectedCar->CarEntity->CarUpgradesData) return nullptr;
    // The step is looked up by the level the car has now, so at level 2 it is the one that leads
    // to level 3. Raising the level therefore changes what every price query returns.
    return _selectedCar->CarEntity->CarUpgradesData->Get(category, _selectedCar->Upgrades->Get(category).Level);
}

// The result points into the step's own price list and is null for a missing step, an index out of
// range or an unpayable entry. Callers must test it before use.
const Korrin::RPG::Items::PriceData* GarageService::PriceAt(UpgradeCategory category, std::int32_t priceIndex) const
{
    const UpgradeData* step = NextStep(category);
    if (!step || priceIndex < 0 || priceIndex >= static_cast<std::int32_t>(step->PaymentData.Prices.size())) return nullptr;
    const auto& price = step->PaymentData.Prices[static_cast<std::size_t>(priceIndex)];
    // A step is never bought for nothing.
    return price.ItemEntity && price.Amount > 0 ? &price : nullptr;
}

bool GarageService::CanBuyUpgrade(UpgradeCategory category, std::int32_t priceIndex) const
{
    const auto* price = PriceAt(category, priceIndex);
    // Holding exactly the price is enough: 500 in the wallet pays a price of 500. Neither the
    // level nor the waiting time is looked at here, which is why TryUpgrade also asks CanUpgrade.
    return price && _inventory && _inventory->GetAmount(price->ItemEntity.get()) >= static_cast<float>(price->Amount);
}

bool GarageService::CanUpgrade(UpgradeCategory category) const
{
    if (!_selectedCar || !UpgradeIsAvailable(category) || !IsReadyToUpgrade(category)) return false;
    // Every listed price is offered by the upgrades screen, so any of them may pay.
    const UpgradeData* step = NextStep(category);
    // A missing step counts as no prices, so the loop is skipped and the answer is false.
    const auto count = step ? static_cast<std::int32_t>(step->PaymentData.Prices.size()) : 0;
    for (std::int32_t i = 0; i < count; ++i)
        if (CanBuyUpgrade(category, i)) return true;
    return false;
}

bool GarageService::AnyUpgrade() const
{
    // Relies on the categories being numbered from 0 without gaps up to UpgradeCategoryCount; a
    // new category has to keep that.
    for (int i = 0; i < DragRacing::Cars::UpgradeCategoryCount; ++i)
        if (CanUpgrade(static_cast<UpgradeCategory>(i))) return true;
    return false;
}

bool GarageService::IsFullUpgraded() const
{
    // No selected car means not fully upgraded; the check also keeps the loop from reaching
    // through a null pointer.
    if (!_selectedCar) return false;
    for (int i = 0; i < DragRacing::Cars::UpgradeCategoryCount; ++i)
        if (_selectedCar->Upgrades->Get(static_cast<UpgradeCategory>(i)).Level < MaxLevel) return false;
    return true;
}

CarUpgradeLevelData GarageService::GetUpgradeLevelData(UpgradeCategory category) const
{
    // Returned by value, so a caller that changes the record does not change the car.
    return _selectedCar ? _selectedCar->Upgrades->Get(category) : CarUpgradeLevelData();
}

bool GarageService::AnyCar(CarTier carTier) const
{
    return std::any_of(_cars.begin(), _cars.end(), [carTier](const CarPtr& car) { return car->CarTier() == carTier; });
}

// Returns false before anything has changed when the step is refused. CanUpgrade alone is not
// enough, since it is satisfied by any listed price while the player chose one: with prices in two
// currencies, the wallet may cover only the other.
bool GarageService::TryUpgrade(UpgradeCategory category, std::int32_t priceIndex)
{
    // 1. Only a step that can be paid with this very price.
    if (!CanUpgrade(category) || !CanBuyUpgrade(category, priceIndex)) return false;
    // 2. Pay; the wallet's change raises OnAnyUpgradeChanged.
    const auto price = *PriceAt(category, priceIndex);
    // The price is looked up and copied while the level is still the old one; after the increment
    // PriceAt would give the price of the following step.
    _inventory->Take(price.ItemEntity, static_cast<float>(price.Amount), nullptr, nullptr);
    // 3. One level up; the installed time stays.
    auto& level = _selectedCar->Upgrades->Get(category);
    // Must come before the save, the rating and the profile, which all work from the car's levels.
    // Going from 4 to 5 also ends the category, as UpgradeIsAvailable is false from here on.
    level.Level += 1;
    const std::int32_t newLevel = level.Level;
    // 4. Save, without a forced upload.
    Korrin::Saves::SaveSystem::Save(false);
    // 5. Rate the car at its new levels.
    _selectedCar->SetPowerIndex(_carsService->ComputePowerIndex(*_selectedCar));
    // 6. Analytics.
    if (auto analytics = AppServiceLocator::Instance().Get<Analytics::AnalyticsService>(ServiceLocatorScope::Application))
        analytics->LogUpgradeBought(std::string(Cars::UpgradeCategoryName(category)), newLevel, priceIndex);
    // 7. The balancing aid's upgrade log; nothing unless its logs are open.
    AutoplayLogger::LogUpgrade(Cars::UpgradeCategoryName(category), newLevel);
    // 8. Publish the profile.
    PublishProfile();
    // 9. Tell the screens.
    OnSelectedCarUpgraded.Raise(category);
    // Needed in addition to the wallet's own event, which went out in step 2 while the car was
    // still at its old level.
    OnAnyUpgradeChanged.Raise();
    return true;
}

// Does nothing when no publisher is registered. The catch covers only what is thrown out of the
// call itself, so that a failing publisher cannot break off a selection or an upgrade that has
// already been made.
void GarageService::PublishProfile() const
{
    auto users = AppServiceLocator::Instance().Get<Cars::ICustomDataPublisher>(ServiceLocatorScope::Application);
    if (!users) return;
    try {
        // Not awaited: the users service logs its own failures.
        users->TryUpdateCustomDataAsync(std::stop_token());
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("[GarageService] The profile could not be published: ") + error.what());
    }
}

} // namespace DragRacing::Services
