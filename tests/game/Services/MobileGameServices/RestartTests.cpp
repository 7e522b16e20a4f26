/*
 * Checks what a restart of the application keeps and what start-up builds again. The real loader
 * scene runs first, then the restart is posted into a frame and empties the application scope down
 * to the screen fader, and the frames after it let start-up register new services.
 */
#include <gtest/gtest.h>

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/BaseFader.h"
#include "game/Scenes/GameScenes.h"
#include "game/Services/MobileGameServices/InitializeMobileGameService.h"
#include "game/Services/MobileGameServices/MobileGameService.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace DragRacing::Services::MobileGameServices;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

class RestartTest : public Testing::EngineFixture {};

} // namespace

TEST_F(RestartTest, OnlyTheScreenFaderSurvivesAndStartUpBuildsANewCloudSave)
{
    DragRacing::Scenes::RegisterGameScenes(Runtime(), "");
    Runtime().LoadScene("Loader");
    Step(120);
    auto& locator = AppServiceLocator::Instance();
    // Holding the old service keeps its address in use, so the comparisons at the end cannot be
    // fooled by a new object placed where the old one was.
    auto before = locator.Get<MobileGameService>(ServiceLocatorScope::Application);
    ASSERT_TRUE(before);
    auto* fader = locator.Get<Korrin::UI::BaseFader>(ServiceLocatorScope::Application, "Screen").get();
    ASSERT_TRUE(fader);

    // Inside a frame, as the cloud save calls it: the scene loads at the frame's end.
    Runtime().Post([&] {
        // The checks run inside the same posted call, before the new scene loads, because start-up
        // would fill the table again.
        InitializeMobileGameService::RestartApplication();
        const auto* table = locator.GetScopedStorage(ServiceLocatorScope::Application);
        EXPECT_EQ(table->size(), 1u);
        EXPECT_EQ(locator.Get<Korrin::UI::BaseFader>(ServiceLocatorScope::Application, "Screen").get(), fader);
        EXPECT_FALSE(locator.Get<MobileGameService>(ServiceLocatorScope::Application));
    });
    Step(120);
    auto after = locator.Get<MobileGameService>(ServiceLocatorScope::Application);
    ASSERT_TRUE(after);
    EXPECT_NE(after, before);
    EXPECT_NE(after->CloudSaveService(), before->CloudSaveService());
}
