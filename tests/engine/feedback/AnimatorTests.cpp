/*
 * Checks an animator that moves through the states of an animation set and puts the current
 * frame's sprite on a renderer or an image. A small face set is built in code with sprites named
 * after clip and frame, so tests can read the shown frame from the name. Time comes either from
 * stepped frames of 0.05 s or from direct calls to Evaluate, where 0 applies transitions and the
 * sprite without advancing. Later tests cover layers, override sets, recorded calls and clip
 * events.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/feedback/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

AnimationClip Clip(const std::string& name, int frames, float fps, bool loop = true)
{
    AnimationClip clip;
    clip.Name = name;
    clip.FramesPerSecond = fps;
    clip.Loop = loop;
    for (int i = 0; i < frames; ++i) {
        // Every frame gets its own sprite, so renaming one in a test does not touch another clip.
        auto sprite = std::make_shared<Sprite>();
        sprite->Name = name + std::to_string(i);
        clip.Frames.push_back(sprite);
    }
    return clip;
}

AnimationSet::Condition Trigger(const std::string& name) { return {AnimationSet::Condition::Kind::Trigger, name, 0}; }

// A face: Idle loops; "Smile" plays Smile once and returns to Idle; "State" 2 holds Sad.
std::shared_ptr<AnimationSet> Face()
{
    auto set = std::make_shared<AnimationSet>();
    set->Name = "Face";
    set->Integers = {{"State", 0}};
    set->Clips = {Clip("Idle", 4, 10), Clip("Smile", 2, 10, false), Clip("Sad", 1, 10)};
    AnimationSet::Layer base;
    base.Name = "Base";
    base.States = {{"Idle", "Idle", 1}, {"Smile", "Smile", 1}, {"Sad", "Sad", 1}};
    // An empty source name matches from any state, as the way into Sad shows. The last flag makes
    // a transition wait for the clip to end, so Smile returns to Idle with no condition at all.
    base.Transitions = {
        {"Idle", "Smile", {Trigger("Smile")}, false},
        {"Smile", "Idle", {}, true},
        {"", "Sad", {{AnimationSet::Condition::Kind::Equals, "State", 2}}, false},
        {"Sad", "Idle", {{AnimationSet::Condition::Kind::NotEquals, "State", 2}}, false},
    };
    set->Layers = {base};
    return set;
}

class Animators : public Testing::EngineFixture {
protected:
    Animators()
    {
        // Half a frame of a 10 fps clip, so two steps move such a clip on by one frame at normal
        // speed.
        Driver().SetFrameLength(0.05);
        auto* object = GameObject::Create("Face");
        renderer = object->AddComponent<SpriteRenderer>();
        animator = object->AddComponent<Animator>();
    }
    std::string Shown() const { return renderer->Sprite ? renderer->Sprite->Name : "none"; }

    SpriteRenderer* renderer = nullptr;
    Animator* animator = nullptr;
};

} // namespace

TEST_F(Animators, FramesFollowTheClipRateTheSpeedAndTheChosenClock)
{
    animator->SetAnimationSet(Face());
    animator->Evaluate(0);
    EXPECT_EQ(Shown(), "Idle0");
    Step(3); // 0.15 s at 10 frames a second
    EXPECT_EQ(Shown(), "Idle1");
    // 0.45 s is frame 4 of a four-frame clip, which wraps to frame 0.
    Step(6); // 0.45 s: looped past the fourth frame
    EXPECT_EQ(Shown(), "Idle0");

    animator->Speed = 2;
    Step(2); // 0.1 s twice as fast
    // 0.45 s plus 0.1 s at double speed makes 0.65 s: frame 6, which wraps to 2.
    EXPECT_EQ(animator->CurrentFrame(), 2);

    Time::SetTimeScale(0);
    Step(4);
    EXPECT_EQ(animator->CurrentFrame(), 2); // game time stands still
    animator->Mode = Animator::UpdateMode::UnscaledTime;
    Step(1);
    // One unscaled step at double speed adds 0.1 s, giving 0.75 s: frame 7, which wraps to 3.
    EXPECT_EQ(animator->CurrentFrame(), 3);
}

TEST_F(Animators, TriggersIntegersAndClipEndsMoveBetweenStates)
{
    animator->SetAnimationSet(Face());
    animator->SetTrigger("Smile");
    animator->Evaluate(0);
    EXPECT_EQ(animator->CurrentState(), "Smile");
    EXPECT_FALSE(animator->IsTriggerSet("Smile")); // taken by the transition
    EXPECT_EQ(Shown(), "Smile0");
    Step(3);
    EXPECT_EQ(Shown(), "Smile1"); // not looping: holds its last frame until the clip has played
    // This brings the state to 0.25 s, past the 0.2 s that two frames at 10 fps last.
    Step(2);
    EXPECT_EQ(animator->CurrentState(), "Idle");

    // A trigger set where no transition takes it waits; a reset drops it.
    animator->SetInteger("State", 2);
    Step();
    EXPECT_EQ(animator->CurrentState(), "Sad");
    animator->SetTrigger("Smile");
    // The Smile transition leaves from Idle alone, so in Sad the trigger stays set.
    Step(2);
    EXPECT_EQ(animator->CurrentState(), "Sad");
    EXPECT_TRUE(animator->IsTriggerSet("Smile"));
    // Without the reset, the pending trigger would carry the animator on into Smile after its
    // return to Idle.
    animator->ResetTrigger("Smile");
    animator->SetInteger("State", 0);
    Step(2);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(Animators, TheTopWeightedLayerGivesTheSpriteAndOverrideSetsSwapClips)
{
    auto face = Face();
    AnimationSet::Layer eyes;
    eyes.Name = "Eyes";
    // At zero weight the upper layer is present but gives no sprite, so Base shows until the
    // weight is raised.
    eyes.DefaultWeight = 0;
    eyes.States = {{"Blink", "Blink", 1}};
    face->Layers.push_back(eyes);
    face->Clips.push_back(Clip("Blink", 2, 10));

    auto* imageObject = GameObject::Create("Avatar");
    auto* image = imageObject->AddComponent<Image>();
    animator->TargetImage = image; // another object's image: the renderer here is left alone
    animator->SetAnimationSet(face);
    EXPECT_EQ(animator->LayerCount(), 2);
    animator->Evaluate(0);
    ASSERT_NE(image->Sprite, nullptr);
    EXPECT_EQ(image->Sprite->Name, "Idle0");
    EXPECT_EQ(renderer->Sprite, nullptr);
    animator->SetLayerWeight(1, 1);
    animator->Evaluate(0);
    EXPECT_EQ(image->Sprite->Name, "Blink0");
    animator->SetLayerWeight(1, 0);

    auto grumpy = std::make_shared<AnimationSet>();
    grumpy->Name = "Grumpy";
    // The override set brings no states or layers of its own; it takes them from the base and
    // replaces clips by name.
    grumpy->Base = face;
    grumpy->Clips = {Clip("Idle", 1, 10)};
    // The clip helper would name this sprite Idle0, just like the base's, so it is renamed to tell
    // the two apart.
    grumpy->Clips[0].Frames[0]->Name = "GrumpyIdle";
    animator->SetAnimationSet(grumpy);
    animator->SetTrigger("Smile");
    animator->Evaluate(0);
    EXPECT_EQ(image->Sprite->Name, "Smile0"); // the base's states and its clips that are not replaced
    // 0.25 s outlasts the Smile clip, so the animator returns to Idle and shows the replaced clip.
    animator->Evaluate(0.25f);
    EXPECT_EQ(image->Sprite->Name, "GrumpyIdle");
}

TEST_F(Animators, CallsAreRecordedAndOnlyAnActiveAnimatorEvaluates)
{
    animator->SetAnimationSet(Face());
    animator->SetTrigger("Smile");
    animator->SetEnabled(false);
    animator->Evaluate(1.0f / 60);
    // The call is recorded even while disabled, but the trigger is not acted on and the state
    // stays as it was.
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetEnabled(true); // switched off and on: the set starts over
    EXPECT_FALSE(animator->IsTriggerSet("Smile"));
    animator->SetAnimationSet(nullptr);
    EXPECT_FALSE(animator->HasAnimationSet());
    EXPECT_EQ(animator->LayerCount(), 0);
    animator->Rebind();
    EXPECT_EQ(animator->Calls, (std::vector<std::string>{"SetAnimationSet Face", "SetTrigger Smile", "Evaluate 0.01666667",
                                                         "SetAnimationSet none", "Rebind"}));
}

TEST_F(Animators, ClipEventsFireOncePerFrameReachedAcrossLoops)
{
    auto set = Face();
    // The first clip is Idle; its events are tied to frame indices 0 and 2.
    set->Clips[0].Events = {{0, "Start"}, {2, "Blink"}};
    std::vector<std::string> heard;
    animator->OnClipEvent.Subscribe([&](std::string name) { heard.push_back(std::move(name)); });
    animator->SetAnimationSet(set);
    animator->Evaluate(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"Start"}));
    // One call may pass several frames: 0.25 s ends on frame 2 and fires its event.
    animator->Evaluate(0.25f); // frames 1 and 2
    animator->Evaluate(0.2f);  // frames 3 and 4, which is frame 0 again
    // No new frame is reached, so Start must not fire a second time for the same one.
    animator->Evaluate(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"Start", "Blink", "Start"}));
}
