/*
 * Raises fade events and reads their effect off a canvas group that shares an object with the
 * overlay under test. The stages of the one test build on each other: each starts from the alpha
 * and time scale that the stage before it left behind, so their order matters.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/feedback/FadeEvent.h"
#include "engine/feedback/ScreenFadeOverlay.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {
class Overlays : public Testing::EngineFixture {
protected:
    Overlays()
    {
        Driver().SetFrameLength(0.05);
        auto* object = GameObject::Create("Fade");
        group = object->AddComponent<CanvasGroup>();
        group->Alpha = 0;
        group->BlocksRaycasts = false;
        // Any channel but the one used by the first broadcast would do; that mismatch is what
        // shows the filter.
        object->AddComponent<ScreenFadeOverlay>()->Channel = 2;
    }
    static void Broadcast(FadeEvent::Kind kind, float seconds, int channel, bool ignoreTimeScale = true, Curve tween = {})
    {
        FadeEvent fade;
        fade.Type = kind;
        fade.Duration = seconds;
        fade.Channel = channel;
        fade.IgnoreTimeScale = ignoreTimeScale;
        fade.Tween = std::move(tween);
        FadeEvent::Broadcast().Raise(fade);
    }
    CanvasGroup* group = nullptr;
};
} // namespace

TEST_F(Overlays, AnswersItsChannelInRealTimeAlongTheCurveAndBlocksWhileCovering)
{
    Broadcast(FadeEvent::Kind::FadeIn, 0.5f, 1);
    Driver().StepSeconds(0.6);
    EXPECT_FLOAT_EQ(group->Alpha, 0); // another channel's fade

    Time::SetTimeScale(0);
    Broadcast(FadeEvent::Kind::FadeIn, 1.0f, 2, true, Curve::Linear(0, 0, 1, 0.5f)); // a curve short of 1
    EXPECT_TRUE(group->BlocksRaycasts);
    // Half of the 1 s fade: the curve gives 0.5 * 0.5 = 0.25, where a straight fade would give
    // 0.5. One frame moves alpha by 0.025, so the tolerance allows about one frame of slack.
    Driver().StepSeconds(0.5);
    EXPECT_NEAR(group->Alpha, 0.25f, 0.03f);
    Driver().StepSeconds(0.6);
    EXPECT_FLOAT_EQ(group->Alpha, 1); // still covers the screen at the end
    EXPECT_TRUE(group->BlocksRaycasts);

    Broadcast(FadeEvent::Kind::FadeOut, 0.5f, 2, false); // on game time, which stands still
    Driver().StepSeconds(1.0);
    EXPECT_FLOAT_EQ(group->Alpha, 1);
    Time::SetTimeScale(1);
    Driver().StepSeconds(0.6);
    EXPECT_FLOAT_EQ(group->Alpha, 0);
    EXPECT_FALSE(group->BlocksRaycasts); // uncovered: pointers pass again
}
