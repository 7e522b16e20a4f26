#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/PriceData.h"
#include "game/Cars/CarData.h"
#include "game/Cars/CarSaveData.h"
#include "game/Cars/CarsService.h"
#include "game/Cars/GarageFilter.h"
#include "game/Cars/GarageSaveData.h"
#include "game/Cars/UpgradeCategory.h"
#include "game/Cars/UpgradeData.h"

namespace DragRacing::Services {

// The player's garage: the owned cars in purchase order, the selected car, the sort order, and
// the purchase of upgrade steps for the selected car from the account's wallet. Whenever the
// garage holds a car, one is selected. Only TryUpgrade saves; the rest reaches the save with
// the next global save.
class GarageService {
public:
    using CarPtr = std::shared_ptr<DragRacing::Cars::CarData>;
    using CarList = std::vector<CarPtr>;

    static constexpr std::int32_t MaxLevel = 5;

    // Rates every car and selects the one at selectedIndex without raising an event (the
    // first car when the index is outside the list). keptCars are saved cars whose model the
    // content no longer has: they stay out of the garage and go back into every save as they came.
    GarageService(std::shared_ptr<DragRacing::Cars::CarsService> carsService, CarList cars, std::int32_t selectedIndex,
                  GarageFilter filter, Korrin::RPG::AccountActor* accountActor,
                  std::vector<DragRacing::Cars::CarSaveData> keptCars = {});

    Engine::Event<> OnCarsChanged;
    Engine::Event<CarPtr> OnSelectedCarChanged;
    Engine::Event<DragRacing::Cars::UpgradeCategory> OnSelectedCarUpgraded;
    Engine::Event<> OnAnyUpgradeChanged;
    Engine::Event<> OnFilterChanged;

    const CarList& Cars() const { return _cars; }
    const CarPtr& SelectedCar() const { return _selectedCar; }
    GarageFilter Filter() const { return _filter; }

    // A new list, stably sorted: power index or class highest first, or by pack title
    // (ordinal, the same on every machine). Any other filter gives the garage order.
    CarList GetCars(GarageFilter filter) const;
    void AddCar(CarPtr car);
    // Also when the car is already selected.
    void SelectCar(CarPtr car);
    void SetFilter(GarageFilter filter);
    DragRacing::Cars::GarageSaveData GetSaveData() const;

    bool UpgradeIsAvailable(DragRacing::Cars::UpgradeCategory category) const;
    bool IsReadyToUpgrade(DragRacing::Cars::UpgradeCategory category) const;
    bool CanBuyUpgrade(DragRacing::Cars::UpgradeCategory category, std::int32_t priceIndex) const;
    // Ready, below the top level, and payable with one of the step's listed prices.
    bool CanUpgrade(DragRacing::Cars::UpgradeCategory category) const;
    bool AnyUpgrade() const;
    bool IsFullUpgraded() const;
    // A fresh record (level 0, the zero date) when no car is selected.
    CarUpgradeLevelData GetUpgradeLevelData(DragRacing::Cars::UpgradeCategory category) const;
    bool AnyCar(DragRacing::Cars::CarTier carTier) const;
    bool TryUpgrade(DragRacing::Cars::UpgradeCategory category, std::int32_t priceIndex);

private:
    const UpgradeData* NextStep(DragRacing::Cars::UpgradeCategory category) const;
    // The price at the index when it is one that can be paid: a real item and a positive amount.
    const Korrin::RPG::Items::PriceData* PriceAt(DragRacing::Cars::UpgradeCategory category, std::int32_t priceIndex) const;
    void PublishProfile() const;

    std::shared_ptr<DragRacing::Cars::CarsService> _carsService;
    CarList _cars;
    CarPtr _selectedCar;
    GarageFilter _filter = GarageFilter::PowerIndex;
    std::vector<DragRacing::Cars::CarSaveData> _keptCars;
    Engine::Ref<Korrin::RPG::AccountActor> _accountActor;
    Engine::Ref<Korrin::RPG::Items::InventoryComponent> _inventory;
    Engine::ScopedSubscription _inventorySubscription;
};

} // namespace DragRacing::Services
