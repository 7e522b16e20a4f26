/*
 * Checks the in-memory car model: upgrade levels, the selected design and its events, and the
 * lookups of layers and colours. A fresh CarData has no design list, so the tests that edit a
 * design first give the car a list with one. They subscribe to the car's events before calling a
 * setter and then compare how often, and in what order, those events came. Only the save test
 * needs the engine fixture, because it puts a SaveSystem component on a game object.
 */
#include <gtest/gtest.h>

#include "game/Cars/CarColorPalette.h"
#include "game/Cars/CarData.h"
#include "game/Cars/CarDesignData.h"
#include "game/Cars/CarUpgradeLevels.h"
#include "engine/core/GameObject.h"
#include "framework/Saves/SaveSystem.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;
using namespace DragRacing::Cars;

TEST(CarUpgradeLevels, UnknownCategoriesReadEngineAndCopiesAreDeep)
{
    CarUpgradeLevels levels;
    levels.Engine.Level = 3;
    // Values outside the enumeration, above it or below it, fall back to Engine, so the 3 set
    // there comes back instead of an error.
    EXPECT_EQ(levels.Get(static_cast<UpgradeCategory>(7)).Level, 3);
    EXPECT_EQ(levels.Get(static_cast<UpgradeCategory>(-1)).Level, 3);
    // Comparing addresses shows that Get hands out the field itself. A temporary copy could also
    // read 0 here and would pass a comparison of values.
    EXPECT_EQ(&levels.Get(UpgradeCategory::Tires), &levels.Tires);
    auto copy = CarUpgradeLevels::Copy(levels);
    // Raising Nitro on the copy must leave the source at 0, while the Engine level of 3 shows that
    // the copy took the values over and is not just a fresh object.
    copy->Nitro.Level = 4;
    EXPECT_EQ(levels.Nitro.Level, 0);
    EXPECT_EQ(copy->Engine.Level, 3);
}

// The race log and the autoplay log read the levels in category order, comma-separated.
TEST(CarUpgradeLevels, JoinedLevelsListEveryCategoryInOrder)
{
    CarUpgradeLevels levels;
    // Seven different levels, so two swapped categories would show up in the string.
    levels.Engine.Level = 1;
    levels.Transmission.Level = 2;
    levels.Clutch.Level = 3;
    levels.Intake.Level = 4;
    levels.Suspension.Level = 5;
    levels.Tires.Level = 6;
    levels.Nitro.Level = 7;
    EXPECT_EQ(levels.JoinedLevels(), "1,2,3,4,5,6,7");
    EXPECT_EQ(CarUpgradeLevels().JoinedLevels(), "0,0,0,0,0,0,0");
}

// The car's picture follows its ride height and window tint through OnDesignChanged.
TEST(CarData, RideHeightAndTintChangeTheCurrentDesignAndRaise)
{
    CarData car;
    // The list and its design have to exist before the setters run, since these write into the
    // current design.
    car.CarDesigns = std::make_shared<std::vector<std::shared_ptr<CarDesign>>>();
    car.CarDesigns->push_back(std::make_shared<CarDesign>());
    int raised = 0;
    car.OnDesignChanged.Subscribe([&] { ++raised; });
    car.SetSuspensionHeight(0.4f);
    EXPECT_EQ(raised, 1);
    car.SetWindowTransparency(2);
    EXPECT_EQ(raised, 2);
    EXPECT_FLOAT_EQ(car.CarDesigns->at(0)->SuspensionHeight, 0.4f);
    EXPECT_EQ(car.CarDesigns->at(0)->WindowTransparency, 2);
}

TEST(CarData, NewCarAndItsEvents)
{
    CarData car;
    for (int c = 0; c < UpgradeCategoryCount; ++c) EXPECT_EQ(car.Upgrades->Get(static_cast<UpgradeCategory>(c)).Level, 0);
    EXPECT_EQ(car.CarDesigns, nullptr);
    // Without its pack data a car has no tier to report, and asking for one throws rather than
    // returning a default.
    EXPECT_THROW((void)car.CarTier(), std::logic_error);

    // One list shared by the three events records their order too, which separate counters could
    // not show.
    std::vector<std::string> seen;
    car.OnPowerIndexChanged.Subscribe([&](int v) { seen.push_back("power " + std::to_string(v)); });
    car.OnSelectedDesignSlotChanged.Subscribe([&](int v) { seen.push_back("slot " + std::to_string(v)); });
    car.OnDesignChanged.Subscribe([&] { seen.push_back("design"); });
    car.SetPowerIndex(0); // the same value still raises
    // A new slot means another design is shown, so the slot event is followed by the design event.
    // This holds even while the car has no design list.
    car.SetSelectedDesignSlot(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"power 0", "slot 1", "design"}));
}

