#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/Tasks/SerialTasks.h"
#include "game/Saves/SaveDataManager.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/SceneNames.h"
#include "tests/support/EngineFixture.h"

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

class LoaderSceneTest : public Testing::EngineFixture {
protected:
    LoaderSceneTest() { AppServiceLocator::Instance().Clear(); }
    ~LoaderSceneTest() override { AppServiceLocator::Instance().Clear(); }

    std::vector<std::string> StartUpOrder()
    {
        std::vector<std::string> names;
        for (auto* group : Runtime().FindObjectsOfType<Korrin::Tasks::SerialTasks>(true))
            if (group->GetGameObject()->Name() == "StartUp")
                for (auto* child : group->GetGameObject()->Children()) names.push_back(child->Name());
        return names;
    }
};

TEST_F(LoaderSceneTest, TheSaveManagerLoadsBeforeTheAccountIsRestoredAndItsStateIsSavedOnFocusLoss)
{
    DragRacing::Scenes::RegisterGameScenes(Runtime());
    Runtime().LoadScene(DragRacing::Scenes::LoaderScene);

    auto order = StartUpOrder();
    auto at = [&order](const std::string& name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    ASSERT_LT(at("PrepareAccountActor"), static_cast<std::ptrdiff_t>(order.size()));
    EXPECT_LT(at("InitializeItemFactory"), at("PrepareAccountActor"));
    EXPECT_LT(at("SetSaveSystemDisabledState"), at("InitializeSaveDataManager"));
    EXPECT_LT(at("InitializeSaveDataManager"), at("PrepareAccountActor"));

    ASSERT_TRUE(Driver().StepUntil(
        [] { return AppServiceLocator::Instance().Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application) != nullptr; },
        60));
    Runtime().SendApplicationFocus(false);
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "Save" / "Shared.data"));
    auto saved = AppServiceLocator::Instance().Get<DragRacing::Saves::SaveDataManager>(ServiceLocatorScope::Application);
    ASSERT_NE(saved, nullptr);
    EXPECT_NE(saved->CachedSharedSlotData(), nullptr);
}

} // namespace
