/*
 * Checks the race gauges: tachometer dial, needle and zone arcs, tutorial arrow, timer, progress
 * bar, slip icon, speed, gear and nitro. The tachometer tests feed a FakeSource whose values they
 * set, while the others write into the state of a real car simulation. After a change they mostly
 * step a frame and read back texts, fill amounts and angles. Angles are compared through
 * DeltaAngle, because one direction can be written as 215 or as -145.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Cars/CarEntity.h"
#include "game/ControlSkin/ControlSkinDataSourceBehaviour.h"
#include "game/Races/DragRaceGameState.h"
#include "game/Settings/ZorvaneSettings.h"
#include "game/Torvik/DialArrowDecorator.h"
#include "game/Torvik/GaugeFormat.h"
#include "game/Torvik/SimpleNitroDecorator.h"
#include "game/Torvik/SpeedDisplayUI.h"
#include "game/Torvik/TachometerUI.h"
#include "game/Torvik/TimerUI.h"
#include "game/Torvik/TrackProgressUI.h"
#include "game/Torvik/WheelSlipUI.h"
#include "tests/game/Game/RaceRun.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;

namespace {

// A car with default spec and upgrade data; tests write the values they need into its simulation's
// state afterwards.
std::shared_ptr<Cars::CarData> DefaultCar()
{
    auto entity = std::make_shared<CarEntity>();
    entity->CarSpecAsset = std::make_shared<Simulation::CarSpecAsset>();
    entity->CarUpgradesData = std::make_shared<Cars::CarUpgradesData>();
    auto car = std::make_shared<Cars::CarData>();
    car->CarEntity = entity;
    return car;
}

// A source with the values a test sets.
class FakeSource final : public IControlSkinDataSource {
public:
    bool IsValid() const override { return true; }
    float Velocity() const override { return velocity; }
    float RPM() const override { return rpm; }
    std::string Gear() const override { return "2"; }
    float Nitro() const override { return nitro; }
    bool Slip() const override { return false; }
    Simulation::CarSpec CarSpec() const override { return spec; }
    Simulation::CarDerived CarDerived() const override { return {}; }
    // Null unless a test supplies a car, so the dial and needle have to work without a simulation.
    DragRacing::CarSimulation* CarSimulation() const override { return simulation; }

    float velocity = 0, rpm = 0, nitro = 1;
    Simulation::CarSpec spec;
    DragRacing::CarSimulation* simulation = nullptr;
};

// Brings the z rotation into the range -180 to 180, so 270 reads as -90.
float DegreesOf(const Engine::Transform& t) { return Engine::Mathf::DeltaAngle(0, t.Rotation().EulerAngles().z); }
// Degrees from the positive x axis, counter-clockwise, the same sense as the dial's angles:
// straight up is 90.
float DirectionOf(Engine::Vector2 p) { return std::atan2(p.y, p.x) * Engine::Mathf::Rad2Deg; }

class Gauges : public Testing::EngineFixture {
protected:
    Gauges()
    {
        auto* root = Engine::GameObject::Create("Tachometer");
        root->AddComponent<Engine::RectTransform>();
        dial = root->AddComponent<ProceduralDial>();
        // A gauge as a player reads it: 0 at the lower left, clockwise over the top.
        dial->minAngle = 215;
        // From 215 down to -35 the dial sweeps 250 degrees. With its maximum of 8 that is 31.25
        // degrees per 1000 rpm, the basis of the expected angles below.
        dial->maxAngle = -35;
        // The templates have a root of their own outside the dial, so LabelDirection, which
        // searches the dial's children, finds generated labels and not the template.
        auto* templates = Engine::GameObject::Create("Templates");
        auto* tick = Engine::GameObject::Create("Tick", templates);
        tick->AddComponent<Engine::RectTransform>();
        dial->tickTemplate = tick->AddComponent<Engine::Image>();
        auto* label = Engine::GameObject::Create("Label", templates);
        label->AddComponent<Engine::RectTransform>();
        dial->labelTemplate = label->AddComponent<Engine::TextLabel>();
        templates->SetActive(false);
        // The generated ticks go in their own holder: a rebuild clears it, not the needle.
        auto* ticks = Engine::GameObject::Create("Ticks", root);
        dial->container = ticks->AddComponent<Engine::RectTransform>();
        auto* needleObject = Engine::GameObject::Create("Needle", root);
        needle = needleObject->AddComponent<Engine::RectTransform>();
        tachometer = Engine::GameObject::Create("TachometerUI")->AddComponent<TachometerUI>();
        tachometer->dial = dial;
        tachometer->needle = needle;
        for (auto** arc : {&good, &perfect, &redline}) *arc = Engine::GameObject::Create("Arc")->AddComponent<Engine::Image>();
        tachometer->arcGood = good;
        tachometer->arcPerfect = perfect;
        tachometer->arcRedline = redline;
        source.spec.IdleRpm = 900;
        source.spec.RedlineRpm = 7000;
        // Bind takes the address and the gauge goes on reading through it, so a test may change
        // source.rpm afterwards and just step. The idle and redline speeds are set before the
        // bind.
        tachometer->Bind(&source);
    }
    // The direction of the dial's label showing value, from the dial's centre.
    float LabelDirection(int value) const
    {
        for (auto* label : dial->GetGameObject()->GetComponentsInChildren<Engine::TextLabel>())
            if (label->Text == std::to_string(value)) return DirectionOf(label->GetGameObject()->GetComponent<Engine::RectTransform>()->AnchoredPosition);
        // ADD_FAILURE marks the test as failed and lets it go on; an ASSERT can't be used in a
        // function that returns a value.
        ADD_FAILURE() << "no label " << value;
        return 0;
    }

    FakeSource source;
    ProceduralDial* dial;
    Engine::RectTransform* needle;
    TachometerUI* tachometer;
    Engine::Image *good, *perfect, *redline;
};

} // namespace

TEST_F(Gauges, DialRunsToTheRedlineRoundedHalfToEvenPlusOneAndAtLeastEight)
{
    struct Case { float redline; int maxValue; float redlineArcFrom; };
    auto curve = Simulation::CarSpecAsset::DefaultTorqueCurve();
    // The maximum is the redline in thousands, rounded, plus one: 7500 gives 7.5, 8, then 9, and
    // 8400 gives 8, then 9. 6500 rounds to the even 6 and gives 7, which the minimum lifts to 8.
    // With a redline of 0 the last key of the torque curve times 0.98 stands in for it.
    for (const Case& c : {Case{7500, 9, 7500}, Case{6500, 8, 6500}, Case{8400, 9, 8400}, Case{0, 8, curve.Keys().back().time * 0.98f}}) {
        SCOPED_TRACE(c.redline);
        auto* gauge = Engine::GameObject::Create("T")->AddComponent<TachometerUI>();
        gauge->dial = dial;
        FakeSource own = source;
        own.spec.RedlineRpm = c.redline;
        // The spec holds a plain pointer, so curve is declared outside the loop and outlives each
        // gauge that reads it.
        own.spec.TorqueCurve = &curve;
        gauge->Bind(&own);
        Step();
        EXPECT_EQ(dial->maxValue, c.maxValue);
        EXPECT_EQ(gauge->RPM_MAX, c.maxValue * 1000.0f);
        EXPECT_FLOAT_EQ(gauge->Redline(), c.redlineArcFrom);
        // The gauge goes before own leaves scope, since it is bound to own's address. It also
        // shares the fixture's dial and must not keep driving it in the next case.
        Engine::Object::DestroyImmediate(gauge->GetGameObject());
    }
    FakeSource bare;
    EXPECT_EQ(bare.spec.TorqueCurve, nullptr);
    tachometer->Bind(&bare);
    Step();
    EXPECT_EQ(tachometer->Redline(), 7000);  // no redline, no curve
    EXPECT_EQ(tachometer->Idle(), 900);
}

TEST_F(Gauges, NeedleAndTutorialArrowPointAtTheLabelOfTheEngineSpeed)
{
    auto* arrowObject = Engine::GameObject::Create("Arrow", dial->GetGameObject());
    auto* arrow = arrowObject->AddComponent<DialArrowDecorator>();
    arrow->dial = dial;
    arrow->arrow = arrowObject->AddComponent<Engine::RectTransform>();
    arrow->rpmMax = 12000;  // its own maximum is not the dial's
    // With a maximum of 8, 900 rpm lies at 215 - 28.125 = 186.875 degrees, 4000 at 90, straight
    // up, and 7000 at -3.75.
    for (float rpm : {900.0f, 4000.0f, 7000.0f}) {  // idle, a good zone's target, the redline
        SCOPED_TRACE(rpm);
        source.rpm = rpm;
        tachometer->Bind(&source);
        // The needle closes in on the engine speed by a share of the gap per frame, so it needs
        // many frames to come within 0.05 degrees.
        for (int i = 0; i < 200; ++i) Step();  // the needle settles
        const float expected = dial->AngleForValue(rpm / 1000);
        EXPECT_NEAR(Engine::Mathf::DeltaAngle(DegreesOf(needle->Transform()), expected), 0, 0.05f);
        // Labels stand at whole thousands, so 900 rpm has none to compare with.
        if (std::fmod(rpm, 1000) == 0) {
            EXPECT_NEAR(Engine::Mathf::DeltaAngle(LabelDirection(static_cast<int>(rpm / 1000)), expected), 0, 0.05f);
        }
        arrow->SetRPM(rpm);
        EXPECT_NEAR(Engine::Mathf::DeltaAngle(DirectionOf(arrow->arrow->AnchoredPosition), expected), 0, 0.05f);
    }
    // Going from label 0 to 900 rpm turns by -28.125 degrees; the minus sign means clockwise.
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(LabelDirection(0), dial->AngleForValue(0.9f)), -0.9f * 250 / 8, 0.05f);  // idle: just clockwise of 0
}

TEST_F(Gauges, AnArrowOnATurningArmStandsWhereTheDirectArrowStandsForTheSameSpeed)
{
    auto* direct = Engine::GameObject::Create("Direct", dial->GetGameObject());
    auto* directArrow = direct->AddComponent<DialArrowDecorator>();
    directArrow->dial = dial;
    directArrow->arrow = direct->AddComponent<Engine::RectTransform>();
    auto* pivot = Engine::GameObject::Create("Pivot", dial->GetGameObject());
    auto* onArm = Engine::GameObject::Create("OnArm", pivot);
    auto* armArrow = onArm->AddComponent<DialArrowDecorator>();
    armArrow->dial = dial;
    // In this mode the pivot turns and carries the arrow round with it, while the direct arrow is
    // moved itself.
    armArrow->mode = DialArrowDecorator::Mode::ArmPivot;
    armArrow->armPivot = pivot->AddComponent<Engine::RectTransform>();
    armArrow->arrow = onArm->AddComponent<Engine::RectTransform>();
    for (float rpm : {0.0f, 2500.0f, 6000.0f}) {
        SCOPED_TRACE(rpm);
        directArrow->SetRPM(rpm);
        armArrow->SetRPM(rpm);
        // World positions are compared because the two arrows have different parents, so their
        // anchored positions would not match even at the same spot.
        const Engine::Vector2 a = directArrow->arrow->WorldPosition(), b = armArrow->arrow->WorldPosition();
        EXPECT_NEAR(a.x, b.x, 0.05f);
        EXPECT_NEAR(a.y, b.y, 0.05f);
    }
}

TEST_F(Gauges, NeedleSmoothsTowardsTheEngineSpeedFromIdle)
{
    // No frame has run since the bind, so smoothing starts at the idle speed of 900 and not at
    // zero.
    source.rpm = 5000;
    Step();
    const float first = tachometer->SmoothRpm();
    EXPECT_GT(first, 900);
    EXPECT_LT(first, 5000);
    const float dt = static_cast<float>(Engine::Time::DeltaTime());
    // The gap shrinks by exp(-16 * dt) in a frame, which makes the smoothing independent of the
    // frame rate. With a frame of 1/60 s the first value would be about 1860 rpm.
    EXPECT_NEAR(first, 900 + 4100 * (1 - std::exp(-16 * dt)), 1);
}

TEST_F(Gauges, ZoneArcsCoverTheTargetWithMinimumWidthsAndShowOnlyWithZones)
{
    auto car = Testing::RaceCar::Make(DefaultCar());
    source.simulation = car.simulation;
    auto* state = const_cast<Simulation::CarState*>(car.simulation->State());
    ASSERT_NE(state, nullptr);
    state->TargetRPM = 5000;
    state->GoodWidthRPM = 50;     // below the minimum: 120
    state->PerfectWidthRPM = 10;  // below the minimum: 60
    // The arcs are sized even while the zones are hidden, so the widths can be checked before
    // ShowZones is turned on.
    state->ShowZones = false;
    Step();
    // That is 32 rpm per degree. A good zone of 50 rpm is widened to 120 and covers 3.75 degrees,
    // and a perfect zone of 10 is widened to 60 and covers 1.875. The fill amount is a share of
    // the full 360 degrees, not of the dial's 250.
    const float perDegree = 8000.0f / 250;  // rpm per degree on this dial
    EXPECT_NEAR(good->FillAmount() * 360 * perDegree, 120, 0.5f);
    EXPECT_NEAR(perfect->FillAmount() * 360 * perDegree, 60, 0.5f);
    EXPECT_NEAR(redline->FillAmount() * 360 * perDegree, 1000, 0.5f);  // 7000..8000
    EXPECT_FALSE(good->Enabled());
    // The arc starts at its first speed and sweeps the dial's way.
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(DegreesOf(good->Transform()) + 90, tachometer->AngleFor(4940)), 0, 0.05f);
    // Half of 120 below the target of 5000 is 4940, where the arc begins. Dial angles fall as the
    // speed rises, so the fill has to run clockwise; the 90 added above means that an unrotated
    // arc starts at the top.
    EXPECT_TRUE(good->FillClockwise);
    state->ShowZones = true;
    state->GoodWidthRPM = 400;
    Step();
    EXPECT_TRUE(good->Enabled() && perfect->Enabled());
    EXPECT_NEAR(good->FillAmount() * 360 * perDegree, 400, 0.5f);
}

TEST(GaugeFormat, NumbersUseAPointAndTheTimerKeepsTwoIntegerDigits)
{
    struct Case { float seconds; const char* text; };
    // One string is reused for all cases, so the functions must replace its content and not append
    // to it.
    std::string out;
    // The minus sign does not count towards the two integer digits, as in -00.003, and a third
    // digit is kept when needed. A value that rounds to zero loses its sign: -0.0001 shows as
    // 00.000.
    for (const Case& c : {Case{0, "00.000"}, Case{5.1234f, "05.123"}, Case{12.5f, "12.500"}, Case{-0.003f, "-00.003"},
                          Case{123.4567f, "123.457"}, Case{-0.0001f, "00.000"}}) {
        GaugeFormat::Seconds(out, c.seconds);
        EXPECT_EQ(out, c.text);
    }
    // 100.25 is exact in binary, a true tie, and goes to the even digit: 100.2, not 100.3.
    GaugeFormat::Fixed(out, 100.25f, 1);
    EXPECT_EQ(out, "100.2");
    GaugeFormat::Fixed(out, 62, 0);
    EXPECT_EQ(out, "62");
}

TEST_F(Gauges, TimerFlickersWithinFiveMillisecondsProgressAndSlipFollowTheCar)
{
    auto car = Testing::RaceCar::Make(DefaultCar());
    auto* state = const_cast<Simulation::CarState*>(car.simulation->State());
    auto* timer = Engine::GameObject::Create("Timer")->AddComponent<TimerUI>();
    timer->sim = car.simulation;
    timer->timerText = Engine::GameObject::Create("Text")->AddComponent<Engine::TextLabel>();
    auto* progress = Engine::GameObject::Create("Progress")->AddComponent<TrackProgressUI>();
    progress->sim = car.simulation;
    progress->fillImage = Engine::GameObject::Create("Fill")->AddComponent<Engine::Image>();
    auto* slip = Engine::GameObject::Create("Slip")->AddComponent<WheelSlipUI>();
    slip->sim = car.simulation;
    slip->icon = Engine::GameObject::Create("Icon");

    bool flickered = false;
    for (int i = 0; i < 20; ++i) {
        // Set again before each step, so a change in the text comes from the flicker and not from
        // race time moving on.
        state->Time = 3.5f;
        Step();
        const float shown = std::stof(timer->timerText->Text);
        EXPECT_NEAR(shown, 3.5f, 0.0051f);
        // At least one of the 20 frames has to differ from the plain value; a steady text would
        // pass the range check above.
        flickered |= timer->timerText->Text != "03.500";
    }
    EXPECT_TRUE(flickered);
    Engine::Time::SetTimeScale(0);
    const std::string frozen = timer->timerText->Text;
    // With the time scale at 0 the text must stay as it was, even though the race time has jumped
    // to 9.
    state->Time = 9;
    Step();
    EXPECT_EQ(timer->timerText->Text, frozen);
    Engine::Time::SetTimeScale(1);

    struct Case { float pos; float fill; };
    const float d = car.simulation->RaceDistanceMeters;
    // Progress is the position over the race distance, held between 0 and 1: three metres behind
    // the start still shows empty, and 20 past the finish shows full.
    for (const Case& c : {Case{-3, 0}, Case{d / 4, 0.25f}, Case{d, 1}, Case{d + 20, 1}}) {
        state->Pos = c.pos;
        Step();
        EXPECT_NEAR(progress->fillImage->FillAmount(), c.fill, 1e-5);
    }
    state->WheelSlip = 0.08f;
    Step();
    EXPECT_FALSE(slip->icon->ActiveSelf());  // exactly 0.08 is grip
    state->WheelSlip = 0.081f;
    Step();
    EXPECT_TRUE(slip->icon->ActiveSelf());
}

TEST_F(Gauges, SpeedShowsInTheSettingsUnitAndTheGearFromTheRaceState)
{
    auto car = Testing::RaceCar::Make(DefaultCar());
    auto* state = const_cast<Simulation::CarState*>(car.simulation->State());
    // The display is created after these settings are registered and takes MPH from them, without
    // the test setting useMph first.
    auto settings = std::make_shared<Settings::ZorvaneSettings>(nullptr, 1.0f, 1.0f, false, false, false);
    settings->SetMPH(true);
    Korrin::Architecture::AppServiceLocator::Instance().Register(settings, Korrin::Architecture::ServiceLocatorScope::Application);
    auto* sourceObject = Engine::GameObject::Create("Source");
    auto* data = sourceObject->AddComponent<ControlSkinDataSourceBehaviour>();
    // With no simulation the source reports itself invalid but still answers Gear with N, so a
    // display bound early has something to show.
    EXPECT_FALSE(data->IsValid());
    EXPECT_EQ(data->Gear(), "N");
    data->carSimulation = car.simulation;
    auto* gameState = Engine::GameObject::Create("GameState")->AddComponent<DragRaceGameState>();
    data->_gameState = gameState;
    auto* speed = Engine::GameObject::Create("Speed")->AddComponent<SpeedDisplayUI>();
    speed->label = Engine::GameObject::Create("Number")->AddComponent<Engine::TextLabel>();
    speed->units = Engine::GameObject::Create("Units")->AddComponent<Engine::TextLabel>();
    speed->gear = Engine::GameObject::Create("Gear")->AddComponent<Engine::TextLabel>();
    speed->Bind(data);

    // 27.7778 m/s is 100 km/h or 62.1 mph, so the same speed gives both expected texts.
    state->Vel = 27.7778f;
    // Gears count from zero in the car's state. Gear 0 shows as N while staging and as 1 once the
    // race has started, so the race state decides and not the number.
    state->Gear = 0;
    gameState->SetRaceState(RaceState::Staging);
    Step();
    EXPECT_EQ(speed->label->Text, "62");
    EXPECT_EQ(speed->units->Text, "MPH");
    EXPECT_EQ(speed->gear->Text, "N");
    // The display's own flag can be changed after binding and then wins, although the settings
    // still say MPH.
    speed->useMph = false;
    gameState->SetRaceState(RaceState::Started);
    Step();
    EXPECT_EQ(speed->label->Text, "100");
    EXPECT_EQ(speed->units->Text, "KMH");
    EXPECT_EQ(speed->gear->Text, "1");
    speed->decimals = 1;
    state->Vel = 10.125f;  // 36.45 km/h
    // 36.45 lies midway between two texts with one decimal, and the display has to give 36.4.
    Step();
    EXPECT_EQ(speed->label->Text, "36.4");

    auto* early = Engine::GameObject::Create("EarlyNitro")->AddComponent<SimpleNitroDecorator>();
    early->Bind(data);
    Step();
    EXPECT_TRUE(early->GetGameObject()->ActiveSelf());  // no nitro yet before the first step is not spent nitro
    // The reading is NitroProgress while some nitro is left. This gives 0.4, which the bottle's
    // fill takes over unchanged.
    state->NitroLeft = 2;
    state->NitroProgress = 0.4f;
    EXPECT_FLOAT_EQ(data->Nitro(), 0.4f);
    auto* bottle = Engine::GameObject::Create("Nitro")->AddComponent<SimpleNitroDecorator>();
    bottle->_progress = Engine::GameObject::Create("Fill")->AddComponent<Engine::Image>();
    bottle->Bind(data);
    Step();
    EXPECT_FLOAT_EQ(bottle->_progress->FillAmount(), 0.4f);
    // NitroProgress is left at 0.4, so the 0 read from the source below follows from NitroLeft
    // alone. Unlike the early decorator, this one has already shown nitro, and so running out
    // hides it.
    state->NitroLeft = 0;
    Step();
    EXPECT_FALSE(bottle->GetGameObject()->ActiveSelf());  // spent: hidden for the race
    EXPECT_EQ(data->Nitro(), 0);
}