TEST(CarData, SetDesignPartReportsAChangeAndAlwaysRaises)
{
    CarData car;
    car.CarDesigns = std::make_shared<std::vector<std::shared_ptr<CarDesign>>>();
    car.CarDesigns->push_back(std::make_shared<CarDesign>());
    int raised = 0;
    car.OnDesignChanged.Subscribe([&] { ++raised; });
    EXPECT_FALSE(car.SetDesignPart(CarDesignLayers::body, 0, 0)); // no record counts as part 0, colour 0
    // Part 2 differs from the implied part 0, so this call reports a change; repeating it finds
    // the same record and returns false.
    EXPECT_TRUE(car.SetDesignPart(CarDesignLayers::body, 2, 0));
    EXPECT_FALSE(car.SetDesignPart(CarDesignLayers::body, 2, 0));
    // Three calls raise three times though one changed anything, so a listener cannot take the
    // event as proof of a change. The return value tells that.
    EXPECT_EQ(raised, 3);
    car.SetSuspensionHeight(0.25f);
    EXPECT_EQ(car.GetCurrendDesign()->SuspensionHeight, 0.25f);
}

TEST(CarDesign, EqualsPartsComparesOnlyTheParts)
{
    CarDesign a, b;
    EXPECT_EQ(a.DesignSlot, 0);
    EXPECT_EQ(a.SuspensionHeight, 0.75f);
    EXPECT_TRUE(a.EqualsParts(&a));
    EXPECT_TRUE(a.EqualsParts(&b));
    EXPECT_FALSE(a.EqualsParts(nullptr));
    (*a.Parts)[CarDesignLayers::body] = {1, 2};
    (*b.Parts)[CarDesignLayers::body] = {1, 3};
    // The part is 1 on both sides and just the colours differ, 2 against 3, which is enough to
    // make the designs unequal.
    EXPECT_FALSE(a.EqualsParts(&b));
    (*b.Parts)[CarDesignLayers::body] = {1, 2};
    // Ride heights of 0.75 and 0 still compare equal, so code that cares about the height has to
    // compare it separately.
    b.SuspensionHeight = 0;
    EXPECT_TRUE(a.EqualsParts(&b));
    CarPartDictionary copy(*a.Parts);
    copy[CarDesignLayers::neon] = {};
    EXPECT_EQ(a.Parts->size(), 1u);
}

TEST(CarDesignData, RearWheelsUseTheFrontLists)
{
    CarDesignData data;
    // The asset lists front rims alone; asking for the rear ones must return this very entry, not
    // a copy.
    data.Layers.push_back({CarDesignLayers::front_rims, {}, false, {}});
    EXPECT_EQ(data.GetLayer(CarDesignLayers::rear_rims), &data.Layers[0]);
    EXPECT_EQ(data.GetLayer(CarDesignLayers::roof_rack), nullptr);
}

TEST(CarColorPalette, OutOfRangeIsOpaqueWhite)
{
    CarColorPalette palette;
    // Starts as transparent black, so the white found after the failed lookup must have been
    // written by TryGet.
    CarColor color{0, 0, 0, 0};
    EXPECT_FALSE(palette.TryGet(0, color));
    EXPECT_EQ(color, (CarColor{1, 1, 1, 1}));
    palette.Colors = {{1, 0, 0, 1}};
    EXPECT_TRUE(palette.TryGet(0, color));
    EXPECT_EQ(color.g, 0);
    // With one colour in the list, index 1 is the first past the end.
    EXPECT_FALSE(palette.TryGet(1, color));
    EXPECT_FALSE(palette.TryGet(-1, color));
}

namespace {

// Keeps the cloud flag of each save request in order and reports success.
struct RecordingSaveable : Korrin::Saves::ISaveable {
    std::vector<bool> calls;
    bool Save(bool invokeCloudSave) override
    {
        calls.push_back(invokeCloudSave);
        return true;
    }
};

class CarDataSaveTest : public Testing::EngineFixture {};

} // namespace

TEST_F(CarDataSaveTest, SetDesignPartRequestsALocalSaveEvenWithoutAChange)
{
    Engine::GameObject::Create("SaveSystem")->AddComponent<Korrin::Saves::SaveSystem>();
    RecordingSaveable saveable;
    Korrin::Saves::SaveSystem::Register(&saveable);
    CarData car;
    car.CarDesigns = std::make_shared<std::vector<std::shared_ptr<CarDesign>>>(1, std::make_shared<CarDesign>());
    car.SetDesignPart(CarDesignLayers::body, 2, 1);
    // The same part and colour again: nothing changes, yet a second save is requested. Both
    // requests carry false, meaning no cloud save, and the ride height adds no third.
    car.SetDesignPart(CarDesignLayers::body, 2, 1);
    car.SetSuspensionHeight(0.5f); // the caller saves
    EXPECT_EQ(saveable.calls, (std::vector<bool>{false, false}));
    // The recorder lives on this test's stack and was registered by address, so it has to be taken
    // out before it goes out of scope.
    Korrin::Saves::SaveSystem::Unregister(&saveable);
}
