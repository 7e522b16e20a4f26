/*
 * Runs the start-up tasks for the social SDK and the tracking step as the game would, and checks
 * when they report success, when the SDK hears an activation and how the time scale comes back
 * after the SDK has covered the game.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/LocalSocialSdk.h"
#include "engine/platform/PlatformServices.h"
#include "game/Core/InitializeFacebook.h"
#include "game/Core/InvokeATT.h"
#include "tests/support/EngineFixture.h"

namespace {

using Korrin::Advertisement::AdMob::InitializeFacebook;

class PlatformStartUp : public Testing::EngineFixture {
protected:
    PlatformStartUp() { Engine::PlatformServices::Current().SetSocialSdk(social); }

    template <class T>
    T* Run()
    {
        // Initialize comes before the activation, and the returned task can be read at once
        // because no frame is stepped here.
        auto* task = Engine::GameObject::Create("Task")->AddComponent<T>();
        task->Initialize();
        Korrin::Tasks::BaseTask::ActivateGuarded(task);
        return task;
    }

    std::shared_ptr<Engine::LocalSocialSdk> social = std::make_shared<Engine::LocalSocialSdk>();
};

TEST_F(PlatformStartUp, TheSocialSdkStartsWithoutBeingWaitedForAndHearsTheActivation)
{
    auto* task = Run<InitializeFacebook>();
    // Success is reported before the SDK has started: the activation arrives only in the frames
    // after it.
    EXPECT_EQ(task->State(), Korrin::Tasks::State::Success);
    EXPECT_EQ(social->Activations, 0);
    Step(2);
    EXPECT_EQ(social->Activations, 1);
    Run<InitializeFacebook>(); // a second start-up finds it running
    EXPECT_EQ(social->Activations, 2);
}

TEST_F(PlatformStartUp, AFailedSocialStartIsLoggedAndReportsNothing)
{
    social->InitializeSucceeds = false;
    Run<InitializeFacebook>();
    Step(2);
    EXPECT_EQ(social->Activations, 0);
    EXPECT_TRUE(Logs().Contains("Failed to Initialize the Facebook SDK"));
}

TEST_F(PlatformStartUp, TheGameCoveredByTheSocialSdkComesBackAtTheSpeedItHad)
{
    Engine::Time::SetTimeScale(0.5);
    InitializeFacebook::OnHideVantor(false);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 0);
    // The second call finds the scale at 0 already. Saving that as the speed to return to would
    // leave the game paused; 0.5 has to survive.
    InitializeFacebook::OnHideVantor(false);
    InitializeFacebook::OnHideVantor(true);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 0.5);
}

TEST_F(PlatformStartUp, TheTrackingStepEndsAtOnce)
{
    EXPECT_EQ(Run<Korrin::Advertisement::AdMob::InvokeATT>()->State(), Korrin::Tasks::State::Success);
}

} // namespace
