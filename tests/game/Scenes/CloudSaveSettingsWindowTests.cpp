/*
 * Opens the cloud save settings through the menu's real buttons and checks what the window says
 * with nobody signed in. The fixture adds two readers to the shared menu world, one for a label's
 * text and one for the state line on show. The test then flips automatic synchronisation off and
 * on, comparing the service's flag with the window after each click, and leaves with the back key.
 */
#include <gtest/gtest.h>

#include "engine/ui/TextLabel.h"
#include "framework/UI/TogglePresenter.h"
#include "game/Services/MobileGameServices/MobileGameService.h"
#include "game/Settings/SettingsWindowPresenter.h"
#include "game/UI/CloudSave/CloudSaveSettingsPresenter.h"
#include "tests/game/Scenes/MenuWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using namespace DragRacing;

class CloudSaveSettingsWindow : public Testing::MenuWorld {
protected:
    CloudSaveSettingsWindow() : MenuWorld("cloud-settings") {}

    std::string Text(Engine::GameObject* window, const char* name) const
    {
        return Named(name, window)->GetComponent<Engine::TextLabel>()->Text;
    }
    // The name of the one state line shown.
    std::string ShownState(Engine::GameObject* window) const
    {
        // Names are joined rather than returned at the first hit, so the comparison also proves
        // that one line alone is active: two at once would read "SignedInNoUser", and none would
        // read as an empty string.
        std::string shown;
        for (const char* name : {"AutoSyncOff", "Synchronising", "SignedIn", "NoUser"})
            if (Named(name, window)->ActiveInHierarchy()) shown += name;
        return shown;
    }
};

} // namespace

TEST_F(CloudSaveSettingsWindow, OpensFromTheSettingsAndSwitchesAutomaticSynchronisation)
{
    ASSERT_TRUE(StartMenu());
    ASSERT_TRUE(Click(Named("SettingsButton")));
    ASSERT_TRUE(Focused<Settings::SettingsWindowPresenter>());
    ASSERT_TRUE(Click(Named("CloudSaveButton")));
    // Null unless the click has already brought this window into focus, so the assertion below
    // also covers the opening.
    auto* window = Focused<UI::CloudSaveSettingsPresenter>();
    ASSERT_TRUE(window);
    auto* panel = window->GetGameObject();
    ASSERT_TRUE(frames.SaveScreenshot("cloud_save_settings_window.png"));
    auto cloud = Service<Services::MobileGameServices::MobileGameService>()->CloudSaveService();

    // Nobody is signed in to the cloud on this machine, and no cloud save is known.
    EXPECT_TRUE(cloud->SyncAutomatically());
    EXPECT_EQ(ShownState(panel), "NoUser");
    EXPECT_EQ(Text(panel, "User"), "User ID: ");
    EXPECT_EQ(Text(panel, "CloudSaved"), "Cloud: ");
    // The label must hold more than its bare prefix, unlike the cloud's line above, which has
    // nothing after it.
    EXPECT_NE(Text(panel, "DeviceSaved"), "Device: ") << "the save written at start-up";

    auto* toggle = Named("AutoSyncToggle", panel);
    // The same toggle is clicked twice, so the test ends on the setting it began with and the
    // state line must come back to "NoUser".
    ASSERT_TRUE(Click(toggle));
    EXPECT_FALSE(cloud->SyncAutomatically());
    EXPECT_EQ(ShownState(panel), "AutoSyncOff");
    ASSERT_TRUE(Click(toggle));
    EXPECT_TRUE(cloud->SyncAutomatically());
    EXPECT_EQ(ShownState(panel), "NoUser");
    EXPECT_TRUE(Click(Named("SyncButton", panel)));

    Testing::UiDriver(driver).Back();
    // Gives the window time to close before its state is read.
    driver.StepSeconds(0.3);
    EXPECT_FALSE(window->IsShowed());
}
