/*
 * Exercises the named input actions: the events they raise, the held state, and the press that
 * stays readable until it is polled. IsPressed changes state by being read, while IsHeld only
 * tells whether someone is holding, so the order of the polls matters. Actions start disabled and
 * need Enable before a press counts.
 */
#include <gtest/gtest.h>

#include "engine/input/InputActions.h"
#include "tests/support/EngineFixture.h"

namespace {
class InputActionTest : public Testing::EngineFixture {};
} // namespace

TEST_F(InputActionTest, PressedStateNotificationsAndTheTapLatch)
{
    auto& action = *Engine::InputActions::Current().ShiftUpAction;
    std::vector<std::string> seen;
    action.OnStarted.Subscribe([&] { seen.push_back("started"); });
    action.OnPerformed.Subscribe([&] { seen.push_back("performed"); });
    action.OnCanceled.Subscribe([&] { seen.push_back("cancelled"); });

    action.Press(); // disabled: ignored
    EXPECT_FALSE(action.IsPressed());
    action.Enable();
    action.Press();
    EXPECT_TRUE(action.IsPressed());
    EXPECT_TRUE(action.IsPressed()); // still held
    action.Release();
    // The polls above already used up this press, so nothing is left to report once it is
    // released.
    EXPECT_FALSE(action.IsPressed());

    action.Press();
    action.Release();
    EXPECT_TRUE(action.IsPressed()); // a tap between two polls is seen once
    EXPECT_FALSE(action.IsPressed());

    action.Press();
    action.Disable(); // disabling a held action cancels it
    EXPECT_FALSE(action.IsPressed());
    // Three presses took effect, each giving started, performed and cancelled; the press made
    // while disabled left no entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"started", "performed", "cancelled", "started", "performed", "cancelled",
                                              "started", "performed", "cancelled"}));
}

TEST_F(InputActionTest, TheFiveNamedActionsPerRuntime)
{
    auto& actions = Engine::InputActions::Current();
    for (auto name : {Engine::InputActions::Throttle, Engine::InputActions::ShiftUp, Engine::InputActions::ShiftDown,
                      Engine::InputActions::Nitro, Engine::InputActions::Back})
        EXPECT_NE(actions.Find(name), nullptr) << name;
    EXPECT_EQ(actions.Find("Jump"), nullptr);
    // Same pointer, so finding an action by name and using the member reach one shared state.
    EXPECT_EQ(actions.Find("Back"), actions.BackAction);
}

TEST_F(InputActionTest, TwoPressersHoldTheActionUntilBothLetGo)
{
    auto& action = *Engine::InputActions::Current().ThrottleAction;
    int started = 0, cancelled = 0;
    action.OnStarted.Subscribe([&] { ++started; });
    action.OnCanceled.Subscribe([&] { ++cancelled; });
    action.Enable();
    // The addresses identify the pressers, not the values, which are both 0. Each must stay a
    // separate variable.
    const int keyboard = 0, button = 0;
    action.Press(&keyboard);
    action.Press(&button);
    action.Press(&button); // the same presser again holds once
    action.Release(&keyboard);
    EXPECT_TRUE(action.IsHeld());
    action.Release(&keyboard); // not holding any more: no effect
    EXPECT_TRUE(action.IsHeld());
    action.Release(&button);
    EXPECT_FALSE(action.IsHeld());
    // The second presser joins an action already held, so the events fire only on the first press
    // and the last release.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(cancelled, 1);
}
