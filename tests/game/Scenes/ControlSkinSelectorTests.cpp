/*
 * Checks that browsing control skins and choosing one are separate: the selector shows whichever
 * skin comes next, but the saved preference follows only if that skin is unlocked. The fixture
 * starts the game and looks up the window and the selector before either is opened, Open reaches
 * them through clicks, and Locked and Thumbnail read the outcome from the scene objects. The
 * stages of the test depend on each other, because the selected index and the stored preference
 * carry over from one click to the next.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/MainLoop.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Image.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "framework/Storage/PreferencesStorage.h"
#include "framework/UI/WindowManager.h"
#include "game/Cars/CarPackData.h"
#include "game/ControlSkin/ControlSkinCatalog.h"
#include "game/ControlSkin/ControlSkinManager.h"
#include "game/ControlSkin/ControlSkinSelectorPresenter.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/SceneNames.h"
#include "game/UI/Controls/ControllsPresenter.h"
#include "tests/game/Scenes/MenuStart.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiDriver.h"

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Korrin::Storage::PreferencesStorage;

constexpr const char* Key = "controlls_skin_id";

// The game from the Loader to the menu; the skin selector sits in the controls window.
class ControlSkinSelectorTest : public Testing::EngineFixture {
protected:
    ControlSkinSelectorTest() : frames(Runtime())
    {
        DragRacing::Scenes::RegisterGameScenes(Runtime());
        Runtime().LoadScene(DragRacing::Scenes::LoaderScene);
        // The result is kept for the test body to assert on, because ASSERT macros can't be used
        // in a constructor. The same goes for the two lookups below, which may leave null.
        started = Testing::StepUntilMenu(Runtime(), Driver());
        ui.Seconds(0.5);
        window = Runtime().FindObjectOfType<DragRacing::UI::ControllsPresenter>(true);
        selector = Runtime().FindObjectOfType<DragRacing::ControlSkin::ControlSkinSelectorPresenter>(true);
    }
    // Runs before frames and ui are destroyed, and before the base fixture that supplies the
    // runtime.
    ~ControlSkinSelectorTest() override { Engine::MainLoop::Shutdown(Runtime()); }

    bool Open()
    {
        // A failed click returns at once without waiting. ControlsButton can be clicked only after
        // the settings window has brought it up.
        if (!ui.Click("SettingsButton") || !ui.Until([] { return Testing::UiDriver::Find("ControlsButton") != nullptr; }, 60)) return false;
        ui.Seconds(0.5);
        if (!ui.Click("ControlsButton")) return false;
        const bool opened = ui.Until([&] { return Korrin::UI::WindowManager::Existing()->IsFocused(window); }, 60);
        ui.Seconds(0.5);
        return opened;
    }
    bool Locked() const { return selector->GetGameObject()->Find("Locked")->ActiveSelf(); }
    // An empty string means that no picture is shown: the image object is switched off or has no
    // sprite.
    std::string Thumbnail() const
    {
        auto* image = selector->GetGameObject()->Find("Thumbnail")->GetComponent<Engine::Image>();
        return image->GetGameObject()->ActiveSelf() && image->Sprite ? image->Sprite->Name : "";
    }

    Engine::FrameRenderer frames;
    Testing::UiDriver ui{Driver()};
    bool started = false;
    DragRacing::UI::ControllsPresenter* window = nullptr;
    DragRacing::ControlSkin::ControlSkinSelectorPresenter* selector = nullptr;
};

} // namespace

TEST_F(ControlSkinSelectorTest, BrowsingStoresUnlockedSkinsOnlyWrapsAroundAndOwningThePackUnlocks)
{
    ASSERT_TRUE(started);
    ASSERT_TRUE(window && selector);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(selector->skinsCatalog);
    const int count = static_cast<int>(selector->skinsCatalog->Skins.size());
    // Two skins are the minimum: index 1 is used below, and wrapping back from 0 must land on a
    // different skin.
    ASSERT_GE(count, 2);
    EXPECT_EQ(selector->SelectedIndex(), 0);
    EXPECT_FALSE(Locked());
    EXPECT_NE(Thumbnail().find("street"), std::string::npos);

    // The next skin needs the classic cockpit, which a new player lacks.
    ASSERT_TRUE(ui.Click("NextSkinButton"));
    ui.Seconds(0.3);
    // The index follows the skin on display, so it reads 1 while the stored preference stays 0.
    EXPECT_EQ(selector->SelectedIndex(), 1);
    EXPECT_TRUE(Locked());
    EXPECT_EQ(Thumbnail(), "");
    EXPECT_EQ(PreferencesStorage::LoadFromInt(Key), 0) << "a locked skin is shown, not chosen";
    ASSERT_TRUE(frames.SaveScreenshot("control_skin_locked.png"));

    // Previous from the first skin shows the last one.
    ASSERT_TRUE(ui.Click("PreviousSkinButton"));
    // The first click only returns from 1 to 0 and this one wraps; with three skins the path is 1,
    // 0, 2.
    ASSERT_TRUE(ui.Click("PreviousSkinButton"));
    EXPECT_EQ(selector->SelectedIndex(), count - 1);
    ASSERT_TRUE(ui.Click("NextSkinButton"));
    EXPECT_EQ(selector->SelectedIndex(), 0);

    // Owning the pack unlocks its skin.
    auto account = AppServiceLocator::Instance().Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application);
    auto* tags = account->GetComponentFromLocator<Korrin::RPG::RPGTagsComponent>();
    const auto& pack = selector->skinsCatalog->Skins[1].RequiredPack;
    ASSERT_TRUE(pack && pack->ID);
    // The tag on the account alone makes the pack owned, with no purchase. The lock is read after
    // another click on Next, so the skin is shown afresh with the tag in place.
    tags->AddTag(pack->ID);
    ASSERT_TRUE(ui.Click("NextSkinButton"));
    ui.Seconds(0.3);
    EXPECT_FALSE(Locked());
    EXPECT_NE(Thumbnail().find("classic"), std::string::npos);
    EXPECT_EQ(PreferencesStorage::LoadFromInt(Key), 1);
    ASSERT_TRUE(frames.SaveScreenshot("control_skin_unlocked.png"));

    ui.Back();
    EXPECT_TRUE(ui.Until([&] { return !Korrin::UI::WindowManager::Existing()->IsOpened(window); }, 60));
}
