/*
 * Rebuilds the player's garage from the save and registers it, together with a small adapter that
 * answers tier questions for the race code. CreateGarage sorts the saved cars into those the
 * database knows, which become live cars, and those it doesn't, which travel along unchanged. The
 * cars service and the database must be registered first; without a save the garage starts from an
 * empty record.
 */
#include "game/Tasks/InitializeGarageService.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Races/IGarageCarTiers.h"
#include "game/Saves/SlotSharedSaveData.h"

namespace DragRacing::Services {

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

// What the race providers ask of the garage, answered by the registered garage while it lives.
class GarageCarTiers final : public Races::IGarageCarTiers {
public:
    explicit GarageCarTiers(std::weak_ptr<GarageService> garage) : _garage(std::move(garage)) {}
    bool AnyCar(Cars::CarTier carTier) const override
    {
        // The lock holds the garage for the length of the call. Once the garage is gone the answer
        // is false, the same as for a garage without such a car.
        auto garage = _garage.lock();
        return garage && garage->AnyCar(carTier);
    }

private:
    std::weak_ptr<GarageService> _garage;
};

// Builds the live car, then brings its selected design back into the range of the designs it has
// now.
std::shared_ptr<Cars::CarData> CarFromSave(const Cars::CarSaveData& saved, const ZorvaneDatabase& database)
{
    auto car = std::make_shared<Cars::CarData>(saved, database);
    // A car without a design list counts as having 0 designs, so any saved slot is out of range
    // and becomes 0.
    const auto designs = car->CarDesigns ? static_cast<std::int32_t>(car->CarDesigns->size()) : 0;
    // Nobody listens yet, so the correction raises nothing; a slot outside the list reads as 0.
    if (car->SelectedDesignSlot() < 0 || car->SelectedDesignSlot() >= designs) car->SetSelectedDesignSlot(0);
    return car;
}

// Turns the saved number into a filter and falls back to PowerIndex for a number outside the
// range. The check takes PowerIndex and Alphabetically as the lowest and highest values, so a
// filter added beyond them would not survive loading unless the bounds move too.
GarageFilter FilterFromSave(std::int32_t filter)
{
    if (filter < static_cast<std::int32_t>(GarageFilter::PowerIndex) || filter > static_cast<std::int32_t>(GarageFilter::Alphabetically))
        return GarageFilter::PowerIndex;
    return static_cast<GarageFilter>(filter);
}

} // namespace

std::shared_ptr<GarageService> InitializeGarageService::CreateGarage(const Cars::GarageSaveData& saved,
                                                                     const ZorvaneDatabase& database,
                                                                     std::shared_ptr<Cars::CarsService> carsService,
                                                                     Korrin::RPG::AccountActor* accountActor)
{
    GarageService::CarList cars;
    std::vector<Cars::CarSaveData> kept;
    // Stays -1 when the saved selection matches no car that makes it into the garage.
    std::int32_t selected = -1;
    for (std::size_t i = 0; i < saved.Cars.size(); ++i) {
        const auto& record = saved.Cars[i];
        auto entity = database.GetCar(record.CarEntityID);
        // A car whose entry exists but has no pack is treated like an unknown one.
        if (!entity || !entity->CarPack) {
            Engine::Log::Warning("[GarageService] The saved car of model " + std::to_string(record.CarEntityID) +
                                 " is not in the content: it is kept in the save and left out of the garage.");
            // The record is copied whole and handed to the garage service below, so a car absent
            // from this content is not lost here.
            kept.push_back(record);
            continue;
        }
        // Left-out cars shift the positions after them, so the selection is translated from save
        // index to garage index. With three saved cars, the second unknown and SelectedCar 2, one
        // car is in the list when the third comes up, and selected becomes 1. This must run before
        // the push_back, while the size is still the new car's index.
        if (static_cast<std::int32_t>(i) == saved.SelectedCar) selected = static_cast<std::int32_t>(cars.size());
        cars.push_back(CarFromSave(record, database));
    }
    return std::make_shared<GarageService>(std::move(carsService), std::move(cars), selected, FilterFromSave(saved.Filter),
                                           accountActor, std::move(kept));
}

void InitializeGarageService::Activate()
{
    BaseTask::Activate();
    auto& locator = AppServiceLocator::Instance();
    auto carsService = locator.Get<Cars::CarsService>(ServiceLocatorScope::Application);
    auto database = locator.Get<ZorvaneDatabase>(ServiceLocatorScope::Application);
    auto accountActor = locator.Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application);
    if (!carsService || !database) {
        Engine::Log::Error("[InitializeGarageService] CarsService and ZorvaneDatabase must be registered in Application scope first.");
        Done(false);
        return;
    }
    auto record = locator.Get<Saves::SlotSharedSaveData>(ServiceLocatorScope::Application);
    // The account actor is not part of the check above, so a null pointer may be passed on here.
    auto garage = CreateGarage(record ? record->Garage : Cars::GarageSaveData(), *database, carsService, accountActor.get());
    locator.Register<GarageService>(garage, ServiceLocatorScope::Application);
    // The adapter holds the garage weakly, so this registration does not keep a garage alive after
    // it is replaced. A later run registers a new adapter along with its new garage.
    locator.Register<Races::IGarageCarTiers>(std::make_shared<GarageCarTiers>(garage), ServiceLocatorScope::Application);
    Done(true);
}

} // namespace DragRacing::Services
