/*
 * Checks particle emission, ageing and drawing by advancing systems by hand with chosen time
 * steps, so each expected count follows from arithmetic. Simulate adds and ages particles, and the
 * counts, sizes, colours and positions are read straight after it. The last test also runs a frame
 * to see the living particles reach the draw list as quads.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

class Particles : public Testing::EngineFixture {
protected:
    ParticleSystem* Make(float rateOverTime, float rateOverDistance = 0)
    {
        auto* object = GameObject::Create("Smoke");
        auto* system = object->AddComponent<ParticleSystem>();
        system->emission.rateOverTime = rateOverTime;
        system->emission.rateOverDistance = rateOverDistance;
        return system;
    }
};

TEST_F(Particles, RatesOverTimeAndDistanceScaleWithTheirMultipliers)
{
    auto* system = Make(20);
    // Far longer than the simulated time, so no particle dies and the count equals the number
    // born: 20 per second over 0.5 s gives 10.
    system->startLifetime = 100;
    system->Simulate(0.5f);
    EXPECT_EQ(system->ParticleCount(), 10);
    system->emission.rateOverTimeMultiplier = 0;  // what the exhaust sets when nitro is off
    system->Simulate(1);
    EXPECT_EQ(system->ParticleCount(), 10);

    auto* road = Make(0, 4);
    road->startLifetime = 100;
    road->Simulate(0.1f);  // the first step only notes where it is
    road->Transform().SetPosition({2.5f, 0, 0});
    road->Simulate(0.1f);
    EXPECT_EQ(road->ParticleCount(), 10);  // 4 per unit over 2.5 units
    road->emission.rateOverDistanceMultiplier = 2;
    road->Transform().SetPosition({5, 0, 0});
    road->Simulate(0.1f);
    // The second 2.5 units at 4 per unit, doubled, add 20 to the 10 already there.
    EXPECT_EQ(road->ParticleCount(), 30);
}

TEST_F(Particles, BurstsLifetimeColourAndSizeOverLife)
{
    auto* system = Make(0);
    // Each burst is a time within the cycle and a count: 5 at the start and 3 at 0.5 s.
    system->emission.bursts = {{0, 5}, {0.5f, 3}};
    system->duration = 1;
    system->startLifetime = 0.8f;
    system->startSize = 2;
    system->sizeOverLifetime = Curve::Linear(0, 1, 1, 0);
    system->colorOverLifetime = Gradient({}, {{1, 0}, {0, 1}});
    system->Simulate(0.1f);
    EXPECT_EQ(system->ParticleCount(), 5);  // the burst at 0
    // Particles born during a step are not aged by it, so the size is still the full 2 after 0.1
    // s.
    EXPECT_FLOAT_EQ(system->SizeOf(system->ParticleAt(0)), 2);  // just born
    system->Simulate(0.5f);
    EXPECT_EQ(system->ParticleCount(), 8);
    // The first five are now 0.5 s old out of 0.8 s, so 0.375 of their life remains: alpha 0.375
    // and size 0.75.
    EXPECT_NEAR(system->ColorOf(system->ParticleAt(0)).a, 1 - 0.5f / 0.8f, 1e-5);
    EXPECT_NEAR(system->SizeOf(system->ParticleAt(0)), 2 * (1 - 0.5f / 0.8f), 1e-5);
    system->Simulate(0.3f);                 // the first five die at 0.8 s
    EXPECT_EQ(system->ParticleCount(), 3);
    system->Simulate(0.2f);                 // the next cycle bursts again
    // The clock stands at 1.1 s, past the duration of 1, so the burst at 0 fires again. The three
    // from 0.5 s are still younger than 0.8 s.
    EXPECT_EQ(system->ParticleCount(), 3 + 5);
    system->Stop();
    system->Simulate(2);
    EXPECT_EQ(system->ParticleCount(), 0);  // the living finish, no new ones
}

TEST_F(Particles, PoolCapsTheCountAndParticlesAreDrawnWhereTheyFly)
{
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->OrthographicSize = 3.6f;  // 100 px per unit
    FrameRenderer frames{Runtime()};
    auto* system = Make(1000);
    system->maxParticles = 16;
    system->startLifetime = 10;
    system->startSpeed = 1;
    system->directionDegrees = 0;
    system->spreadDegrees = 0;
    system->gravity = {0, -2, 0};
    system->startColor = Color(1, 0.5f, 0, 1);
    // The rate asks for 1000 births in this second, of which the pool admits 16.
    system->Simulate(1);
    EXPECT_EQ(system->ParticleCount(), 16);
    system->Stop();
    system->Simulate(1);
    EXPECT_NEAR(system->ParticleAt(0).position.x, 1, 1e-4);
    // Velocity is updated before position, so one whole step of 1 s falls by 2; the exact formula
    // for constant gravity would give 1.
    EXPECT_NEAR(system->ParticleAt(0).position.y, -2, 1e-4);  // v = -2 after 1 s, moved by it
    Step();
    const DrawCommand* drawn = frames.LastFrame().FindBySource(system);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->IndexCount, 16u * 6);
    EXPECT_GT(drawn->Bounds.xMax(), 640 + 100);  // flown to the right of the emitter
}
