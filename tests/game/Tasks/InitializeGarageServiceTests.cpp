/*
 * Starts the cars and garage services over a saved record, or over none, and checks what the
 * garage shows and what it would save again. StartUp puts the record into the Application scope,
 * runs the cars task before the garage task and returns the resulting service. The services meet
 * through the shared locator, so a second StartUp within a test acts as the next launch of the
 * game. One test takes the data the full way round: from garage to save manager, to bytes, to a
 * new record and into a new garage.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemFactory.h"
#include "game/Cars/CarEntity.h"
#include "game/Tasks/InitializeCarsService.h"
#include "game/Races/IGarageCarTiers.h"
#include "game/Saves/SaveDataManager.h"
#include "game/Tasks/InitializeGarageService.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace DragRacing;
using Cars::CarSaveData;
using Cars::GarageSaveData;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Services::GarageFilter;
using Services::GarageService;

// Two cars (ids 1 and 2) in the Application scope with an account, as start-up leaves them
// before the garage is built.
class InitializeGarageServiceTest : public Testing::EngineFixture {
protected:
    InitializeGarageServiceTest()
    {
        auto& locator = AppServiceLocator::Instance();
        // The locator is a single shared instance. It is emptied here and in the destructor so
        // that no test sees the services of another.
        locator.Clear();
        nlohmann::json cars = nlohmann::json::array();
        const std::pair<const char*, const char*> models[] = {{"Vento", "C"}, {"Aurex", "S"}};
        int id = 0;
        // Ids follow the order of the models: Vento of tier C becomes 1 and Aurex of tier S
        // becomes 2. The tests rely on both numbers.
        for (auto [title, tier] : models)
            cars.push_back({{"ID", ++id}, {"Name", title}, {"CarPack", {{"Title", title}, {"CarTier", tier}}},
                            {"CarSpecAsset", {{"gearRatios", {3.6, 2.2, 1.55, 1.2, 1.0}}}}});
        auto database = ZorvaneDatabase::Load({{"Cars", cars}});
        database->InitializeCache();
        locator.Register<ZorvaneDatabase>(database, ServiceLocatorScope::Application);
        locator.Register<Korrin::RPG::Items::ItemsGameDatabase>(std::make_shared<Korrin::RPG::Items::ItemsGameDatabase>(),
                                                                ServiceLocatorScope::Application);
        locator.Register<Korrin::RPG::Items::IItemFactory>(std::make_shared<Korrin::RPG::Items::ItemFactory>(),
                                                           ServiceLocatorScope::Application);
        auto* object = Engine::GameObject::Create("Account");
        auto* actor = object->AddComponent<Korrin::RPG::AccountActor>();
        actor->_actorComponents = {object->AddComponent<Korrin::RPG::Items::InventoryComponent>()};
        actor->Initialize();
        locator.Register<Korrin::RPG::AccountActor>(actor, ServiceLocatorScope::Application);
    }
    ~InitializeGarageServiceTest() override { AppServiceLocator::Instance().Clear(); }

    // Runs both start-up tasks over the shared record (none: a first run).
    std::shared_ptr<GarageService> StartUp(std::shared_ptr<Saves::SlotSharedSaveData> record)
    {
        auto& locator = AppServiceLocator::Instance();
        if (record) locator.Register<Saves::SlotSharedSaveData>(record, ServiceLocatorScope::Application);
        auto* root = Engine::GameObject::Create("StartUp");
        // The order of the array is the order of the runs: the cars service is up before the
        // garage task starts.
        Korrin::Tasks::BaseTask* tasks[] = {
            Engine::GameObject::Create("InitializeCarsService", root)->AddComponent<Services::InitializeCarsService>(),
            Engine::GameObject::Create("InitializeGarageService", root)->AddComponent<Services::InitializeGarageService>()};
        for (auto* task : tasks) {
            task->Initialize();
            task->Activate();
            // Checked straight after Activate with no frame stepped, so both tasks have to finish
            // within that call.
            EXPECT_EQ(task->State(), Korrin::Tasks::State::Success);
        }
        return locator.Get<GarageService>(ServiceLocatorScope::Application);
    }

    static std::shared_ptr<Saves::SlotSharedSaveData> Record(GarageSaveData garage)
    {
        auto record = std::make_shared<Saves::SlotSharedSaveData>();
        record->Garage = std::move(garage);
        return record;
    }
    // Builds a saved car with three designs. The selected slot isn't checked against them, which
    // lets a test save one that doesn't exist.
    static CarSaveData Saved(int id, int selectedDesign = 0)
    {
        CarSaveData car;
        car.CarEntityID = id;
        car.Designs = std::make_shared<CarSaveData::DesignList>();
        for (int slot = 0; slot < 3; ++slot) car.Designs->push_back(std::make_shared<Cars::CarDesign>());
        car.SelectedDesign = selectedDesign;
        return car;
    }
};

} // namespace

TEST_F(InitializeGarageServiceTest, AGarageComesBackFromTheSharedSaveWithItsCarsLevelsDesignsAndSelection)
{
    auto garage = StartUp(nullptr);
    ASSERT_NE(garage, nullptr);
    EXPECT_TRUE(garage->Cars().empty());
    auto cars = AppServiceLocator::Instance().Get<Cars::CarsService>(ServiceLocatorScope::Application);
    for (int id : {1, 2}) {
        auto car = cars->CreareCarData(id);
        car->CarDesigns = std::make_shared<std::vector<std::shared_ptr<Cars::CarDesign>>>();
        for (int slot = 0; slot < 3; ++slot) {
            auto design = std::make_shared<Cars::CarDesign>();
            design->DesignSlot = slot;
            car->CarDesigns->push_back(design);
        }
        garage->AddCar(car);
    }
    auto second = garage->Cars()[1];
    second->Upgrades->Nitro.Level = 3;
    second->Upgrades->Tires.Installed = Engine::DateTime(638'000'000'000'000'000);
    // Has to come before the next two calls, which edit the selected design: their changes are
    // looked for in slot 2 below.
    second->SetSelectedDesignSlot(2);
    second->SetDesignPart(Cars::CarDesignLayers::neon, 4, 7);
    second->SetWindowTransparency(2);
    garage->SelectCar(second);
    garage->SetFilter(GarageFilter::Alphabetically);

    // Written by the save manager, read back as the next start-up reads it.
    const auto bytes = Saves::SaveDataManager(DataDir() / "Save").CreateSlotSharedSaveData({}, {}, {})->Serialize();
    auto loaded = std::make_shared<Saves::SlotSharedSaveData>();
    loaded->Load(bytes);
    auto restored = StartUp(loaded);
    // A different object shows that the garage was built from the bytes and is not the first one
    // still registered.
    ASSERT_NE(restored, garage);
    ASSERT_EQ(restored->Cars().size(), 2u);
    EXPECT_EQ(restored->Cars()[0]->CarEntity->ID(), 1);
    EXPECT_EQ(restored->SelectedCar(), restored->Cars()[1]);
    EXPECT_EQ(restored->Filter(), GarageFilter::Alphabetically);
    const auto& car = *restored->SelectedCar();
    EXPECT_EQ(car.Upgrades->Nitro.Level, 3);
    EXPECT_EQ(car.Upgrades->Tires.Installed.Ticks(), 638'000'000'000'000'000);
    EXPECT_EQ(car.PowerIndex(), second->PowerIndex()); // rated again at start-up
    ASSERT_EQ(car.CarDesigns->size(), 3u);
    EXPECT_EQ(car.SelectedDesignSlot(), 2);
    const auto design = car.GetCurrendDesign();
    EXPECT_EQ(design->DesignSlot, 2);
    EXPECT_EQ(design->WindowTransparency, 2);
    EXPECT_EQ(design->Parts->at(Cars::CarDesignLayers::neon), (Cars::CarPartDesign{4, 7}));
    // The race providers see the new garage.
    auto tiers = AppServiceLocator::Instance().Get<Races::IGarageCarTiers>(ServiceLocatorScope::Application);
    ASSERT_NE(tiers, nullptr);
    // Aurex is the only S car, so this holds only if the provider sees the restored garage.
    EXPECT_TRUE(tiers->AnyCar(Cars::CarTier::S));
}

TEST_F(InitializeGarageServiceTest, ACarTheContentLostIsKeptInTheSaveButNotShown)
{
    GarageSaveData saved;
    // The saved order is car 2, the unknown car 99, then car 1 with a slot it doesn't have. The
    // garage shows 2 and 1, so a saved position and a shown position differ after the gap.
    saved.Cars = {Saved(2), Saved(99, 1), Saved(1, 5)};
    saved.SelectedCar = 1; // the lost car
    saved.Filter = 7;
    auto garage = StartUp(Record(saved));
    ASSERT_EQ(garage->Cars().size(), 2u);
    EXPECT_EQ(garage->SelectedCar(), garage->Cars()[0]);
    // 7 is no known filter, so the garage falls back to PowerIndex.
    EXPECT_EQ(garage->Filter(), GarageFilter::PowerIndex);
    EXPECT_EQ(garage->Cars()[1]->SelectedDesignSlot(), 0); // slot 5 of three designs
    auto again = garage->GetSaveData();
    // The shown cars are written first and the lost one after them with its data intact, so the
    // order changes from 2, 99, 1 to 2, 1, 99. The selection is saved as a position in this new
    // list.
    ASSERT_EQ(again.Cars.size(), 3u);
    EXPECT_EQ(again.Cars[0].CarEntityID, 2);
    EXPECT_EQ(again.Cars[1].CarEntityID, 1);
    EXPECT_EQ(again.Cars[2].CarEntityID, 99);
    EXPECT_EQ(again.Cars[2].SelectedDesign, 1);
    EXPECT_EQ(again.SelectedCar, 0);

    // Position 2 of the saved list is car 1, which the garage shows at position 1. Used without
    // allowing for the lost car, the saved number would point past the end.
    saved.SelectedCar = 2;
    EXPECT_EQ(StartUp(Record(saved))->SelectedCar()->CarEntity->ID(), 1);
    // Three cars were saved, so 3 is past the end and the first shown car is selected instead.
    saved.SelectedCar = 3;
    EXPECT_EQ(StartUp(Record(saved))->SelectedCar()->CarEntity->ID(), 2);
    // With no car to fall back to, the selection is null.
    saved.Cars.clear();
    EXPECT_EQ(StartUp(Record(saved))->SelectedCar(), nullptr);
}

TEST_F(InitializeGarageServiceTest, WithoutAGarageTheLoadedCarsAreSavedAgain)
{
    GarageSaveData saved;
    saved.Cars = {Saved(2)};
    saved.SelectedCar = 0;
    // No StartUp here: only the loaded record is registered. A save made before the garage exists
    // must copy the cars from that record, or it would write an empty garage over them.
    AppServiceLocator::Instance().Register<Saves::SlotSharedSaveData>(Record(saved), ServiceLocatorScope::Application);
    auto record = Saves::SaveDataManager(DataDir() / "Save").CreateSlotSharedSaveData({}, {}, {});
    ASSERT_EQ(record->Garage.Cars.size(), 1u);
    EXPECT_EQ(record->Garage.Cars[0].CarEntityID, 2);
}
