/*
 * Checks the easing functions by value and the sequence player by stepping simulated frames. The
 * fixture puts a canvas group and a player on one object and counts completions. Each player test
 * fills the step list, calls Play, advances the driver and reads the targets in between. Expected
 * values follow from elapsed time, so changing a duration or a step length means working out the
 * numbers after it again.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/feedback/Ease.h"
#include "engine/feedback/TweenSequencePlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

class Tweens : public Testing::EngineFixture {
protected:
    Tweens()
    {
        Driver().SetFrameLength(0.05);
        object = GameObject::Create("Panel");
        group = object->AddComponent<CanvasGroup>();
        player = object->AddComponent<TweenSequencePlayer>();
        // Subscribed before any test calls Play, so a completion raised inside Play itself is
        // counted too.
        player->OnCompleted.Subscribe([this] { ++completions; });
    }
    // Sets only the alpha target and leaves easing, delay and joining at their defaults. Alpha
    // then follows time in a straight line: 0.25 s into a 1 s fade from 0 to 1 reads 0.25.
    TweenSequencePlayer::Step Fade(float from, float to, float seconds)
    {
        TweenSequencePlayer::Step step;
        step.Duration = seconds;
        step.Alpha = group;
        step.AlphaFrom = from;
        step.AlphaTo = to;
        return step;
    }
    GameObject* object = nullptr;
    CanvasGroup* group = nullptr;
    TweenSequencePlayer* player = nullptr;
    int completions = 0;
};

} // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne)
{
    // Walks the enum by number, so it covers the curves from Linear to OutElastic as long as the
    // values stay contiguous. A curve declared after OutElastic would need a new upper bound here.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::OutElastic); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0), 0, 1e-5);
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1), 1, 1e-5);
    }
    // Hand-worked points: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and OutCubic at 0.5 is 1 -
    // 0.5^3 = 0.875. The last case passes a time of 2 and expects 1, so time past the end is
    // clamped.
    struct Case { Ease ease; float t, expected; };
    for (const Case& c : {Case{Ease::Linear, 0.25f, 0.25f}, Case{Ease::InQuad, 0.5f, 0.25f}, Case{Ease::OutQuad, 0.5f, 0.75f},
                          Case{Ease::InOutQuad, 0.25f, 0.125f}, Case{Ease::InCubic, 0.5f, 0.125f}, Case{Ease::OutCubic, 0.5f, 0.875f},
                          Case{Ease::InOutSine, 0.5f, 0.5f}, Case{Ease::Linear, 2.0f, 1.0f}}) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease) << " at " << c.t;
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f); // overshoots before settling
}

TEST_F(Tweens, StepsPlayInTurnAndJoinedStepsTogetherThenCompleteOnce)
{
    auto* child = GameObject::Create("Icon", object);
    TweenSequencePlayer::Step grow;
    grow.Duration = 0.5f;
    grow.Join = true;
    grow.Scale = child;
    grow.ScaleFrom = {0, 0, 0};
    grow.ScaleTo = {2, 2, 2};
    TweenSequencePlayer::Step fadeOut = Fade(1, 0, 0.5f);
    fadeOut.Delay = 0.25f;
    player->Steps = {Fade(0, 1, 1.0f), grow, fadeOut};
    // The joined step lies inside the first second and adds nothing; the delay counts: 1.0 + 0.25
    // + 0.5 = 1.75.
    EXPECT_FLOAT_EQ(player->Duration(), 1.75f);

    player->Play();
    EXPECT_FLOAT_EQ(group->Alpha, 0); // the first frame is applied at once
    EXPECT_FLOAT_EQ(child->Transform().LocalScale().x, 0);
    // A quarter of the 1 s fade but half of the 0.5 s growth, hence alpha 0.25 and scale 2 * 0.5 =
    // 1.
    Driver().StepSeconds(0.25);
    EXPECT_NEAR(group->Alpha, 0.25f, 1e-4);
    EXPECT_NEAR(child->Transform().LocalScale().x, 1.0f, 1e-4); // joined: runs beside the fade-in
    Driver().StepSeconds(0.75);
    EXPECT_FLOAT_EQ(group->Alpha, 1);
    EXPECT_FLOAT_EQ(child->Transform().LocalScale().x, 2);
    // 3 is a value no step writes. If the growth step still applied its end value, the scale would
    // be back at 2 after the next frames.
    child->Transform().SetLocalScale({3, 3, 3}); // a finished step lets go of its target
    Driver().StepSeconds(0.25); // the delay before the fade-out
    EXPECT_FLOAT_EQ(group->Alpha, 1);
    EXPECT_FLOAT_EQ(child->Transform().LocalScale().x, 3);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(completions, 0);
    // Reaches 0.25 + 0.75 + 0.25 + 0.5 = 1.75 s, the full length of the sequence.
    Driver().StepSeconds(0.5);
    EXPECT_FLOAT_EQ(group->Alpha, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(player->IsPlaying());
    // Running on after the end must not raise the completion again.
    Step(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, EveryTargetKindFollowsItsEasing)
{
    // This object has a RectTransform and the one called World has none, so the two position
    // tweens take different routes: one ends in the anchored position, the other in the local
    // position.
    auto* panel = GameObject::Create("Rect", object);
    auto* rect = panel->AddComponent<RectTransform>();
    auto* image = panel->AddComponent<Image>();
    auto* world = GameObject::Create("World");
    auto* sprite = world->AddComponent<SpriteRenderer>();
    TweenSequencePlayer::Step step;
    step.Duration = 1;
    step.Ease = Ease::InQuad; // 0.25 at half time
    step.Position = panel;
    step.PositionFrom = {0, 0, 0};
    step.PositionTo = {100, 40, 0};
    step.Rotation = world;
    step.RotationTo = 90;
    step.Tint = image;
    step.SpriteTint = sprite;
    step.ColorFrom = Color(0, 0, 0, 0);
    step.ColorTo = Color(1, 1, 1, 1);
    // The same image takes both colour and fill, so one step has to drive several targets side by
    // side.
    step.Fill = image;
    step.FillFrom = 0;
    step.FillTo = 1;
    TweenSequencePlayer::Step move;
    // Joined so that both steps are at half time when the values are read.
    move.Join = true;
    move.Duration = 1;
    move.Curve = Curve::Linear(0, 1, 1, 0); // a curve replaces the easing: here it runs backwards
    move.Position = world;
    move.PositionFrom = {0, 0, 0};
    move.PositionTo = {8, 0, 0};
    player->Steps = {step, move};
    player->Play();
    Driver().StepSeconds(0.5);

    // All values of the first step are a quarter of the way: 100 * 0.25 = 25, 40 * 0.25 = 10, and
    // 90 * 0.25 = 22.5 degrees about z.
    EXPECT_NEAR(rect->AnchoredPosition.x, 25, 1e-3);
    EXPECT_NEAR(rect->AnchoredPosition.y, 10, 1e-3);
    EXPECT_FLOAT_EQ(panel->Transform().LocalPosition().x, 0); // a UI object moves by its anchored position
    EXPECT_NEAR(Quaternion::Angle(world->Transform().LocalRotation(), Quaternion::Euler(0, 0, 22.5f)), 0, 0.01f);
    EXPECT_NEAR(image->Color.r, 0.25f, 1e-4);
    EXPECT_NEAR(sprite->Color.a, 0.25f, 1e-4);
    EXPECT_NEAR(image->FillAmount(), 0.25f, 1e-4);
    // The curve gives 0.5 at half time, so x is 8 * 0.5 = 4.
    EXPECT_NEAR(world->Transform().LocalPosition().x, 4, 1e-3);
}

TEST_F(Tweens, UnscaledSequencesRunWhileTheGameIsPausedScaledOnesWait)
{
    player->Steps = {Fade(0, 1, 0.5f)};
    // The first run leaves IgnoreTimeScale at its default, which lets it finish with game time
    // stopped.
    Time::SetTimeScale(0);
    player->Play();
    Driver().StepSeconds(0.6);
    EXPECT_EQ(completions, 1);

    player->IgnoreTimeScale = false;
    // Play puts alpha back to the first frame's 0; with game time frozen it then stays there for
    // the whole second.
    player->Play();
    Driver().StepSeconds(1.0);
    EXPECT_FLOAT_EQ(group->Alpha, 0);
    EXPECT_EQ(completions, 1);
    Time::SetTimeScale(2);
    Driver().StepSeconds(0.3); // 0.6 s of game time
    EXPECT_EQ(completions, 2);
}

TEST_F(Tweens, StopEndsWithoutCompletionAndPlayStartsOver)
{
    player->Steps = {Fade(0, 1, 1.0f)};
    player->Play();
    Driver().StepSeconds(0.5);
    player->Stop();
    // Kept as read, not as a literal: what counts is that later frames leave it alone.
    const float stopped = group->Alpha;
    Driver().StepSeconds(1.0);
    EXPECT_FLOAT_EQ(group->Alpha, stopped);
    EXPECT_EQ(completions, 0);

    player->Play();
    EXPECT_FLOAT_EQ(group->Alpha, 0);
    Driver().StepSeconds(0.5);
    player->Play(); // a restart while playing completes once, at the end of the new run
    // Counted from the restart, 1.1 s covers the whole 1 s run. The total of 1 also shows that
    // neither the stopped run nor the interrupted one completed.
    Driver().StepSeconds(1.1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, OnAnInactiveObjectTheSequenceEndsAtOnce)
{
    // The second fade ends at 0.5, a value the first one does not end on, so reading 0.5 shows
    // that the end of the last step was applied. No frame is stepped: it all happens inside Play.
    player->Steps = {Fade(0, 1, 1.0f), Fade(1, 0.5f, 1.0f)};
    object->SetActive(false);
    player->Play();
    EXPECT_FLOAT_EQ(group->Alpha, 0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ClonesTweenTheirOwnParts)
{
    player->Steps = {Fade(0, 1, 0.5f)};
    // Differs from both ends of the fade, so a copied step that still pointed at the original
    // group would change it visibly. The step's target has to be redirected to the copy's own
    // group.
    group->Alpha = 0.3f;
    GameObject* copy = GameObject::Instantiate(object);
    auto* copiedPlayer = copy->GetComponent<TweenSequencePlayer>();
    ASSERT_NE(copiedPlayer, nullptr);
    copiedPlayer->Play();
    Driver().StepSeconds(0.6);
    EXPECT_FLOAT_EQ(copy->GetComponent<CanvasGroup>()->Alpha, 1);
    EXPECT_FLOAT_EQ(group->Alpha, 0.3f);
}
