/*
 * Checks when a moved control is written to the preferences: on closing the window, not during the
 * drag, while a reset clears the entry at once. The fixture brings the game to the menu, Open
 * clicks through the settings to the controls window, and Control and Stored give the test the two
 * sides to compare, the object on screen and the saved text. The window is opened twice in one
 * run, so the second visit starts from what the first one left behind.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/MainLoop.h"
#include "engine/core/Transform.h"
#include "engine/io/PreferencesStore.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/WindowManager.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/SceneNames.h"
#include "game/UI/Controls/ControllsPresenter.h"
#include "game/UI/Controls/ControllsView.h"
#include "tests/game/Scenes/MenuStart.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiDriver.h"

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

// The preference that holds the layout changes as JSON; it is absent while the profile's own
// layout is in use.
constexpr const char* Key = "ui.controls.layout.override:drag_default";

// The game from the end of the Loader's start-up, played through the settings window.
class ControlsWindowTest : public Testing::EngineFixture {
protected:
    ControlsWindowTest() : frames(Runtime())
    {
        DragRacing::Scenes::RegisterGameScenes(Runtime());
        Runtime().LoadScene(DragRacing::Scenes::LoaderScene);
        started = Testing::StepUntilMenu(Runtime(), Driver());
        ui.Seconds(0.5);  // the screen fader uncovers the screen
        window = Runtime().FindObjectOfType<DragRacing::UI::ControllsPresenter>(true);
    }
    ~ControlsWindowTest() override { Engine::MainLoop::Shutdown(Runtime()); }

    // Expects the menu to be in front, so the settings window must be closed before a second call.
    bool Open()
    {
        if (!ui.Click("SettingsButton") || !ui.Until([] { return Testing::UiDriver::Find("ControlsButton") != nullptr; }, 60)) return false;
        ui.Seconds(0.5);
        if (!ui.Click("ControlsButton")) return false;
        const bool opened = ui.Until([&] { return Korrin::UI::WindowManager::Existing()->IsFocused(window); }, 60);
        ui.Seconds(0.5);
        return opened;
    }
    // Builds the path from the id: "throttle" gives "ControlArea/throttleControl".
    Engine::GameObject* Control(const char* id) const { return window->GetGameObject()->Find(std::string("ControlArea/") + id + "Control"); }
    std::optional<std::string> Stored() const { return Engine::PreferencesStore::Current().GetString(Key); }

    Engine::FrameRenderer frames;
    Testing::UiDriver ui{Driver()};
    bool started = false;
    DragRacing::UI::ControllsPresenter* window = nullptr;
};

} // namespace

TEST_F(ControlsWindowTest, AControlDraggedInTheWindowIsStoredWhenItClosesAndResetRestoresTheProfile)
{
    ASSERT_TRUE(started);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Open());
    auto* throttle = Control("throttle");
    ASSERT_NE(throttle, nullptr);
    // Taken before the drag, as both later position checks measure from this point.
    const auto home = Testing::UiDriver::CenterOf(*throttle);
    ASSERT_TRUE(ui.Drag(throttle, home + Engine::Vector2{-400, 200}));
    EXPECT_FALSE(Stored());  // saved when the window closes, not while dragging
    ASSERT_TRUE(frames.SaveScreenshot("controls_window.png"));

    ui.Back();
    ASSERT_TRUE(ui.Until([&] { return !Korrin::UI::WindowManager::Existing()->IsOpened(window); }, 60));
    ASSERT_TRUE(Stored());
    const auto json = nlohmann::json::parse(*Stored());
    // Only the dragged control has an entry; controls left alone are not written.
    ASSERT_EQ(json["entries"].size(), 1u);
    EXPECT_EQ(json["entries"][0]["id"], "throttle");
    EXPECT_TRUE(json["entries"][0]["hasPosition"].get<bool>());

    // Shown again: the control stands where it was left; reset puts it back and forgets the move.
    ui.Back();  // closes the settings window
    ui.Seconds(0.5);
    ASSERT_TRUE(Open());
    const auto moved = Testing::UiDriver::CenterOf(*Control("throttle"));
    // A whole unit of tolerance is allowed after the drag and the reload, while the reset below
    // must return to the starting point within a thousandth.
    EXPECT_NEAR(moved.x, home.x - 400, 1);
    EXPECT_NEAR(moved.y, home.y + 200, 1);
    ASSERT_TRUE(ui.Click("ResetButton"));
    // Checked with the window still open, so it is the reset itself that removes the entry and not
    // the closing.
    EXPECT_FALSE(Stored());
    const auto back = Testing::UiDriver::CenterOf(*Control("throttle"));
    EXPECT_NEAR(back.x, home.x, 1e-3);
    EXPECT_NEAR(back.y, home.y, 1e-3);
    ASSERT_TRUE(ui.Click("DoneButton"));
    EXPECT_TRUE(ui.Until([&] { return !Korrin::UI::WindowManager::Existing()->IsOpened(window); }, 60));
    // Closing after a reset must not write the layout again, or the removed entry would come back.
    EXPECT_FALSE(Stored());
}
