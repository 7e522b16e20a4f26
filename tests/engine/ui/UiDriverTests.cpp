/*
 * Checks the driver that lets tests work the UI by object name, path or visible label instead of
 * by coordinates. The fixture builds labelled buttons that append their names to a shared click
 * list, and the driver steps the engine's frames through the fixture's own Driver. Lookups see
 * active objects only, and a click counts only if it really reaches its target. The later tests
 * cover held touches, direct actions, typing and waiting on virtual time.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/InputActions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputActionButton.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/UiDriver.h"

using namespace Engine;

namespace {
class UiDriverTest : public Testing::UiFixture {
protected:
    // The label covers the whole button but ignores raycasts, so a press lands on the image
    // beneath. The click handler copies the name, since the parameter is gone by the time a click
    // comes.
    Button* MakeButton(const std::string& name, const std::string& label, float x, float y)
    {
        auto* image = Make<Image>(name, nullptr, x, y, 200, 80);
        auto* button = image->GetGameObject()->AddComponent<Button>();
        button->TargetGraphic = image;
        auto* text = Make<TextLabel>("Label", image->GetGameObject(), 0, 0, 200, 80);
        text->Text = label;
        text->RaycastTarget = false;
        button->OnClick.Subscribe([this, name] { clicks.push_back(name); });
        return button;
    }
    Testing::UiDriver ui{Driver()};
    std::vector<std::string> clicks;
};
} // namespace

TEST_F(UiDriverTest, FindsByNamePathAndLabelAmongActiveObjectsOnly)
{
    auto* play = MakeButton("Play", "Race!", 100, 100);
    MakeButton("Quit", "Quit", 400, 100);
    EXPECT_EQ(Testing::UiDriver::Find("Play"), play->GetGameObject());
    EXPECT_EQ(Testing::UiDriver::Find("Canvas/Play/Label"), play->GetGameObject()->Find("Label"));
    EXPECT_EQ(Testing::UiDriver::FindByLabel("Race!"), play->GetGameObject()); // the button, not its label
    // FindWidget accepts visible text here, and the clicks in the next test use both a label and
    // an object name.
    EXPECT_EQ(Testing::UiDriver::FindWidget("Race!"), play->GetGameObject());
    EXPECT_EQ(Testing::UiDriver::Labels(), (std::vector<std::string>{"Race!", "Quit"}));

    play->GetGameObject()->SetActive(false);
    // Deactivating the button hides it from lookup by name and by label alike, although the object
    // still exists.
    EXPECT_EQ(Testing::UiDriver::Find("Play"), nullptr);
    EXPECT_EQ(Testing::UiDriver::FindByLabel("Race!"), nullptr);
}

TEST_F(UiDriverTest, ClicksReachTheButtonThroughTheEventSystemUnlessCovered)
{
    MakeButton("Play", "Race!", 100, 100);
    EXPECT_TRUE(ui.Click("Race!"));
    EXPECT_TRUE(ui.Click("Play"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play", "Play"}));

    // Later siblings draw over earlier ones, so this full-screen image is the topmost hit at the
    // button's position.
    Make<Image>("Cover", nullptr, 0, 0, 1280, 720);  // drawn on top, takes the press
    EXPECT_FALSE(ui.Click("Play"));
    // A target that cannot be found also gives false, and the click count below stays at the two
    // earlier clicks.
    EXPECT_FALSE(ui.Click("Nothing"));
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(UiDriverTest, HoldsOneTouchWhileAnotherTapsAndPressesActions)
{
    auto& actions = InputActions::Current();
    actions.ThrottleAction->Enable();
    actions.ShiftUpAction->Enable();
    // The buttons are 140 units wide and start at x = 1000 and x = 100, so the two touches never
    // overlap. No target graphic is set here, and the presses still arrive.
    for (auto [name, action, x] : {std::tuple{"Throttle", InputActions::Throttle, 1000.f}, std::tuple{"ShiftUp", InputActions::ShiftUp, 100.f}}) {
        auto* image = Make<Image>(name, nullptr, x, 100, 140, 140);
        image->GetGameObject()->AddComponent<InputActionButton>()->ActionName = std::string(action);
    }
    // Touch 0 stays down across the whole click made with touch 1. A failed press would make the
    // checks after it meaningless, hence the assertion.
    ASSERT_TRUE(ui.PressOn(Testing::UiDriver::Find("Throttle"), 0));
    ASSERT_TRUE(ui.Click(Testing::UiDriver::Find("ShiftUp"), 1));
    EXPECT_TRUE(actions.ThrottleAction->IsHeld());
    EXPECT_TRUE(actions.ShiftUpAction->IsPressed());  // the tap was latched
    ui.ReleaseOn(Testing::UiDriver::Find("Throttle"), 0);
    EXPECT_FALSE(actions.ThrottleAction->IsHeld());

    // From here the action is driven by name, without a button or a pointer, and it has to stay
    // held over several frames until it is released.
    ui.HoldAction(InputActions::ShiftUp);
    ui.Frames(3);
    EXPECT_TRUE(actions.ShiftUpAction->IsHeld());
    ui.ReleaseAction(InputActions::ShiftUp);
    EXPECT_FALSE(actions.ShiftUpAction->IsHeld());
    ui.TapAction(InputActions::ShiftUp);
    EXPECT_TRUE(actions.ShiftUpAction->IsPressed());
}

TEST_F(UiDriverTest, TypesIntoTheSelectedFieldAndRunsFramesOnTheVirtualClock)
{
    auto* image = Make<Image>("Name", nullptr, 100, 100, 300, 60);
    auto* field = image->GetGameObject()->AddComponent<InputField>();
    field->TextComponent = Make<TextLabel>("Text", image->GetGameObject(), 0, 0, 300, 60);
    // The click selects the field; typed text and keys go to whichever field is selected, so this
    // has to come first.
    ASSERT_TRUE(ui.Click("Name"));
    ui.Type("Kai");
    EXPECT_EQ(field->Text(), "Kai");
    ui.Key(KeyCode::Backspace);
    EXPECT_EQ(field->Text(), "Ka");

    const double before = Time::UnscaledTime();
    ui.Seconds(2);
    // Time moves in whole frames, so the elapsed time may miss two seconds by up to a thirtieth of
    // a second.
    EXPECT_NEAR(Time::UnscaledTime() - before, 2, 1.0 / 30);
    int frames = 0;
    // The condition counts its own calls and turns true on the fifth, so Until has to keep asking
    // rather than test it once.
    EXPECT_TRUE(ui.Until([&] { return ++frames == 5; }));
}
