/*
 * Checks the driving hints and the telemetry of a simulated run. The hint model and the telemetry
 * system are both ticked with a context and return it; the tests change the car state between
 * ticks and carry the returned context into the next one. Telemetry samples that state at its own
 * rate, notes the time at which each distance mark is passed and publishes frames through a static
 * hub. The overlay listens to the hub, keeps the latest frame and marks, and draws them as text
 * lines at the next step.
 */
#include <array>
#include <vector>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "game/Cars/CarDerivedBuilder.h"
#include "game/Simulation/OnboardingModel.h"
#include "game/Simulation/SimulationChain.h"
#include "game/Simulation/TelemetryHub.h"
#include "game/Simulation/TelemetryOverlay.h"
#include "game/Simulation/TelemetrySystem.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;
using namespace DragRacing::Simulation;

namespace {

// A car with everything a tick needs. The context holds the addresses of state and zones, so a Car
// has to stay where it was built: a copy's context would still point into the original.
struct Car {
    CarSpecAsset asset;
    CarState state;
    RPMZonesModel zones{LaunchConfig::Race()};
    SimContext ctx;
    Car()
    {
        ctx = SimulationChain::MakeContext(0.005f, asset, CarDerivedBuilder::Build(asset, nullptr, nullptr), &state, &zones);
        // The context needs the address of the zones, and the zones need the finished context to
        // precompute, so this comes last.
        zones.EnsurePrecomputed(ctx);
    }
};

// Adds nothing to the engine fixture but a suite name for the tests that need a runtime; the
// others use plain TEST.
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
    // The first of these two ticks raises the three moments in order; the second, in the same
    // gear, must add nothing.
    car.ctx = hints.Tick(car.ctx);
    car.ctx = hints.Tick(car.ctx);
    EXPECT_EQ(seen, (std::vector<std::string>{"good", "shift", "left"}));
    car.state.Gear = 4; // top gear has a target too
    car.ctx = hints.Tick(car.ctx);
    car.state.Gear = 3; // back down: not again for the lower gear
    car.ctx = hints.Tick(car.ctx);
    // Three moments from the first gear and three from gear 4 make six; the tick in gear 3 adds
    // none.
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
    // Starting a session already leaves a frame at time 0, so a reader finds one before the first
    // tick.
    EXPECT_TRUE(telemetry.TryGetLatest(latest));
    EXPECT_EQ(latest.Time, 0);
    for (int i = 0; i < 200; ++i) { // one second of sub-steps
        car.state.Time += 0.005f;
        // The position runs from 0 to 99.5 m, which passes the 60 ft mark at 18.288 m but stays
        // short of the quarter mile at 402.336 m.
        car.state.Pos = 0.5f * static_cast<float>(i);
        car.ctx = telemetry.Tick(car.ctx);
    }
    // 200 sub-steps give about 30 frames, so most ticks publish nothing; the margin of one allows
    // for where the first and last samples fall.
    EXPECT_NEAR(frames, 30, 1);
    const TelemetryMarkers markers = telemetry.GetMarkers();
    EXPECT_TRUE(markers.T60ftSet);
    EXPECT_FALSE(markers.T1_4Set);
    for (int i = 0; i < 70; ++i) car.ctx = telemetry.Tick(car.ctx); // past the end of the ring
    EXPECT_TRUE(telemetry.TryGetLatest(latest));
    // The car does not move in those extra ticks, so the newest frame still carries the last
    // position, 0.5 × 199 = 99.5.
    EXPECT_FLOAT_EQ(latest.Pos, 99.5f);
}

TEST_F(TelemetryTest, EachMarkFallsAtItsOwnDistance)
{
    TelemetryConfig config;
    config.ringCapacity = 0; // still a ring: raised to 64
    TelemetrySystem telemetry(config);
    Car car;
    telemetry.StartSession();
    // One metre and 0.01 s a sub-step: a mark at d metres reads the time of the first step past it.
    for (int metre = 1; metre <= 410; ++metre) {
        car.state.Time = 0.01f * static_cast<float>(metre);
        car.state.Pos = static_cast<float>(metre);
        car.ctx = telemetry.Tick(car.ctx);
        const TelemetryMarkers m = telemetry.GetMarkers();
        // 150 m lies between two marks, which shows that passing one does not set the next.
        if (metre == 150) {
            EXPECT_TRUE(m.T330ftSet) << "100.584 m is behind";
            EXPECT_FALSE(m.T1_8Set) << "201.168 m is ahead";
        }
    }
    const TelemetryMarkers m = telemetry.GetMarkers();
    // 60 ft is 18.288 m, so the first step past it is metre 19, at 0.19 s. In the same way 100.584
    // m gives 1.01 s, 201.168 m gives 2.02 s and 402.336 m gives 4.03 s.
    EXPECT_FLOAT_EQ(m.T60ft, 0.19f);
    EXPECT_FLOAT_EQ(m.T330ft, 1.01f);
    EXPECT_FLOAT_EQ(m.T1_8, 2.02f);
    EXPECT_FLOAT_EQ(m.T1_4, 4.03f);
    TelemetryFrame latest;
    EXPECT_TRUE(telemetry.TryGetLatest(latest));
    // Frames are sampled less often than the car moves, so the newest may trail the final 410 m;
    // the check asks only for one from late in the run.
    EXPECT_GT(latest.Pos, 300);
}

