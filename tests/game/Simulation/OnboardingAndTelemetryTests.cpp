#include <gtest/gtest.h>

#include "game/Cars/CarDerivedBuilder.h"
#include "game/Simulation/OnboardingModel.h"
#include "game/Simulation/SimulationChain.h"
#include "game/Simulation/TelemetryHub.h"
#include "game/Simulation/TelemetrySystem.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;
using namespace DragRacing::Simulation;

namespace {

struct Car {
    CarSpecAsset asset;
    CarState state;
    RPMZonesModel zones{LaunchConfig::Race()};
    SimContext ctx;
    Car()
    {
        ctx = SimulationChain::MakeContext(0.005f, asset, CarDerivedBuilder::Build(asset, nullptr, nullptr), &state, &zones);
        zones.EnsurePrecomputed(ctx);
    }
};

class TelemetryTest : public Testing::EngineFixture {};

} // namespace

TEST(OnboardingModel, EachMomentOncePerGearInOrderAndOnlyWhileListened)
{
    Car car;
    OnboardingModel hints;
    std::vector<std::string> seen;
    car.state.RPM = 20000; // past all three thresholds at once
    car.ctx = hints.Tick(car.ctx); // nobody listens: nothing is recorded
    hints.OnGoodZoneReached.Subscribe([&] { seen.push_back("good"); });
    hints.OnShiftIsRecommended.Subscribe([&] { seen.push_back("shift"); });
    hints.OnPerfectZoneLeft.Subscribe([&] { seen.push_back("left"); });
    car.ctx = hints.Tick(car.ctx);
    car.ctx = hints.Tick(car.ctx);
    EXPECT_EQ(seen, (std::vector<std::string>{"good", "shift", "left"}));
    car.state.Gear = 4; // top gear has a target too
    car.ctx = hints.Tick(car.ctx);
    car.state.Gear = 3; // back down: not again for the lower gear
    car.ctx = hints.Tick(car.ctx);
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(TelemetryTest, SamplesAtItsRateAndMarksTheDistances)
{
    TelemetryConfig config;
    config.ringCapacity = 10; // raised to 64
    TelemetrySystem telemetry(config);
    int frames = 0;
    TelemetryHub::OnFrame().Subscribe([&](TelemetryFrame, TelemetryMarkers) { ++frames; });
    Car car;
    telemetry.StartSession();
    TelemetryFrame latest;
    EXPECT_TRUE(telemetry.TryGetLatest(latest));
    EXPECT_EQ(latest.Time, 0);
    for (int i = 0; i < 200; ++i) { // one second of sub-steps
        car.state.Time += 0.005f;
        car.state.Pos = 0.5f * static_cast<float>(i);
        car.ctx = telemetry.Tick(car.ctx);
    }
    EXPECT_NEAR(frames, 30, 1);
    const TelemetryMarkers markers = telemetry.GetMarkers();
    EXPECT_TRUE(markers.T60ftSet);
    EXPECT_FALSE(markers.T1_4Set);
    for (int i = 0; i < 70; ++i) car.ctx = telemetry.Tick(car.ctx); // past the end of the ring
    EXPECT_TRUE(telemetry.TryGetLatest(latest));
    EXPECT_FLOAT_EQ(latest.Pos, 99.5f);
}
