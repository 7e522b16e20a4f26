/*
 * Tests the day and night lighting: the state an hour gives, how often registered lights are
 * switched, and which windows of a building are lit. The fixture pins the time zone and the
 * driver's clock, publishes the settings through the service locator, then activates a controller
 * that reads them. Later changes of hour go straight through ApplyLighting. The window test needs
 * no controller and switches its group by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/Scene.h"
#include "game/Settings/ZorvaneSettings.h"
#include "game/Torvik/DayNightLightingController.h"
#include "game/Torvik/RandomWindowLightsGroup.h"
#include "game/Torvik/SpotLightSwitch.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScopedTimeZone.h"

using namespace DragRacing;

namespace {
// Counts the switches it gets.
class CountingLight final : public ISwitchableLight {
public:
    void SetOn(bool on) override { calls.push_back(on); }
    std::vector<bool> calls;
};

class Lighting : public Testing::EngineFixture {
protected:
    // The settings and the clock must be in place before the object is activated, because the
    // first state comes from them. A light passed in is registered afterwards and so meets a
    // controller that already has a state.
    DayNightLightingController* MakeController(bool dayCycle, int localHour, CountingLight* light = nullptr)
    {
        Korrin::Core::Scene::Instance();
        auto settings = std::make_shared<Settings::ZorvaneSettings>(nullptr, 1.0f, 1.0f, false, false, false);
        settings->SetDayCycle(dayCycle);
        Korrin::Architecture::AppServiceLocator::Instance().Register(settings, Korrin::Architecture::ServiceLocatorScope::Application);
        // Hour 6 becomes 06:59, the last minute of the night, to show that the hour alone counts
        // and day begins at 07:00.
        Driver().SetUtcNow(Engine::DateTime(2026, 6, 1, localHour, localHour == 6 ? 59 : 0, 0, 0, Engine::DateTimeKind::Utc));
        auto* object = Engine::GameObject::Create("Lighting");
        // Inactive while the sun and the profile are filled in, or the controller would start
        // without them.
        object->SetActive(false);
        sun = Engine::GameObject::Create("Sun")->AddComponent<Engine::Light2D>();
        sun->Type = Engine::Light2D::LightType::Global;
        auto* controller = object->AddComponent<DayNightLightingController>();
        controller->_globalLight = sun;
        controller->_sunProfile = std::make_shared<DayNightSunProfileAsset>();
        object->SetActive(true);
        if (light) controller->Register(light);
        return controller;
    }
    // With the local zone equal to UTC, the driver's UTC hour is also the local hour on any
    // machine.
    Testing::ScopedTimeZone utc{"UTC0"};
    Engine::Light2D* sun = nullptr;
};
} // namespace

TEST_F(Lighting, HoursOfTheLocalClockGiveNoonOrMidnightOnlyWithTheDayCycleOn)
{
    struct Case { bool dayCycle; int hour; bool night; };
    for (const Case& c : {Case{true, 6, true}, Case{true, 7, false}, Case{true, 19, false}, Case{true, 20, true},
                          Case{true, 0, true}, Case{false, 2, false}, Case{false, 22, false}}) {
        SCOPED_TRACE(testing::Message() << c.dayCycle << " " << c.hour);
        CountingLight light;
        auto* controller = MakeController(c.dayCycle, c.hour, &light);
        EXPECT_EQ(controller->IsNight(), c.night);
        // The clock picks one of two fixed states, so 19:00 has the full 1.0 of noon, while
        // ApplyLighting(18) in the next test gives 0.7.
        EXPECT_FLOAT_EQ(sun->Intensity, c.night ? 0.15f : 1.0f);
        EXPECT_EQ(light.calls, std::vector<bool>{c.night});  // a new light gets the state at once
        EXPECT_EQ(DayNightLightingController::Instance(), controller);
        // Destroyed within the pass, because the registered light is local to the loop body and
        // the next pass expects its own controller as the instance.
        Engine::Object::DestroyImmediate(controller->GetGameObject());
        EXPECT_EQ(DayNightLightingController::Instance(), nullptr);
    }
}

TEST_F(Lighting, LightsSwitchOncePerChangeAndHoursWrap)
{
    CountingLight light;
    // With the cycle off the controller starts in day, so registering records the first false.
    // Hour 13 adds nothing, 23 adds true, 0 is still night, and -6 wraps to 18 and adds false.
    auto* controller = MakeController(false, 12, &light);
    controller->ApplyLighting(13);
    controller->ApplyLighting(23);
    controller->ApplyLighting(0);
    controller->ApplyLighting(-6);  // 18: day again
    EXPECT_EQ(light.calls, (std::vector<bool>{false, true, false}));
    EXPECT_FLOAT_EQ(sun->Intensity, 0.7f);
    const Engine::Color evening = sun->Color;
    controller->ApplyLighting(18);
    EXPECT_EQ(sun->Color, evening);
    controller->ApplyLighting(12);
    EXPECT_EQ(sun->Color, Engine::Color(1, 1, 1, 1));
    controller->Unregister(&light);
    controller->ApplyLighting(0);
    EXPECT_EQ(light.calls.size(), 3u);
}

TEST_F(Lighting, SwitchableLightsRegisterWhenEitherSideIsEnabled)
{
    auto* lamp = Engine::GameObject::Create("Lamp");
    auto* glow = lamp->AddComponent<Engine::Light2D>();
    auto* lampSwitch = lamp->AddComponent<SpotLightSwitch>();  // before any controller
    EXPECT_FALSE(lampSwitch->IsRegistered());
    // The lamp was there first, so the controller has to pick it up when it is enabled.
    auto* controller = MakeController(true, 23);
    EXPECT_TRUE(lampSwitch->IsRegistered());
    EXPECT_TRUE(glow->Enabled());  // night: on
    controller->ApplyLighting(12);
    EXPECT_FALSE(glow->Enabled());
    lamp->SetActive(false);
    EXPECT_FALSE(lampSwitch->IsRegistered());
}

TEST_F(Lighting, WindowGroupsLightARepeatableShareOfTheirWindows)
{
    auto* building = Engine::GameObject::Create("Building");
    building->SetActive(false);
    for (int i = 0; i < 10; ++i) Engine::GameObject::Create("Window", building)->AddComponent<Engine::SpriteRenderer>();
    auto* group = building->AddComponent<RandomWindowLightsGroup>();
    EXPECT_EQ(group->EffectiveSeed(), 506447);  // at the origin, seed 0
    building->SetActive(true);
    ASSERT_EQ(group->_windowRenderers.size(), 10u);
    std::set<int> first;
    for (int round = 0; round < 20; ++round) {
        group->SetOn(true);
        const auto& lit = group->LitIndices();
        ASSERT_GE(lit.size(), 3u);
        ASSERT_LE(lit.size(), 7u);
        int shown = 0;
        for (size_t i = 0; i < 10; ++i) shown += group->_windowRenderers[i]->Enabled() ? 1 : 0;
        EXPECT_EQ(shown, static_cast<int>(lit.size()));
        if (round == 0) first = lit;
        // The same order every time: a smaller pattern is the start of a larger one.
        const auto& small = lit.size() < first.size() ? lit : first;
        // std::includes needs sorted ranges, which std::set gives. With 5 windows lit in the first
        // round and 3 now, those 3 must be among the 5.
        const auto& large = lit.size() < first.size() ? first : lit;
        EXPECT_TRUE(std::includes(large.begin(), large.end(), small.begin(), small.end()));
    }
    group->SetOn(false);
    EXPECT_TRUE(group->LitIndices().empty());
    for (auto& window : group->_windowRenderers) EXPECT_FALSE(window->Enabled());
    // The position goes into the seed, so a moved building gets another one.
    building->Transform().SetPosition({1.25f, -3, 0});
    EXPECT_NE(group->EffectiveSeed(), 506447);
}
