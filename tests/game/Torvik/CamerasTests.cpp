/*
 * Checks the orthographic view size, the side-scrolling follow and the speed-driven effects of the
 * race camera. The fixture makes one camera, and each test adds the component it needs to that
 * camera or to an object of its own. Tests then change the screen, the followed object, the time
 * scale or the car's state, step frames and read the result. The follow and effect tests end a
 * race by raising the simulation's OnRaceFinished themselves, so no race has to be driven.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "game/Cars/CarEntity.h"
#include "game/Torvik/AdaptiveOrthographicCamera.h"
#include "game/Torvik/HorizontalFollow2D.h"
#include "game/Torvik/SpeedCameraEffect.h"
#include "tests/game/Game/RaceRun.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;
using Fit = AdaptiveOrthographicCamera::FitMode;

namespace {
class Cameras : public Testing::EngineFixture {
protected:
    Cameras()
    {
        auto* object = Engine::GameObject::Create("Main Camera");
        // The height of 1 and depth of -10 are the base for later checks: an offset of 0.5 gives y
        // 1.5, and shake is measured from y 1.
        object->Transform().SetPosition({0, 1, -10});
        camera = object->AddComponent<Engine::Camera>();
    }
    Engine::Camera* camera;
};

// A car with default spec and upgrade data, enough for RaceCar::Make to build a simulation.
std::shared_ptr<Cars::CarData> DefaultCar()
{
    auto entity = std::make_shared<CarEntity>();
    entity->CarSpecAsset = std::make_shared<Simulation::CarSpecAsset>();
    entity->CarUpgradesData = std::make_shared<Cars::CarUpgradesData>();
    auto car = std::make_shared<Cars::CarData>();
    car->CarEntity = entity;
    return car;
}
} // namespace

TEST_F(Cameras, ViewSizeFitsTheReferenceAreaOnEveryScreen)
{
    struct Case { int width, height; Fit mode; bool limits; float size; };
    const float ref = 2436.0f / 1125;
    // The base size is 6 at an aspect of 2436/1125, about 2.165, and fitting the width needs 6 *
    // ref / aspect. Contain takes the larger of the two and cover the smaller: at 1024x768 the
    // width needs 9.74, so contain gives 9.74, while at 2400x1000 cover gives 5.41. At 2000x1000
    // the adaptive mode goes 0.55/0.75 of the way from 6.50 to 6, about 6.13. The limits are 4.5
    // and 10: a square screen would need 12.99 and gets 10, and 4000x1000 would get 3.25 and gets
    // 4.5.
    const Case cases[] = {
        {2436, 1125, Fit::MatchHeight, true, 6},          {2436, 1125, Fit::MatchWidth, true, 6},
        {2436, 1125, Fit::ContainReferenceArea, true, 6}, {2436, 1125, Fit::CoverReferenceArea, true, 6},
        {2436, 1125, Fit::AdaptiveMatch, true, 6},        {1024, 768, Fit::ContainReferenceArea, true, 6 * ref / (4.0f / 3)},
        {2400, 1000, Fit::ContainReferenceArea, true, 6}, {2400, 1000, Fit::CoverReferenceArea, true, 6 * ref / 2.4f},
        {2000, 1000, Fit::AdaptiveMatch, true, 6 * ref / 2 + (6 - 6 * ref / 2) * (0.55f / 0.75f)},
        {1000, 1000, Fit::MatchWidth, true, 10},          {1000, 1000, Fit::MatchWidth, false, 6 * ref},
        {1280, 720, Fit::CoverReferenceArea, true, 6},    {4000, 1000, Fit::CoverReferenceArea, true, 4.5f},
    };
    auto* fit = camera->GetGameObject()->AddComponent<AdaptiveOrthographicCamera>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " mode " << static_cast<int>(c.mode));
        fit->fitMode = c.mode;
        fit->useLimits = c.limits;
        Engine::Screen::SetSize(c.width, c.height);
        EXPECT_NEAR(fit->ComputeSize(), c.size, 1e-3);
    }
    // The camera takes the size again in the frame after the screen changes (a rotation).
    fit->fitMode = Fit::ContainReferenceArea;
    fit->useLimits = true;
    Engine::Screen::SetSize(1024, 768);
    Step();
    EXPECT_NEAR(camera->OrthographicSize, 6 * ref / (4.0f / 3), 1e-3);
    // Upright, the aspect is 0.75 and the width would need about 17.3, so the upper limit of 10
    // applies.
    Engine::Screen::SetSize(768, 1024);
    Step();
    EXPECT_FLOAT_EQ(camera->OrthographicSize, 10);
    EXPECT_NEAR(6 * ref / (4.0f / 3), 9.74f, 0.01f);
}

TEST_F(Cameras, FollowLeadsTheCarAtSpeedAndParksAtItsFinish)
{
    auto car = Testing::RaceCar::Make(DefaultCar());
    auto* followed = Engine::GameObject::Create("Visual");
    auto* follow = camera->GetGameObject()->AddComponent<HorizontalFollow2D>();
    follow->_simulation = car.simulation;
    follow->target = followed;
    follow->Offset = {1, 0.5f};
    // One frame runs first so that DeltaTime holds a real frame length for the movement below.
    Step();
    const float dt = static_cast<float>(Engine::Time::DeltaTime());
    for (int i = 0; i < 240; ++i) {  // 15 units a second: past the full look-ahead
        followed->Transform().SetPosition({followed->Transform().Position().x + 15 * dt, 0, 0});
        Step();
    }
    EXPECT_NEAR(follow->CurrentLookAhead(), 2, 0.01f);
    const Engine::Vector3 at = camera->Transform().Position();
    // The goal is the car's x plus 1 of offset plus 2 of look-ahead. At 15 units a second a smooth
    // time of 0.15 s leaves the camera about 2.25 behind that goal, still some 0.75 ahead of the
    // car.
    EXPECT_NEAR(at.x, followed->Transform().Position().x + 1 + 2, 15 * 0.15f + 0.1f);  // trails by about the smooth time
    EXPECT_GT(at.x, followed->Transform().Position().x);  // ahead of the car
    EXPECT_FLOAT_EQ(at.y, 1.5f);
    EXPECT_FLOAT_EQ(at.z, -10);

    car.simulation->OnRaceFinished(car.simulation);
    // Read straight after the event with no frame between, so the exact comparison shows that the
    // camera stops dead rather than gliding to rest, even with the car moved to 500.
    const float parked = camera->Transform().Position().x;
    followed->Transform().SetPosition({500, 0, 0});
    Step(10);
    EXPECT_EQ(camera->Transform().Position().x, parked);
}

TEST_F(Cameras, LookAheadSurvivesAFrameOfNoTimeAndShakeStaysInsideItsSize)
{
    auto* followed = Engine::GameObject::Create("Visual");
    auto* follow = camera->GetGameObject()->AddComponent<HorizontalFollow2D>();
    follow->target = followed;
    follow->smoothTime = 0;
    follow->ShakeSize = 0.3f;
    follow->ShakeSmooth = 100;
    Step();
    Engine::Time::SetTimeScale(0);  // frames with no game time
    // The target moves one unit while the frame time is zero. A speed worked out as distance over
    // time would divide by zero here and spoil the camera position for good.
    followed->Transform().SetPosition({1, 0, 0});
    Step();
    EXPECT_TRUE(std::isfinite(camera->Transform().Position().x));
    Engine::Time::SetTimeScale(1);
    followed->Transform().SetPosition({0, 0, 0});
    // With no look-ahead and no smoothing the camera rests on its target at (0, 1), so whatever
    // distance is left is shake.
    follow->useLookAhead = false;
    for (int i = 0; i < 30; ++i) {
        Step();
        const Engine::Vector3 p = camera->Transform().Position();
        ASSERT_LE(std::hypot(p.x, p.y - 1), 0.3f + 1e-4f);
    }
}

TEST_F(Cameras, SpeedDrivesWindDustAndShakeOnlyWhileTheCarRaces)
{
    auto car = Testing::RaceCar::Make(DefaultCar());
    // State() is read-only to callers; the cast lets the test set a speed without driving the car.
    auto* state = const_cast<Simulation::CarState*>(car.simulation->State());
    // The follow gets no target here: it just receives the ShakeSize that the effect writes.
    auto* follow = camera->GetGameObject()->AddComponent<HorizontalFollow2D>();
    auto* dust = Engine::GameObject::Create("Dust")->AddComponent<Engine::ParticleSystem>();
    auto* effect = Engine::GameObject::Create("SpeedEffect")->AddComponent<SpeedCameraEffect>();
    effect->_carSimulation = car.simulation;
    effect->_dustParticleSystem = dust;
    effect->_horizontalFollow2D = follow;
    effect->_speedToEmissionRateCurve = Engine::Curve::Linear(0, 0, 50, 100);
    effect->_speedToShakeSizeCurve = Engine::Curve::Linear(0, 0, 50, 0.2f);
    auto* wind = Engine::GameObject::Create("Wind")->AddComponent<Engine::AudioSource>();
    effect->_windAudioSource = wind;
    effect->_speedToVolumeCurve = Engine::Curve::Linear(0, 0, 50, 0.8f);
    // A speed of 25 is halfway along the 0 to 50 curves, so each output is half its maximum: 50
    // particles a second, 0.1 of shake and 0.4 of volume.
    state->Vel = 25;
    Step();
    EXPECT_TRUE(effect->InRace());  // the pawn initialised its simulation
    EXPECT_FLOAT_EQ(dust->emission.rateOverTime, 50);
    EXPECT_FLOAT_EQ(follow->ShakeSize, 0.1f);
    EXPECT_FLOAT_EQ(wind->Volume(), 0.4f);
    car.simulation->OnRaceFinished(car.simulation);
    // The test sets no new speed, so the zeros below come from the end of the race and not from a
    // standing car.
    Step();
    EXPECT_FALSE(effect->InRace());
    EXPECT_FALSE(dust->GetGameObject()->ActiveSelf());
    EXPECT_EQ(follow->ShakeSize, 0);
    EXPECT_EQ(wind->Volume(), 0);
}
