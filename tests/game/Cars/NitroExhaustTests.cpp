/*
 * Switches a fake car's NitroActive flag and checks how NitroExhaustVFXController fades the
 * emission of two particle systems. One emits over time and the other over distance, so both kinds
 * of multiplier are covered. The controller's level runs between 0 and 1 and scales each layer's
 * original multiplier. Particle systems and car are set up before the first step, after which the
 * layers are read.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/Cars/NitroExhaustVFXController.h"
#include "game/Simulation/ICarStateSource.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;

namespace {
// A car whose state the test writes.
class FakeCar final : public Engine::Component, public Simulation::ICarStateSource {
public:
    const Simulation::CarState* State() const override { return &state; }
    Simulation::CarState state;
};
class NitroExhaust : public Testing::EngineFixture {};
} // namespace

TEST_F(NitroExhaust, FlamesRiseInATenthOfASecondAndDieOutInFourTenths)
{
    auto* car = Engine::GameObject::Create("Car")->AddComponent<FakeCar>();
    auto* exhaust = Engine::GameObject::Create("Exhaust");
    auto* flame = Engine::GameObject::Create("Flame", exhaust)->AddComponent<Engine::ParticleSystem>();
    flame->emission.rateOverTime = 50;
    flame->emission.rateOverTimeMultiplier = 0;  // driven as if 1
    auto* trail = Engine::GameObject::Create("Trail", exhaust)->AddComponent<Engine::ParticleSystem>();
    trail->emission.rateOverTime = 0;
    trail->emission.rateOverDistance = 4;
    trail->emission.rateOverDistanceMultiplier = 2;
    auto* controller = exhaust->AddComponent<NitroExhaustVFXController>();
    controller->Simulation = car;
    Step();
    ASSERT_EQ(controller->Layers().size(), 2u);
    EXPECT_FLOAT_EQ(controller->Layers()[0].originalTimeMult, 1);
    // The trail's rate over time is 0, so that layer is driven by distance alone.
    EXPECT_FALSE(controller->Layers()[1].hasTime);
    EXPECT_EQ(flame->emission.rateOverTimeMultiplier, 0);  // no nitro: no flame
    EXPECT_EQ(flame->ParticleCount(), 0);

    const double dt = Engine::Time::DeltaTime();
    car->state.NitroActive = true;
    // The extra step makes sure the rise has reached 1 despite rounding to whole steps.
    Driver().StepSeconds(0.1 + dt);
    EXPECT_FLOAT_EQ(controller->Current(), 1);
    EXPECT_FLOAT_EQ(flame->emission.rateOverTimeMultiplier, 1);
    // Full level restores the trail's own multiplier of 2, not 1.
    EXPECT_FLOAT_EQ(trail->emission.rateOverDistanceMultiplier, 2);
    EXPECT_GT(flame->ParticleCount(), 0);
    car->state.NitroActive = false;
    Driver().StepSeconds(0.2);
    // Half of the 0.4 seconds leaves 0.5. The level falls by 2.5 a second, so one step more or
    // less moves it by 2.5 * dt, which is the tolerance.
    EXPECT_NEAR(controller->Current(), 0.5f, 2.5f * dt + 1e-4);
    Driver().StepSeconds(0.2 + dt);
    EXPECT_EQ(controller->Current(), 0);
    EXPECT_EQ(flame->emission.rateOverTimeMultiplier, 0);
}
