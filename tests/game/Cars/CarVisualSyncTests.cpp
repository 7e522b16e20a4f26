#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/Cars/CarVisualSync.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;

namespace {
class CarVisualSyncTest : public Testing::EngineFixture {};
} // namespace

TEST_F(CarVisualSyncTest, SlidesAlongTheTrackAndSpinsTheWheelsByTheDistanceRolled)
{
    auto* car = Engine::GameObject::Create("Car");
    car->Transform().SetLocalPosition({2, 1, 0});
    auto* wheel = Engine::GameObject::Create("Wheel", car);
    auto* sync = car->AddComponent<CarVisualSync>();
    sync->wheelTransforms.push_back(&wheel->Transform());
    sync->ApplyFromSim(10);
    EXPECT_FLOAT_EQ(car->Transform().LocalPosition().x, 7); // 0.5 units per metre from the base
    EXPECT_FLOAT_EQ(car->Transform().LocalPosition().y, 1);
    EXPECT_EQ(wheel->Transform().LocalRotation(), Engine::Quaternion::Identity()); // the first call only places
    sync->ApplyFromSim(10.31f);
    // One wheel radius rolled is one radian of turn (57.3 degrees), clockwise going forwards.
    const Engine::Quaternion expected = Engine::Quaternion::AngleAxis(-57.29578f, {0, 0, 1});
    EXPECT_NEAR(wheel->Transform().LocalRotation().z, expected.z, 1e-5f);
    EXPECT_NEAR(wheel->Transform().LocalRotation().w, expected.w, 1e-5f);
    sync->ApplyFromSim(10);  // rolling back turns it back
    EXPECT_NEAR(wheel->Transform().LocalRotation().z, 0, 1e-5f);
    sync->ResetVisual(0);
    EXPECT_FLOAT_EQ(car->Transform().LocalPosition().x, 2);
}
