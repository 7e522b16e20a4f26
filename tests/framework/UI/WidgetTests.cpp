/*
 * Checks the small interface widgets: the countdown text format, badge, countdown, toggle, version
 * text and slider. For the presenter widgets a test builds the game objects, points the view's
 * fields at them, adds the presenter and then calls InvokeInitialization with the shared locator.
 * After that it drives the presenter, its data or the engine control and reads the result from
 * labels, active flags and recorded events. Wiring has to come before initialisation, because a
 * presenter may draw its first state during that call.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/LocalizedString.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/ITimeService.h"
#include "framework/UI/BadgeDataModel.h"
#include "framework/UI/BadgeView.h"
#include "framework/UI/BaseBadgePresenter.h"
#include "framework/UI/CountdownPresenter.h"
#include "framework/UI/CountdownView.h"
#include "framework/UI/SliderPresenter.h"
#include "framework/UI/TogglePresenter.h"
#include "framework/UI/ToggleView.h"
#include "framework/UI/VantorSliderView.h"
#include "framework/UI/VersionText.h"
#include "tests/support/EngineFixture.h"

using namespace Korrin::UI;
using Engine::TimeSpan;

namespace {

// A clock that stands still until a test moves now, so countdown results don't depend on the
// machine's time. InvokeAt drops its callback, so nothing under this clock can rely on being
// called back at a set moment.
class FixedClock : public Korrin::Core::ITimeService {
public:
    Engine::Event<>& OnDayReseted() override { return _dayReset; }
    Engine::DateTime GetDayResetTime() const override { return {}; }
    Engine::DateTime GetCurrentTime() const override { return now; }
    void InvokeAt(Engine::DateTime, Callback) override {}
    Engine::DateTime now = Engine::DateTime::FromUnixTimeSeconds(1'700'000'000);

private:
    // A member, because OnDayReseted hands out a reference that has to outlive the call. Nothing
    // here raises it.
    Engine::Event<> _dayReset;
};

class Widgets : public Testing::EngineFixture {
protected:
    Korrin::Architecture::ScopedServiceLocator& Locator() { return Korrin::Architecture::AppServiceLocator::Instance(); }
};

} // namespace

// At most two neighbouring units are shown, and whatever lies below the second one rounds it up. A
// carry can remove the second unit: 2d 23h 30m becomes 2d 24h, shown as "3d", and 5h 59m 30s
// becomes "6h". A zero second unit is dropped after days or hours, but minutes keep their seconds,
// as in "1m 0s". Exactly one day reads "24h", not "1d".
TEST(FormatTimeSpan, ShowsAtMostTwoUnitsRoundingUp)
{
    // Sets the four lowest flag bits, which lets days, hours, minutes and seconds all appear. The
    // row that leaves days out folds them into hours: 2 * 24 + 5 gives "53h".
    const auto all = static_cast<TimeSpanFormat>(15);
    struct Case {
        TimeSpan span;
        TimeSpanFormat format;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan(2, 5, 10, 0), all, "2d 6h"},
        {TimeSpan(2, 23, 30, 0), all, "3d"},
        {TimeSpan(3, 0, 0, 0), all, "3d"},
        {TimeSpan(1, 0, 0, 0), all, "24h"},
        {TimeSpan(0, 5, 10, 3), all, "5h 11m"},
        {TimeSpan(0, 5, 59, 30), all, "6h"},
        {TimeSpan(0, 0, 59, 30), all, "59m 30s"},
        {TimeSpan(0, 0, 1, 0), all, "1m 0s"},
        {TimeSpan(0, 0, 0, 45), all, "45s"},
        {TimeSpan::Zero(), all, "0s"},
        {TimeSpan(2, 5, 10, 0), TimeSpanFormat::Hours | TimeSpanFormat::Minutes | TimeSpanFormat::Seconds, "53h 11m"},
        {TimeSpan(2, 0, 30, 0), all, "2d 1h"},   // minutes alone still round the hour up
        {TimeSpan(0, 2, 30, 0), all, "2h 31m"},  // as do whole minutes the next minute
        {TimeSpan(0, 2, 0, 0), all, "2h"},
        {TimeSpan(0, 0, 12, 0), all, "12m 0s"},
        {TimeSpan(0, 0, 5, 7), all, "5m 7s"},
    };
    // The expected text is also the failure message, which helps to find the row that failed.
    for (const auto& c : cases) EXPECT_EQ(CountdownView::FormatTimeSpan(c.span, c.format), c.text) << c.text;
}

// Follows one badge from its data through the presenter to the view. The data already holds a
// count and a state when it is attached, so SetBadgeDataProvider has to show the current values at
// once and not wait for the next event.
TEST_F(Widgets, BadgeShowsItsProvidersStateAndCapsTheCount)
{
    auto* object = Engine::GameObject::Create("Badge");
    auto* view = object->AddComponent<BadgeView>();
    auto* label = Engine::GameObject::Create("Count", object)->AddComponent<Engine::TextLabel>();
    auto* countParent = Engine::GameObject::Create("CountParent", object);
    auto* newParent = Engine::GameObject::Create("New", object);
    view->_count = label;
    view->_countParent = countParent;
    view->_newParent = newParent;
    auto* presenter = object->AddComponent<BaseBadgePresenter>();
    presenter->InvokeInitialization(Locator());

    BadgeDataModel data;
    // Subscribed before the first set, so the totals below include it: counts 150, 0 and 0 make
    // three events, while setting Count twice makes one state event.
    int countEvents = 0, stateEvents = 0;
    data.OnBadgeCountChanged().Subscribe([&](int) { ++countEvents; });
    data.OnBadgeStateChanged().Subscribe([&](BadgeState) { ++stateEvents; });
    data.SetBadgeCount(150);
    data.SetBadgeState(BadgeState::Count);
    presenter->SetBadgeDataProvider(&data);
    // The label stops at 99, while the data was given 150.
    EXPECT_EQ(label->Text, "99");
    EXPECT_TRUE(countParent->ActiveSelf());
    EXPECT_FALSE(newParent->ActiveSelf());
    EXPECT_EQ(view->State(), Korrin::Architecture::MVP::ShowState::Showed);

    data.SetBadgeCount(0);
    data.SetBadgeCount(0); // the count event fires on every set, the state event only on changes
    data.SetBadgeState(BadgeState::Count);
    EXPECT_EQ(countEvents, 3);
    EXPECT_EQ(stateEvents, 1);
    EXPECT_EQ(label->Text, "0");
    data.SetBadgeState(BadgeState::New);
    EXPECT_TRUE(newParent->ActiveSelf());
    // The count and the new marker exclude each other: switching to New turns the count's parent
    // off.
    EXPECT_FALSE(countParent->ActiveSelf());
    data.SetBadgeState(BadgeState::None);
    // None hides the whole view, beyond switching the two markers.
    EXPECT_EQ(view->State(), Korrin::Architecture::MVP::ShowState::Hidden);

    // After deinitialisation the provider is no longer heard.
    presenter->InvokeDeinitialization();
    data.SetBadgeCount(7);
    EXPECT_EQ(label->Text, "0");
}

// A moment already past ends inside SetDateTime, without waiting for a frame, and never creates
// the countdown variable. A later call with a future moment starts the same presenter afresh, and
// that countdown ends once more when its time runs out.
TEST_F(Widgets, CountdownToAPastMomentEndsAtOnceAndShowsNothing)
{
    auto clock = std::make_shared<FixedClock>();
    // Registered before the presenter is initialised, so that the locator it receives can already
    // supply the clock.
    Locator().Register<Korrin::Core::ITimeService>(clock, Korrin::Architecture::ServiceLocatorScope::Application);
    auto* object = Engine::GameObject::Create("Countdown");
    auto* labelObject = Engine::GameObject::Create("Label", object);
    auto* label = labelObject->AddComponent<Engine::TextLabel>();
    auto* text = labelObject->AddComponent<Engine::LocalizedText>();
    text->Target = label;
    auto string = std::make_shared<Engine::LocalizedString>("Ends in {countdown}");
    text->SetStringReference(string);
    auto* view = object->AddComponent<CountdownView>();
    view->_countdown = text;
    auto* presenter = object->AddComponent<CountdownPresenter>();
    presenter->InvokeInitialization(Locator());
    int ended = 0;
    // Set before SetDateTime, since the end can be reported during that call.
    presenter->CountdownEndCommand = [&] { ++ended; };

    presenter->SetDateTime(clock->now - TimeSpan(0, 0, 0, 1));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(string->Find("countdown"), nullptr);

    presenter->SetDateTime(clock->now + TimeSpan(0, 0, 2, 5));
    auto* variable = string->Find<Engine::StringVariable>("countdown");
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->Value(), "2m 5s");
    clock->now = clock->now + TimeSpan(0, 0, 2, 0);
    // A step of just over a second lets the text refresh. The remaining time comes from the clock
    // and not from the stepped time: 2m 5s less the two minutes added to now leaves "5s", not
    // about 4s.
    Driver().StepSeconds(1.05);
    EXPECT_EQ(variable->Value(), "5s");
    clock->now = clock->now + TimeSpan(0, 0, 0, 10);
    Driver().StepSeconds(1.05);
    // The clock is now five seconds past the target, which adds exactly one end to the earlier
    // one.
    EXPECT_EQ(ended, 2);
}

// Going to pause must leave the text alone, and coming back must refresh it without a frame being
// stepped. The target was 125 seconds away and 30 have passed, so 95 remain: "1m 35s".
TEST_F(Widgets, CountdownCatchesUpOnResumeNotOnPause)
{
    auto clock = std::make_shared<FixedClock>();
    Locator().Register<Korrin::Core::ITimeService>(clock, Korrin::Architecture::ServiceLocatorScope::Application);
    auto* object = Engine::GameObject::Create("Countdown");
    auto* labelObject = Engine::GameObject::Create("Label", object);
    auto* text = labelObject->AddComponent<Engine::LocalizedText>();
    text->Target = labelObject->AddComponent<Engine::TextLabel>();
    auto string = std::make_shared<Engine::LocalizedString>("Ends in {countdown}");
    text->SetStringReference(string);
    object->AddComponent<CountdownView>()->_countdown = text;
    auto* presenter = object->AddComponent<CountdownPresenter>();
    presenter->InvokeInitialization(Locator());
    presenter->SetDateTime(clock->now + TimeSpan(0, 0, 2, 5));
    auto* variable = string->Find<Engine::StringVariable>("countdown");
    ASSERT_NE(variable, nullptr);

    clock->now = clock->now + TimeSpan(0, 0, 0, 30); // the device sleeps
    Runtime().SendApplicationPause(true);
    EXPECT_EQ(variable->Value(), "2m 5s");
    Runtime().SendApplicationPause(false);
    EXPECT_EQ(variable->Value(), "1m 35s") << "shown at once on coming back";
}

// A click flips the state and raises the event; SetState with the current value is silent.
TEST_F(Widgets, ToggleRaisesOnlyOnChange)
{
    auto* object = Engine::GameObject::Create("Toggle");
    auto* view = object->AddComponent<ToggleView>();
    auto* on = Engine::GameObject::Create("On", object);
    auto* off = Engine::GameObject::Create("Off", object);
    view->_on = on;
    view->_off = off;
    auto* presenter = object->AddComponent<TogglePresenter>();
    presenter->InvokeInitialization(Locator());
    // The toggle starts off, and initialisation alone has already brought both objects into line
    // with that.
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());

    std::vector<bool> toggled;
    presenter->OnToggled.Subscribe([&](bool v) { toggled.push_back(v); });
    view->UI_Click();
    view->UI_Click();
    presenter->SetState(false);
    presenter->IsOn = true; // the property alone: no event, no view change
    EXPECT_EQ(toggled, (std::vector<bool>{true, false}));
    EXPECT_FALSE(on->ActiveSelf());
    // Toggle works from IsOn, which the line above made true without an event, so it goes to false
    // and reports that.
    presenter->Toggle();
    EXPECT_EQ(toggled.back(), false);
}

// The label is filled in when the object becomes active. An empty format gives the bare version,
// not an empty label.
TEST_F(Widgets, VersionTextFormatsTheApplicationVersion)
{
    for (const std::string format : {"Version {0}", ""}) {
        auto* object = Engine::GameObject::Create("Version");
        // Kept inactive while the fields are set, because the text is made on activation and needs
        // both the label and the format by then.
        object->SetActive(false);
        auto* label = object->AddComponent<Engine::TextLabel>();
        auto* version = object->AddComponent<VersionText>();
        version->Version = label;
        version->Format = format;
        object->SetActive(true);
        EXPECT_EQ(label->Text, format.empty() ? VersionText::ApplicationVersion() : "Version " + VersionText::ApplicationVersion());
    }
}


// A value set in code travels to the slider, which reports it back to the presenter. The
// comparison with the current value stops that echo from raising a second event, and a move that
// starts at the slider takes the same way back.
TEST_F(Widgets, SliderReportsRealChangesFromCodeAndFromThePlayer)
{
    auto* object = Engine::GameObject::Create("Volume");
    auto* slider = Engine::GameObject::Create("Slider", object)->AddComponent<Engine::Slider>();
    auto* view = object->AddComponent<VantorSliderView>();
    view->_slider = slider;
    auto* presenter = object->AddComponent<SliderPresenter>();
    presenter->InvokeInitialization(Locator());
    std::vector<float> changes;
    presenter->OnValueChanged.Subscribe([&](float v) { changes.push_back(v); });
    presenter->SetValue(0.5f); // the slider reports it back; the equal value is ignored
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
    presenter->SetValue(0.5f);
    slider->SetValue(0.75f); // the player moves it
    // Exact comparison of floats works here because 0.5 and 0.75 have exact binary forms.
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 0.75f}));
    EXPECT_FLOAT_EQ(presenter->Value, 0.75f);
}