TEST(TelemetryOverlay, LinesShowTheFrameAndMarksNotReachedAsNaN)
{
    TelemetryFrame frame;
    frame.Time = 1.23456f;
    frame.Pos = 12.34f;
    frame.Vel = 20.06f;
    frame.Accel = 9.81f;
    frame.RPM = 6543.6f;
    frame.Gear = 3;
    frame.Throttle = true;
    frame.InShiftLatency = true;
    frame.DesiredForce = 5000.4f;
    frame.RealForce = 4200.6f;
    frame.Fmax = 6000;
    // 0.125 lies exactly halfway between two printed values, as 7.0625 does below. The expected
    // 0.13 and 7.063 mean that ties round away from zero, where printf would usually give 0.12 and
    // 7.062.
    frame.WheelSlip = 0.125f;
    frame.NitroLeft = 2.5f;
    // The marks left unset print as NaN followed by the unit s, hence NaNs, so a missing mark is
    // not read as a time of zero.
    TelemetryMarkers markers;
    markers.T60ftSet = true;
    markers.T60ft = 1.8f;
    markers.T1_8Set = true;
    markers.T1_8 = 7.0625f;
    const std::array<std::string, TelemetryOverlay::LineCount> expected = {
        "t=1.235s   x=12.3 m",
        "v=20.1 m/s  a=9.8 m/s²",
        "rpm=6544  gear=3",
        "thr=True  nitro=False  shiftCut=True",
        "Fdes=5000 N  Freal=4201 N  Fmax=6000 N",
        "slip=0.13  nitroLeft=2.50s",
        "60ft=1.800s   330ft=NaNs",
        "1/8=7.063s   1/4=NaNs",
    };
    EXPECT_EQ(TelemetryOverlay::Lines(frame, markers), expected);
}

TEST_F(TelemetryTest, OverlayDrawsTheLatestLinesInItsBoxOnTheCanvas)
{
    auto* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto* overlay = Engine::GameObject::Create("TelemetryOverlay", canvas)->AddComponent<TelemetryOverlay>();
    Engine::FrameRenderer frames(Runtime());
    Step();
    EXPECT_EQ(frames.LastFrame().FindText("rpm=0  gear=0"), nullptr) << "no telemetry: nothing shown";

    TelemetryFrame frame;
    frame.Pos = 42;
    frame.RPM = 7000;
    frame.Gear = 2;
    TelemetryMarkers markers;
    TelemetryHub::EmitFrame(frame, markers);
    // The overlay takes the frame during the emit itself; the drawn text follows only with the
    // next Step.
    EXPECT_EQ(overlay->Last().Pos, 42);
    Step();
    const auto& drawn = frames.LastFrame();
    ASSERT_NE(drawn.FindText("t=0.000s   x=42.0 m"), nullptr);
    ASSERT_NE(overlay->BoxObject(), nullptr);
    const auto* box = drawn.FindBySource(overlay->BoxObject()->GetComponent<Engine::Image>());
    ASSERT_NE(box, nullptr);
    const Engine::Rect screen = canvas->GetComponent<Engine::Canvas>()->PixelRect();
    EXPECT_FLOAT_EQ(box->Bounds.x, 8);
    EXPECT_FLOAT_EQ(box->Bounds.width, 420);
    EXPECT_FLOAT_EQ(box->Bounds.height, 300);
    // y grows upwards and Bounds.y is the lower edge, so the box's height and its margin of 8 are
    // both taken off the screen height.
    EXPECT_FLOAT_EQ(box->Bounds.y, screen.height - 8 - 300) << "at the top of the screen";
    // Every line inside the box, top to bottom, the marks set apart below the live values.
    const auto lines = TelemetryOverlay::Lines(frame, markers);
    std::vector<float> centres;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const auto* line = drawn.FindText(lines[i]);
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(box->Bounds.Contains(line->Bounds.Center()));
        centres.push_back(line->Bounds.Center().y);
    }
    for (std::size_t i = 1; i < centres.size(); ++i) // one line apart, the marks 6 pixels further
        EXPECT_FLOAT_EQ(centres[i - 1] - centres[i], TelemetryOverlay::LineHeight + (i == 6 ? TelemetryOverlay::MarksSpacing : 0)) << i;
    ASSERT_TRUE(frames.SaveScreenshot("telemetry_overlay.png"));

    frame.Pos = 43;
    TelemetryHub::EmitFrame(frame, markers);
    markers.T1_4Set = true;
    markers.T1_4 = 11.5f;
    // The end of a run carries marks but no frame, so the overlay has to take the new mark and
    // keep showing position 43.
    TelemetryHub::EmitEnd(markers);
    EXPECT_TRUE(overlay->Markers().T1_4Set);
    Step();
    EXPECT_NE(frames.LastFrame().FindText("t=0.000s   x=43.0 m"), nullptr);
    EXPECT_NE(frames.LastFrame().FindText("1/8=NaNs   1/4=11.500s"), nullptr);

    overlay->GetGameObject()->SetActive(false);
    frame.Pos = 44;
    TelemetryHub::EmitFrame(frame, markers);
    // An inactive overlay takes no more frames: 44 was emitted, but the last one kept is still 43.
    EXPECT_EQ(overlay->Last().Pos, 43);
}
