/*
 * Check screen fades from three sides: the fader itself, the tasks that wait for it and the scene
 * load that hides behind it. MakeFader builds an overlay and a fader, which the tasks and the
 * scene loader then find by the id "Screen" instead of by pointer. Time moves only through the
 * driver, so each check sits just before or just after a fade's duration.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/feedback/ScreenFadeOverlay.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/FadeInTask.h"
#include "framework/UI/FadeOutTask.h"
#include "framework/UI/LoadSceneWithFade.h"
#include "framework/UI/ScreenFader.h"
#include "tests/support/EngineFixture.h"

using namespace Korrin::UI;

namespace {

class Fades : public Testing::EngineFixture {
protected:
    Feedbacks::ScreenFader* MakeFader(float inSeconds, float outSeconds)
    {
        auto* overlayObject = Engine::GameObject::Create("Overlay");
        group = overlayObject->AddComponent<Engine::CanvasGroup>();
        group->Alpha = 0;
        overlay = overlayObject->AddComponent<Engine::ScreenFadeOverlay>();
        overlay->Channel = 3;
        auto* object = Engine::GameObject::Create("ScreenFader");
        // The object stays off until its fields are set, so whatever runs when it is switched on
        // sees the id, overlay and durations.
        object->SetActive(false);
        auto* fader = object->AddComponent<Feedbacks::ScreenFader>();
        fader->_id = "Screen";
        fader->_fade = overlay;
        fader->_fadeInDuration = inSeconds;
        fader->_fadeOutDuration = outSeconds;
        object->SetActive(true);
        return fader;
    }
    Engine::CanvasGroup* group = nullptr;
    Engine::ScreenFadeOverlay* overlay = nullptr;
};

} // namespace

TEST_F(Fades, TaskWithoutFaderSucceedsAtOnce)
{
    auto* task = Engine::GameObject::Create("FadeIn")->AddComponent<FadeInTask>();
    task->_faderID = "Nobody";
    task->Activate();
    // No fader is registered under this id. The task ends inside Activate, so a sequence that
    // contains it isn't blocked.
    EXPECT_EQ(task->State(), Korrin::Tasks::State::Success);
}

TEST_F(Fades, FadeTasksEndWhenTheFadeHasRun)
{
    auto* fader = MakeFader(0.5f, 0.25f);
    EXPECT_EQ(Korrin::Architecture::AppServiceLocator::Instance()
                  .Get<BaseFader>(Korrin::Architecture::ServiceLocatorScope::Application, "Screen")
                  .get(),
              fader);
    auto* in = Engine::GameObject::Create("FadeIn")->AddComponent<FadeInTask>();
    in->_faderID = "Screen";
    in->Activate();
    EXPECT_EQ(in->State(), Korrin::Tasks::State::Inprogress);
    Driver().StepSeconds(0.3);
    EXPECT_EQ(in->State(), Korrin::Tasks::State::Inprogress);
    // 0.3 + 0.3 = 0.6 seconds, past the 0.5 of the fade-in; the first step alone fell short.
    Driver().StepSeconds(0.3);
    EXPECT_EQ(in->State(), Korrin::Tasks::State::Success);
    EXPECT_FLOAT_EQ(group->Alpha, 1); // the overlay covers the screen by the end of a fade-in

    auto* out = Engine::GameObject::Create("FadeOut")->AddComponent<FadeOutTask>();
    out->_faderID = "Screen";
    out->Activate();
    // 0.3 seconds is past the 0.25 of the fade-out.
    Driver().StepSeconds(0.3);
    EXPECT_EQ(out->State(), Korrin::Tasks::State::Success);
    EXPECT_FLOAT_EQ(group->Alpha, 0);
}

TEST_F(Fades, AFadeRunsOnWhileGameTimeStands)
{
    auto* fader = MakeFader(0.5f, 0.5f);
    Engine::Time::SetTimeScale(0); // the game is paused behind the fade
    int calls = 0;
    fader->FadeIn([&] { ++calls; });
    // Game time doesn't move at scale 0, so the fade has to count unscaled time to finish its 0.5
    // seconds.
    Driver().StepSeconds(0.6);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(group->Alpha, 1);
    Engine::Time::SetTimeScale(1);
}

TEST_F(Fades, ZeroLengthFadeCallsBackOnALaterFrame)
{
    auto* fader = MakeFader(0, 0);
    int calls = 0;
    fader->FadeIn([&] { ++calls; });
    // Even a zero-length fade doesn't call back from inside FadeIn, so a caller can finish its own
    // setup first.
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(Fades, SceneLoadWaitsForTheFadeIn)
{
    int loads = 0;
    Runtime().RegisterScene("Next", [&](Engine::SceneInstance&) { ++loads; });
    auto* direct = Engine::GameObject::Create("Direct")->AddComponent<LoadSceneWithFade>();
    direct->_scene = "Next";
    direct->Load();
    EXPECT_EQ(loads, 1); // no fader id: loaded without a routine

    MakeFader(0.5f, 0);
    auto* faded = Engine::GameObject::Create("Faded")->AddComponent<LoadSceneWithFade>();
    faded->_scene = "Next";
    faded->_screenFadeID = "Screen";
    // The object has to outlive the scene change that its own routine starts.
    Engine::Runtime::Current().DontDestroyOnLoad(faded->GetGameObject());
    faded->Load();
    Driver().StepSeconds(0.3);
    EXPECT_EQ(loads, 1);
    // 0.7 seconds in total, past the 0.5 fade-in, so the second load has happened; at 0.3 it was
    // still waiting.
    Driver().StepSeconds(0.4);
    EXPECT_EQ(loads, 2);
}
