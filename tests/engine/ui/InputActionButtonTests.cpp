/*
 * Checks on-screen buttons that drive input actions, using scripted pointers on a 1280x720 screen.
 * The fixture puts a throttle button at the lower right and a shift button at the lower left, both
 * 140 units square, and each names the action it presses. A test sends pointer events through
 * Frame and then reads the shared actions. IsHeld follows the pointers currently down, while
 * IsPressed reports a tap once and uses it up, so the order of those polls matters.
 */
#include <gtest/gtest.h>

#include "engine/input/InputActions.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputActionButton.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;

namespace {
class ControlButtons : public Testing::UiFixture {
protected:
    ControlButtons()
    {
        actions.ThrottleAction->Enable();
        actions.ShiftUpAction->Enable();
        throttle = MakeControl("Throttle", InputActions::Throttle, 1100, 40);
        shiftUp = MakeControl("ShiftUp", InputActions::ShiftUp, 40, 40);
    }
    // The image is both the area that takes the pointer and the button's target graphic. A null
    // parent puts it straight on the fixture's canvas.
    InputActionButton* MakeControl(const std::string& name, std::string_view action, float x, float y)
    {
        auto* image = Make<Image>(name, nullptr, x, y, 140, 140);
        auto* control = image->GetGameObject()->AddComponent<InputActionButton>();
        control->TargetGraphic = image;
        control->ActionName = std::string(action);
        return control;
    }
    // Member initialisers run before the constructor body, so this reference is already bound when
    // the body enables the two actions.
    InputActions& actions = InputActions::Current();
    InputActionButton* throttle = nullptr;
    InputActionButton* shiftUp = nullptr;
};
} // namespace

TEST_F(ControlButtons, ThrottleStaysHeldWhileASecondTouchTapsShift)
{
    Frame({Down(1150, 100, 0)});
    EXPECT_TRUE(actions.ThrottleAction->IsHeld());
    EXPECT_FALSE(actions.ShiftUpAction->IsHeld());

    // Pointer ids keep the two fingers apart: 0 stays on the throttle while 1 lands on the shift
    // button, which covers 40 to 180 on both axes.
    Frame({Move(1160, 110, 0), Down(100, 100, 1)});
    EXPECT_TRUE(actions.ThrottleAction->IsHeld());
    EXPECT_TRUE(actions.ShiftUpAction->IsHeld());
    Frame({Up(100, 100, 1)});
    EXPECT_TRUE(actions.ThrottleAction->IsHeld());
    EXPECT_TRUE(actions.ShiftUpAction->IsPressed()); // the tap is latched until the next poll
    EXPECT_FALSE(actions.ShiftUpAction->IsPressed());

    // A tap down and up within one frame still reaches the next poll.
    Frame({Down(100, 100, 2), Up(100, 100, 2)});
    EXPECT_TRUE(actions.ShiftUpAction->IsPressed());
    EXPECT_TRUE(actions.ThrottleAction->IsPressed());

    // A finger that slides off the button keeps the action until it lifts.
    Frame({Move(600, 400, 0)});
    EXPECT_TRUE(actions.ThrottleAction->IsHeld());
    Frame({Up(600, 400, 0)});
    EXPECT_FALSE(actions.ThrottleAction->IsHeld());
    EXPECT_FALSE(throttle->IsHeld());
    EXPECT_FALSE(shiftUp->IsHeld());
}

TEST_F(ControlButtons, TheLastPointerSwitchingOffOrLockingReleases)
{
    Frame({Down(1150, 100, -1), Down(1120, 60, 3)}); // the mouse and a finger on one button
    Frame({Up(1150, 100, -1)});
    EXPECT_TRUE(actions.ThrottleAction->IsHeld());
    Frame({Up(1120, 60, 3)});
    EXPECT_FALSE(actions.ThrottleAction->IsHeld());

    Frame({Down(1150, 100, 0)});
    throttle->SetInteractable(false);
    Step();
    EXPECT_FALSE(actions.ThrottleAction->IsHeld());
    Frame({Up(1150, 100, 0), Down(1150, 100, 1)});
    EXPECT_FALSE(actions.ThrottleAction->IsHeld()); // a locked button presses nothing

    throttle->SetInteractable(true);
    Frame({Up(1150, 100, 1), Down(1150, 100, 2)});
    EXPECT_TRUE(actions.ThrottleAction->IsHeld());
    // Deactivating the object releases the action within the call, as no frame runs before the
    // check.
    throttle->GetGameObject()->SetActive(false);
    EXPECT_FALSE(actions.ThrottleAction->IsHeld());
}
