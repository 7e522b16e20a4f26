/*
 * Tests the start-up task that waits while a cloud save conflict is open, and the path from the
 * conflict to the player's answer. The fixture puts a save without metadata into the cloud, so the
 * first synchronisation ends in a question. That question goes through
 * InitializeMobileGameService::ResolveConflict to the window registered in the service locator,
 * and the answer returns through the stored callback. The task polls the cloud save and succeeds
 * once the question is settled or the first synchronisation has taken too long. Tests choose the
 * order by calling FinishSync before or after StartWaiting.
 */
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/ScriptedCloudKeyValueStore.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Saves/SlotSharedSaveData.h"
#include "game/Services/MobileGameServices/CloudSaveService.h"
#include "game/Services/MobileGameServices/ICloudSaveConflictPresenter.h"
#include "game/Services/MobileGameServices/InitializeMobileGameService.h"
#include "game/Services/MobileGameServices/MobileGameService.h"
#include "game/Services/MobileGameServices/WaitForResolveCloudSaveConflict.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace DragRacing::Services::MobileGameServices;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Korrin::Tasks::State;
using Store = Engine::ScriptedCloudKeyValueStore;

// The conflict window as far as the cloud save sees it: keeps the question until answered.
class FakeConflictWindow final : public ICloudSaveConflictPresenter {
public:
    explicit FakeConflictWindow(Engine::Transform& transform) : _transform(transform) {}

    // Ignores both metadata records and keeps just the callback, which is what Asked reports on.
    // The tests answer later through UseLocalSave or UseCloudSave.
    void ShowSaveConflict(const std::optional<CloudSaveMetaData>&, const std::optional<CloudSaveMetaData>&,
                          std::function<void(bool)> onResolved) override
    {
        _onResolved = std::move(onResolved);
    }
    void UseLocalSave() override { Answer(false); }
    void UseCloudSave() override { Answer(true); }
    bool Asked() const { return static_cast<bool>(_onResolved); }

    Korrin::UI::InteractableGroup* InteractableGroup() const override { return nullptr; }
    bool HiddenCloseLayer() const override { return false; }
    void SetParent(Engine::Transform&) override {}
    bool HasView() const override { return true; }
    Engine::Transform& Transform() const override { return _transform; }
    void InvokeInitialization(Korrin::Architecture::ScopedServiceLocator&) override {}
    void InvokeDeinitialization() override {}
    Korrin::Architecture::MVP::IView* GetView() override { return nullptr; }
    void ShowView(Korrin::Architecture::MVP::ViewCallback) override {}
    void HideView(Korrin::Architecture::MVP::ViewCallback) override {}

private:
    void Answer(bool useCloud)
    {
        // The member is emptied before the call, so a second answer to the same question does
        // nothing, and a new question asked from inside the callback is not wiped afterwards.
        if (auto answer = std::exchange(_onResolved, nullptr)) answer(useCloud);
    }
    Engine::Transform& _transform;
    std::function<void(bool)> _onResolved;
};

// A registered cloud save whose cloud side holds a save without metadata (the player must
// choose), the conflict window registered, and the first synchronisation started.
class WaitForResolveCloudSaveConflictTest : public Testing::EngineFixture {
protected:
    // The resolver and the window are in place before Synchronize, so the question has somewhere
    // to go as soon as the report arrives. The synchronisation stays open when the constructor
    // returns: each test decides whether and when it finishes.
    WaitForResolveCloudSaveConflictTest()
    {
        auto remote = std::make_shared<Store::Remote>();
        remote->values["Data"] = {false, DragRacing::Saves::SlotSharedSaveData().Serialize()};
        store = std::make_shared<Store>(remote);
        Engine::PlatformServices::Current().SetCloudKeyValueStore(store);
        cloud = std::make_shared<CloudSaveService>("Meta", "Data", nullptr, Engine::TimeSpan::FromMinutes(1));
        cloud->ResolverConflictHandler = &InitializeMobileGameService::ResolveConflict;
        // The window keeps a reference to this object's transform, so the game object has to
        // outlive any use of Transform().
        window = std::make_shared<FakeConflictWindow>(Engine::GameObject::Create("ConflictWindow")->Transform());
        auto& locator = AppServiceLocator::Instance();
        locator.Register<MobileGameService>(std::make_shared<MobileGameService>(cloud), ServiceLocatorScope::Application);
        locator.Register<ICloudSaveConflictPresenter>(window, ServiceLocatorScope::Application);
        cloud->Synchronize(true, nullptr);
    }
    // The locator is shared by the whole process and would otherwise carry the cloud save and the
    // window into the next test. This body runs before the base fixture's destructor, so the
    // registrations go first.
    ~WaitForResolveCloudSaveConflictTest() override { AppServiceLocator::Instance().Clear(); }

