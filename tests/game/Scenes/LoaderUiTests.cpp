/*
 * Checks which parts of the Loader's interface live as long as the application and which go with
 * the scene. The test waits for the scene's window manager, lets the opening fade run out, then
 * moves to an empty scene and looks both objects up again in their scopes.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/GameSpeed/IGameSpeedService.h"
#include "framework/UI/BaseFader.h"
#include "framework/UI/WindowManager.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/SceneNames.h"
#include "tests/support/EngineFixture.h"

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

class LoaderUiTest : public Testing::EngineFixture {
protected:
    LoaderUiTest() { AppServiceLocator::Instance().Clear(); }
    ~LoaderUiTest() override { AppServiceLocator::Instance().Clear(); }
};

TEST_F(LoaderUiTest, TheLoaderHasItsWindowsAndAScreenFaderThatOutlivesIt)
{
    DragRacing::Scenes::RegisterGameScenes(Runtime());
    // This scene builds nothing, so whatever is still found after the move was carried over from
    // the Loader.
    Runtime().RegisterScene("Elsewhere", [](Engine::SceneInstance&) {});
    Runtime().LoadScene(DragRacing::Scenes::LoaderScene);
    auto& locator = AppServiceLocator::Instance();
    ASSERT_TRUE(Driver().StepUntil([&] { return locator.Get<Korrin::UI::WindowManager>(ServiceLocatorScope::Scene) != nullptr; }, 120));
    EXPECT_TRUE(locator.Get<Korrin::GameSpeed::IGameSpeedService>(ServiceLocatorScope::Application));
    auto fader = locator.Get<Korrin::UI::BaseFader>(ServiceLocatorScope::Application, "Screen");
    ASSERT_TRUE(fader);
    auto* overlay = fader->GetGameObject()->Find("Overlay")->GetComponent<Engine::CanvasGroup>();
    // Half a second of frames gives the fade time to end; the overlay is expected to be fully
    // clear, not just fading.
    Driver().StepSeconds(0.5);
    EXPECT_FLOAT_EQ(overlay->Alpha, 0); // start-up uncovered the screen

    Runtime().LoadScene("Elsewhere");
    // Compared with the earlier pointer, since a newly made fader would also be non-null.
    EXPECT_EQ(locator.Get<Korrin::UI::BaseFader>(ServiceLocatorScope::Application, "Screen"), fader);
    EXPECT_FALSE(locator.Get<Korrin::UI::WindowManager>(ServiceLocatorScope::Scene));
}

} // namespace
