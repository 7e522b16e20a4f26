/*
 * Tests the components that bring a car's picture to life: body suspension, wheel blur, neon light
 * and nitro ghosts. Where an effect depends on the car, it reads speed, acceleration and nitro
 * from a FakeCar that the test changes between steps. Some tests call a component's own Step with
 * a chosen time, which makes the expected numbers exact; others run whole engine frames through
 * the fixture. Effects that ease towards a target get enough steps to settle before they are
 * compared.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Cars/CarWheel.h"
#include "game/Cars/NeonUnderglowFlicker.h"
#include "game/Cars/NitroGhostStretch.h"
#include "game/Cars/NitroGhostTrail.h"
#include "game/Cars/NitroIntensity.h"
#include "game/Cars/SimpleBodySuspension2D.h"
#include "game/Simulation/ICarStateSource.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;

namespace {

// Both a component and a state source, so it can sit on a game object and be assigned wherever an
// effect expects a simulated car. The state is public, and a change made by a test is seen at the
// effect's next step.
class FakeCar final : public Engine::Component, public Simulation::ICarStateSource {
public:
    const Simulation::CarState* State() const override { return &state; }
    float SpecWheelRadius() const override { return radius; }
    Simulation::CarState state;
    float radius = 0.31f;
};
class CarSceneEffects : public Testing::EngineFixture {
protected:
    // Members are initialised after the base class, so the fixture's constructor has already run
    // when this object is created.
    FakeCar* car = Engine::GameObject::Create("Car")->AddComponent<FakeCar>();
};

} // namespace

TEST_F(CarSceneEffects, TheBodySettlesAtTheRideHeightLeansWithTheSlopeAndPitchesWithAcceleration)
{
    auto* front = Engine::GameObject::Create("Front");
    auto* rear = Engine::GameObject::Create("Rear");
    // The wheels stand 2 units apart with 0.2 between their heights, so their middle is at 0.1 and
    // the slope is about 5.7 degrees.
    front->Transform().SetPosition({1, 0.2f, 0});
    rear->Transform().SetPosition({-1, 0, 0});
    auto* body = Engine::GameObject::Create("Body")->AddComponent<SimpleBodySuspension2D>();
    body->wheelFront = &front->Transform();
    body->wheelRear = &rear->Transform();
    body->Step(0.02f);
    EXPECT_GT(body->Transform().Position().y, 0) << "on its way up";
    EXPECT_LT(body->Transform().Position().y, 0.5f);
    // 200 steps of 0.02 s are four seconds, long enough for the spring to come to rest.
    for (int i = 0; i < 200; ++i) body->Step(0.02f);
    EXPECT_NEAR(body->Transform().Position().y, 0.1f + 0.4f, 1e-3f) << "wheels' middle plus the ride height";
    const float slope = std::atan2(0.2f, 2.0f) * 57.29578f;
    // The body takes on 0.4 of the slope, about 2.3 of the 5.7 degrees.
    EXPECT_NEAR(body->Transform().Rotation().EulerAngles().z, slope * 0.4f, 1e-2f);

    // 1 m/s more in 0.02 s is 50 m/s², far past the 4 degree cap; the pitch closes in on it.
    body->SetSpeed(1);
    body->Step(0.02f);
    const float first = body->FilteredAccelPitch();
    // The pitch approaches its target exponentially at a rate of 8 per second. One step covers 1 -
    // exp(-0.16), about 0.148 of the way, so some 0.59 of the 4 degrees.
    EXPECT_NEAR(first, 4 * (1 - std::exp(-8 * 0.02f)), 1e-4f);
    body->Step(0.02f); // no change of speed: it eases back
    EXPECT_LT(body->FilteredAccelPitch(), first);
    body->Step(0); // no time: nothing moves
    body->wheelFront = nullptr;
    const auto at = body->Transform().Position();
    body->Step(0.02f);
    EXPECT_EQ(body->Transform().Position(), at) << "without a wheel the frame is skipped";
}

TEST_F(CarSceneEffects, WheelBlurFollowsWheelSpeedAndAZeroRadiusLeavesItSharp)
{
    struct Case {
        bool simulation;
        float speed, radius, blur;
    };
    // Blur is the wheel's turning rate in radians per second over 100, whatever the direction: 30
    // / 0.3 = 100 gives 1. At 300 m/s that would be 10, but it is capped at 2π. Without a
    // simulation, or with a radius of zero or less, it is 0, so the speed is not divided by such a
    // radius.
    for (const Case& c : {Case{false, 30, 0.3f, 0}, Case{true, 30, 0.3f, 1}, Case{true, -30, 0.3f, 1}, Case{true, 300, 0.3f, 6.2831853f},
                          Case{true, 30, 0, 0}, Case{true, 30, -0.3f, 0}}) {
        SCOPED_TRACE(testing::Message() << c.speed << " m/s over " << c.radius);
        EXPECT_NEAR(Cars::CarWheel::Blur(c.simulation, c.speed, c.radius), c.blur, 1e-5f);
    }
    // In the scene: each wheel writes its own materials, another wheel's stay apart.
    auto* wheelObject = Engine::GameObject::Create("Wheel");
    auto* wheel = wheelObject->AddComponent<Cars::CarWheel>();
    auto* rims = Engine::GameObject::Create("Rims", wheelObject)->AddComponent<Engine::SpriteRenderer>();
    auto* tires = Engine::GameObject::Create("Tires", wheelObject)->AddComponent<Engine::SpriteRenderer>();
    auto shared = std::make_shared<Engine::Material>(Engine::Material{"Shared"});
    // Both sprites start on one material. Writing the blur straight into it would blur whatever
    // else uses it, so the wheel has to give each renderer its own copy.
    rims->SharedMaterial = tires->SharedMaterial = shared;
    wheel->Rims = rims;
    wheel->Tires = tires;
    wheel->CarSimulation = car;
    car->state.Vel = 15;
    car->radius = 0.3f;
    Step();
    ASSERT_NE(rims->SharedMaterial, shared);
    EXPECT_NE(rims->SharedMaterial, tires->SharedMaterial);
    // 15 m/s over a radius of 0.3 m is 50 rad/s, hence 0.5.
    EXPECT_FLOAT_EQ(rims->SharedMaterial->Floats.at("_BlurStrength"), 0.5f);
    EXPECT_FLOAT_EQ(tires->SharedMaterial->Floats.at("_BlurStrength"), 0.5f);
    EXPECT_TRUE(shared->Floats.empty());
    // The radius vanishes while the wheel is already blurred, so 0 has to be written over the old
    // 0.5.
    car->radius = 0;
    Step();
    EXPECT_FLOAT_EQ(rims->SharedMaterial->Floats.at("_BlurStrength"), 0);
}

TEST_F(CarSceneEffects, TheUnderglowBreathesBetweenItsBoundsAndALightWithoutAlphaIsLeftAlone)
{
    auto* object = Engine::GameObject::Create("Neon");
    auto* light = object->AddComponent<Engine::Light2D>();
    light->Intensity = 5;
    auto* neon = object->AddComponent<NeonUnderglowFlicker>();
    EXPECT_GE(neon->PhaseOffset(), 0);
    EXPECT_LT(neon->PhaseOffset(), 1);
    // With the wobble off, just the breathing curve moves the light, and the bounds of 18 and 22
    // hold.
    neon->wobbleAmount = 0;
    neon->randomizePhase = false;
    float low = 100, high = 0;
    for (int i = 0; i < 80; ++i) {
        Step();
        low = std::min(low, light->Intensity), high = std::max(high, light->Intensity);
    }
    EXPECT_GE(low, 18);
    EXPECT_LE(high, 22);
    EXPECT_GT(high - low, 2) << "it breathes over a second and more";
    // The curve's shape: eased from 0 to 1 over each cycle, half way at half a cycle.
    EXPECT_NEAR(neon->Level((1.5 - neon->PhaseOffset()) / 0.8), 0.5f, 1e-3f);
    // The curve is 3t² - 2t³ of the position within a cycle, at 0.8 cycles per second. Taking the
    // offset out first lands on cycle 1.1, so t is 0.1 and the level 0.028. Starting from the
    // second cycle keeps the time positive for an offset below 1.
    EXPECT_NEAR(neon->Level((1.1 - neon->PhaseOffset()) / 0.8), 3 * 0.01f - 2 * 0.001f, 1e-3f);
    // Game time stands still at a time scale of 0; with unscaled time it breathes on.
    Engine::Time::SetTimeScale(0);
    Step();
    // Read after one frame at scale 0, so both readings come from stopped time.
    const float held = light->Intensity;
    Step(10);
    EXPECT_EQ(light->Intensity, held);
    neon->useUnscaledTime = true;
    Step(10);
    EXPECT_NE(light->Intensity, held);
    // The time scale is static and not part of the light, so it is put back before the remaining
    // frames run.
    Engine::Time::SetTimeScale(1);

    light->Color.a = 0;
    light->Intensity = 5;
    Step(3);
    EXPECT_EQ(light->Intensity, 5);
}

TEST_F(CarSceneEffects, NitroIntensityWeighsSpeedAndAccelerationWithinTheirRanges)
{
    struct Case {
        float vel, accel, k;
    };
    // Speed counts by its size and braking counts as nothing. 45 m/s is half way from 10 to 80 and
    // gives 0.5 * 0.6 = 0.3; an acceleration of 7 is half way from 2 to 12 and gives 0.5 * 0.4 =
    // 0.2. Values past a range are clamped to its end.
    for (const Case& c : {Case{0, 0, 0}, Case{45, 0, 0.3f}, Case{-80, 0, 0.6f}, Case{100, 12, 1}, Case{10, -5, 0}, Case{10, 7, 0.2f}})
        EXPECT_NEAR(NitroIntensity::Of(c.vel, c.accel, {10, 80}, {2, 12}, 0.6f, 0.4f), c.k, 1e-5f) << c.vel << ", " << c.accel;
    // A range whose ends are equal adds 0 even though 50 lies above it, which avoids dividing by
    // its zero width.
    EXPECT_EQ(NitroIntensity::Of(50, 50, {10, 10}, {3, 3}, 0.6f, 0.4f), 0) << "empty ranges count nothing";
}

TEST_F(CarSceneEffects, TheStretchedGhostShowsOnlyWithNitroAndFadesAfter)
{
    auto* ghostObject = Engine::GameObject::Create("Ghost");
    auto* sprite = ghostObject->AddComponent<Engine::SpriteRenderer>();
    sprite->Color = Engine::Color(0.5f, 0.8f, 1, 1);
    auto* ghost = ghostObject->AddComponent<NitroGhostStretch>();
    ghost->carSimulation = car;
    ghost->ghostSprite = sprite;
    Step();
    EXPECT_FALSE(sprite->Enabled()) << "hidden until nitro burns";
    car->state.NitroActive = true;
    ghost->Step(0.02f);
    EXPECT_EQ(ghost->TargetStretch(), 0) << "no speed, no acceleration";
    // Nitro alone decides whether the ghost shows; speed and acceleration decide how far it
    // stretches.
    EXPECT_TRUE(sprite->Enabled());
    car->state.Vel = 80;
    car->state.Accel = 12;
    for (int i = 0; i < 100; ++i) ghost->Step(0.02f);
    // The target jumps to 2.5 at full intensity while the scale eases after it, so the scale is
    // compared with a tolerance.
    EXPECT_FLOAT_EQ(ghost->TargetStretch(), 2.5f);
    EXPECT_NEAR(ghostObject->Transform().LocalScale().x, 2.5f, 1e-4f);
    EXPECT_NEAR(sprite->Color.a, 1, 1e-3f);
    // Only the alpha fades, and the sprite's own tint has to survive.
    EXPECT_FLOAT_EQ(sprite->Color.r, 0.5f);
    car->state.NitroActive = false;
    for (int i = 0; i < 100; ++i) ghost->Step(0.02f);
    EXPECT_FALSE(sprite->Enabled());
    EXPECT_NEAR(ghostObject->Transform().LocalScale().x, 1, 1e-2f);

    // Stepped before its first frame, a ghost still takes its colour and hides first.
    auto* early = Engine::GameObject::Create("Early")->AddComponent<Engine::SpriteRenderer>();
    early->Color = Engine::Color(0, 1, 0, 1);
    auto* earlyGhost = early->GetGameObject()->AddComponent<NitroGhostStretch>();
    earlyGhost->carSimulation = car;
    earlyGhost->ghostSprite = early;
    // Called before any frame has run, so Step itself has to store the colour and hide the sprite
    // before it does anything else.
    earlyGhost->Step(0.02f);
    EXPECT_FALSE(early->Enabled());
    car->state.NitroActive = true;
    for (int i = 0; i < 100; ++i) earlyGhost->Step(0.02f);
    EXPECT_FLOAT_EQ(early->Color.r, 0) << "the colour it had at creation";
    EXPECT_FLOAT_EQ(early->Color.g, 1);
}

TEST_F(CarSceneEffects, TheTrailSpawnsWhileNitroBurnsFadesEachGhostAndReusesTheOldest)
{
    auto* carObject = Engine::GameObject::Create("CarVisual");
    auto* body = Engine::GameObject::Create("Body", carObject)->AddComponent<Engine::SpriteRenderer>();
    body->Sprite = std::make_shared<Engine::Sprite>();
    body->SortingOrder = 10;
    auto* trailObject = Engine::GameObject::Create("Trail", carObject);
    auto* trail = trailObject->AddComponent<NitroGhostTrail>();
    trail->carSimulation = car;
    // The second source is empty. It gets no clone, and the ghosts must cope with the gap.
    trail->sourceSprites = {body, {}};
    trail->ghostLifetime = 100; // none dies during the test
    // The first step builds the pool of 24. The clock is an argument, so the test decides when a
    // ghost is born.
    trail->Step(0, 0.01f);
    ASSERT_EQ(trail->Pool().size(), 24u);
    EXPECT_TRUE(carObject->Find("Ghost_23/sr_0")) << "ghosts sit under the trail's parent";
    EXPECT_FALSE(carObject->Find("Ghost_0/sr_1")) << "no clone for an empty source";
    // Two below the body's 10, which draws the ghosts behind it.
    EXPECT_EQ(trail->Pool()[0].clones[0].Get()->SortingOrder, 8);
    for (const auto& ghost : trail->Pool()) EXPECT_FALSE(ghost.Active) << "no afterimage before nitro";

    // Full intensity: one ghost every 0.015 s, stretched to 1.35 and pulled back 0.25.
    car->state.NitroActive = true;
    car->state.Vel = 80;
    car->state.Accel = 12;
    trail->Step(0.1, 0.016f);
    const auto& first = trail->Pool()[0];
    ASSERT_TRUE(first.Active);
    EXPECT_FLOAT_EQ(first.targetStretchX, 1.35f);
    EXPECT_FLOAT_EQ(first.root.Get()->Transform().LocalScale().x, 1.35f);
    EXPECT_NEAR(first.root.Get()->Transform().Position().x, -0.25f, 1e-5f);
    EXPECT_TRUE(first.clones[0].Get()->Enabled());
    EXPECT_EQ(first.clones[0].Get()->Sprite, body->Sprite);
    // A step of 0.016 s is just longer than the spawn interval, so these 23 steps fill the
    // remaining slots. The birth times differ by a millisecond, which makes the ghost born at 0.1
    // clearly the oldest.
    for (int i = 1; i < 24; ++i) trail->Step(0.1 + 0.001 * i, 0.016f);
    for (const auto& ghost : trail->Pool()) EXPECT_TRUE(ghost.Active);
    trail->Step(0.5, 0.016f);
    EXPECT_DOUBLE_EQ(trail->Pool()[0].BirthTime, 0.5) << "all alive: the oldest is reused";

    // Without nitro nothing new comes, and a ghost past its life is put away.
    car->state.NitroActive = false;
    trail->ghostLifetime = 0.45f;
    // At time 10 even the youngest ghost is some 9.5 s old, far past 0.45.
    trail->Step(10, 0.016f);
    for (const auto& ghost : trail->Pool()) {
        EXPECT_FALSE(ghost.Active);
        EXPECT_FALSE(ghost.clones[0].Get()->Enabled());
        // The scale returns to 1, so a reused ghost does not start out with its old stretch.
        EXPECT_FLOAT_EQ(ghost.root.Get()->Transform().LocalScale().x, 1);
    }
}
