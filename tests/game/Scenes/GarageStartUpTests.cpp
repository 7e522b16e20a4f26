/*
 * Loads the Loader scene and checks the order of the steps under its StartUp group, then the state
 * of the garage and cars services. The order is taken from the names of the group's children right
 * after the load, before a frame is stepped. The services come later, through the application
 * scope of the shared locator, once enough frames have run.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Tasks/SerialTasks.h"
#include "game/Cars/CarEntity.h"
#include "game/Cars/CarsService.h"
#include "game/Cars/GarageService.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/SceneNames.h"
#include "tests/support/EngineFixture.h"

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

class GarageStartUpTest : public Testing::EngineFixture {
protected:
    // One locator serves the whole process. A GarageService left by an earlier test would end the
    // wait below at once, so it is emptied before and after each test.
    GarageStartUpTest() { AppServiceLocator::Instance().Clear(); }
    ~GarageStartUpTest() override { AppServiceLocator::Instance().Clear(); }
};

} // namespace

TEST_F(GarageStartUpTest, TheCarsAndTheGarageStartAfterTheSaveAndTheAccount)
{
    DragRacing::Scenes::RegisterGameScenes(Runtime());
    Runtime().LoadScene(DragRacing::Scenes::LoaderScene);
    std::vector<std::string> order;
    for (auto* group : Runtime().FindObjectsOfType<Korrin::Tasks::SerialTasks>(true))
        if (group->GetGameObject()->Name() == "StartUp")
            for (auto* child : group->GetGameObject()->Children()) order.push_back(child->Name());
    const auto at = [&order](const std::string& name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    // A name that is not found gets the index order.size(). With five names, the cars step last at
    // 4 and no garage step, the neighbour check below would compare 4 + 1 with 5 and pass; this
    // assert rules that out.
    ASSERT_LT(at("InitializeGarageService"), static_cast<std::ptrdiff_t>(order.size()));
    EXPECT_LT(at("PrepareZorvaneDatabase"), at("InitializeCarsService"));
    EXPECT_LT(at("InitializeSaveDataManager"), at("InitializeCarsService"));
    EXPECT_LT(at("PrepareAccountActor"), at("InitializeCarsService"));
    EXPECT_EQ(at("InitializeCarsService") + 1, at("InitializeGarageService"));

    // A first run: an empty garage over the shipped cars, their packs priced.
    ASSERT_TRUE(Driver().StepUntil(
        [] { return AppServiceLocator::Instance().Get<DragRacing::Services::GarageService>(ServiceLocatorScope::Application) != nullptr; },
        120));
    auto garage = AppServiceLocator::Instance().Get<DragRacing::Services::GarageService>(ServiceLocatorScope::Application);
    EXPECT_TRUE(garage->Cars().empty());
    auto cars = AppServiceLocator::Instance().Get<DragRacing::Cars::CarsService>(ServiceLocatorScope::Application);
    ASSERT_NE(cars, nullptr);
    auto pico = cars->CreareCarData(1);
    ASSERT_NE(pico, nullptr);
    EXPECT_TRUE(pico->CarEntity->CarPack->GetPrices(0).has_value());
}
