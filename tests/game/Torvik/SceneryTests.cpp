/*
 * Tests the scenery that moves with the camera and the wavy road that cars ride on. Parallax
 * layers are placed from a recorded start plus a share of the camera's travel. The road turns a
 * seed into heights, writes them to a sprite shape spline and answers height and slope queries,
 * which the follower uses to place and tilt a car. Steps of the engine drive the layers and the
 * follower, while the road is built on enabling or by Rebuild.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteShapeController.h"
#include "game/Torvik/ParallaxLayer.h"
#include "game/Torvik/ParallaxSystem.h"
#include "game/Torvik/RoadFollower.h"
#include "game/Torvik/WavyRoadGenerator2D.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;

namespace {
class Scenery : public Testing::EngineFixture {
protected:
    WavyRoadGenerator2D* MakeRoad(int seed, float x = 0)
    {
        auto* object = Engine::GameObject::Create("Road");
        object->Transform().SetPosition({x, -1, 0});
        object->AddComponent<Engine::SpriteShapeController>();
        // Switched off again so that the seed is set before the road is built; otherwise it would
        // be built from the default seed.
        object->SetActive(false);
        auto* road = object->AddComponent<WavyRoadGenerator2D>();
        road->seed = seed;
        object->SetActive(true);  // enabling builds it
        return road;
    }
};
} // namespace

TEST_F(Scenery, LayersDriftByTheirRatioAgainstTheCamera)
{
    auto* camera = Engine::GameObject::Create("Main Camera");
    camera->AddComponent<Engine::Camera>()->IsMain = true;
    camera->Transform().SetPosition({10, 0, -10});
    struct Case { float ratio; bool lockY; float x; };
    // A layer moves by (1 - ratio) times the camera's travel. For 20 units, ratio 1 stays at 5,
    // 0.5 goes to 5 + 10 and 0 goes to 5 + 20, in full step with the camera.
    const Case cases[] = {{1, true, 5}, {0.5f, true, 5 + 10}, {0, true, 5 + 20}, {0.5f, false, 5 + 10}};
    std::vector<ParallaxLayer*> layers;
    for (const Case& c : cases) {
        auto* layer = Engine::GameObject::Create("Layer")->AddComponent<ParallaxLayer>();
        layer->Transform().SetPosition({5, 2, 3});
        layer->ratio = c.ratio;
        layer->lockY = c.lockY;
        layers.push_back(layer);
    }
    Engine::GameObject::Create("Parallax")->AddComponent<ParallaxSystem>();
    // This step records where the camera and the layers start; the camera's own x of 10 must not
    // count as travel.
    Step();
    camera->Transform().SetPosition({30, 0, -10});  // 20 units on
    // The x of 0 is overwritten from the recorded start, giving 15 again, while the y of 7 stays
    // because lockY is off.
    layers[3]->Transform().SetPosition({0, 7, 3});  // someone else moves the unlocked one up
    Step();
    for (size_t i = 0; i < layers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(layers[i]->Transform().Position().x, cases[i].x);
        EXPECT_FLOAT_EQ(layers[i]->Transform().Position().y, cases[i].lockY ? 2 : 7);
    }
    // A layer born after the start drifts from a start of zero plus its offset.
    auto* late = Engine::GameObject::Create("Late")->AddComponent<ParallaxLayer>();
    late->manualOffset = {1, 1};
    late->Transform().SetPosition({50, 50, 50});
    Step();
    EXPECT_FLOAT_EQ(late->Transform().Position().x, 1 + 0.5f * 20);
    EXPECT_FLOAT_EQ(late->Transform().Position().y, 1);
    // A disabled layer leaves the shared list, so the four from the start remain.
    late->GetGameObject()->SetActive(false);
    EXPECT_EQ(ParallaxLayer::All().size(), 4u);
}

TEST_F(Scenery, RoadIsTheSameForASeedWavesWithinItsAmplitudeAndHoldsAtItsEnds)
{
    auto* a = MakeRoad(7);
    auto* b = MakeRoad(7);
    auto* c = MakeRoad(8);
    bool differs = false;
    float low = 1e9f, high = -1e9f;
    for (float x = 0; x <= 100; x += 0.5f) {
        const float y = a->EvaluateNoiseY(x);
        EXPECT_EQ(y, b->EvaluateNoiseY(x));
        differs |= y != c->EvaluateNoiseY(x);
        low = std::min(low, y), high = std::max(high, y);
        ASSERT_LE(std::fabs(y), a->amplitude);
    }
    EXPECT_TRUE(differs);
    EXPECT_GT(high - low, 0.3f);  // it really waves

    const auto& spline = a->GetGameObject()->GetComponent<Engine::SpriteShapeController>()->spline();
    ASSERT_EQ(spline.GetPointCount(), 201);  // 100 m at 2 a metre, plus one
    EXPECT_FLOAT_EQ(spline.PointAt(200).position.x, 100);
    EXPECT_FLOAT_EQ(spline.PointAt(10).position.y, a->EvaluateNoiseY(5));
    EXPECT_EQ(a->GetGameObject()->GetComponent<Engine::SpriteShapeController>()->splineDetail, 4);

    // Beyond the ends: the height and slope at the nearest end (the road stands at y = -1).
    EXPECT_FLOAT_EQ(a->GetYOffsetAtX(-30), -1 + a->EvaluateNoiseY(0));
    EXPECT_FLOAT_EQ(a->GetYOffsetAtX(130), -1 + a->EvaluateNoiseY(100));
    // 30 m and 5 cm before the start must give the same angle.
    EXPECT_FLOAT_EQ(a->GetTangentAngleAtX(-30, 0.05f), a->GetTangentAngleAtX(-0.05f, 0.05f));

    a->octaves = 0;
    a->baselineY = 0.5f;
    a->Rebuild();
    EXPECT_FLOAT_EQ(a->GetYOffsetAtX(42), -1 + 0.5f);  // flat at the baseline
    // The reference was taken before Rebuild, so the new points have to appear in the same spline
    // object.
    EXPECT_FLOAT_EQ(spline.PointAt(77).position.y, 0.5f);
    a->tileLength = 10;
    a->octaves = 3;
    // No Rebuild is needed here, since EvaluateNoiseY reads the fields directly: with a period of
    // 10, 13 falls on 3.
    EXPECT_FLOAT_EQ(a->EvaluateNoiseY(13), a->EvaluateNoiseY(3));  // repeats with its period
}

TEST_F(Scenery, CarsRideTheRoadAtItsHeightAndTurnWithItsSlope)
{
    auto* road = MakeRoad(3);
    auto* lane = Engine::GameObject::Create("Lane");
    lane->Transform().SetPosition({0, 0.9f, 0});
    auto* car = Engine::GameObject::Create("Car", lane);
    car->Transform().SetLocalPosition({40, 0, 0});
    auto* follower = car->AddComponent<RoadFollower>();
    follower->Initialize();
    EXPECT_EQ(follower->road.Get(), road);
    // Height and tilt are smoothed over time, so the car needs many steps to settle.
    for (int i = 0; i < 120; ++i) Step();
    const float height = road->GetYOffsetAtX(40);
    // The road height, which includes the road's own y of -1, is applied in the lane's space with
    // 0.2 on top; the lane then adds its 0.9.
    EXPECT_NEAR(car->Transform().LocalPosition().y, height + 0.2f, 1e-5);
    EXPECT_NEAR(car->Transform().Position().y, 0.9f + height + 0.2f, 1e-5);  // in its lane
    const float slope = road->GetTangentAngleAtX(40, 0.05f);
    // DeltaAngle compares across the full turn, so 359.5 and -0.5 degrees count as equal.
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(car->Transform().Rotation().EulerAngles().z, slope), 0, 0.01f);

    // Without smoothing a single step must reach the new slope.
    follower->rotationSmoothTime = 0;
    car->Transform().SetLocalPosition({60, 0, 0});
    Step();
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(car->Transform().Rotation().EulerAngles().z, road->GetTangentAngleAtX(60, 0.05f)), 0, 0.01f);
}