    // Starts the task by hand in the order Initialize, then Activate. The component belongs to its
    // game object, so the returned pointer is valid just as long as that object.
    Korrin::Tasks::BaseTask* StartWaiting()
    {
        auto* task = Engine::GameObject::Create("WaitForResolveCloudSaveConflict")->AddComponent<WaitForResolveCloudSaveConflict>();
        task->Initialize();
        task->Activate();
        return task;
    }

    std::shared_ptr<Store> store;
    std::shared_ptr<CloudSaveService> cloud;
    std::shared_ptr<FakeConflictWindow> window;
};

} // namespace

TEST_F(WaitForResolveCloudSaveConflictTest, AConflictFoundByALateFirstSynchronisationIsAnsweredBeforeStartUpGoesOn)
{
    auto* task = StartWaiting();
    Step(3);
    // Still waiting although there is no conflict yet: an unfinished first synchronisation could
    // still bring one, so the task must not succeed early.
    EXPECT_EQ(task->State(), State::Inprogress);
    store->FinishSync(true);
    Step();
    ASSERT_TRUE(window->Asked());
    Driver().StepSeconds(1);
    EXPECT_EQ(task->State(), State::Inprogress);
    window->UseLocalSave();
    // The task looks at the cloud save once per poll period, so the answer is noticed at the next
    // poll. The extra 0.05 seconds carries the test past that point.
    Driver().StepSeconds(WaitForResolveCloudSaveConflict::PollSeconds + 0.05);
    EXPECT_EQ(task->State(), State::Success);
}

TEST_F(WaitForResolveCloudSaveConflictTest, AStoppedGameSpeedDoesNotHoldStartUp)
{
    store->FinishSync(true);
    Step();
    ASSERT_TRUE(cloud->WaitForResolveConflict());
    // With a time scale of 0, scaled time stands still. A poll that waited on scaled time would
    // not come round again, and the player's answer would go unnoticed.
    Engine::Time::SetTimeScale(0);
    auto* task = StartWaiting();
    Step(30);
    EXPECT_EQ(task->State(), State::Inprogress);
    window->UseLocalSave();
    EXPECT_TRUE(Driver().StepUntil([task] { return task->State() == State::Success; }, 60));
}

TEST_F(WaitForResolveCloudSaveConflictTest, AStoreThatNeverAnswersHoldsStartUpOnlyUntilTheBound)
{
    auto* task = StartWaiting();
    // FinishSync is not called in this test. One second before the bound the task still waits; a
    // further 1.5 seconds takes it half a second past the bound, where it logs a warning and lets
    // start-up go on.
    Driver().StepSeconds(WaitForResolveCloudSaveConflict::FirstSyncTimeoutSeconds - 1);
    EXPECT_EQ(task->State(), State::Inprogress);
    Driver().StepSeconds(1.5);
    EXPECT_EQ(task->State(), State::Success);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "first cloud synchronisation has not reported"));
}

TEST_F(WaitForResolveCloudSaveConflictTest, ThePlayersChoiceInTheConflictWindowIsTheResolution)
{
    for (const bool useCloud : {true, false}) {
        std::optional<CloudSaveConflictResolution> resolution;
        // Calls the resolver directly. The fixture's own synchronisation has not finished, so the
        // question in the window can come from nowhere else. The second round also shows that the
        // window can be asked again after an answer.
        InitializeMobileGameService::ResolveConflict({}, [&](CloudSaveConflictResolution r) { resolution = r; });
        ASSERT_TRUE(window->Asked());
        EXPECT_FALSE(resolution) << "nothing is chosen before the player answers";
        if (useCloud)
            window->UseCloudSave();
        else
            window->UseLocalSave();
        ASSERT_TRUE(resolution);
        EXPECT_EQ(*resolution, useCloud ? CloudSaveConflictResolution::UseCloudData : CloudSaveConflictResolution::UseLocalData);
    }
}
