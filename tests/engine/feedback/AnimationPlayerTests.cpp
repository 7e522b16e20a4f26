/*
 * Checks that a player wraps the time of looping clips, passes events to subscribers and records
 * its calls in order.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/feedback/AnimationPlayer.h"
#include "tests/support/EngineFixture.h"

namespace {

class AnimationPlayerTest : public Testing::EngineFixture {};

TEST_F(AnimationPlayerTest, LoopingClipTimeIsWrappedAndEventsAreRecorded)
{
    auto* player = Engine::GameObject::Create("Hero")->AddComponent<Engine::AnimationPlayer>();
    std::string received;
    player->OnAnimationEvent.Subscribe([&](std::string name) { received = name; });
    auto& state = player->Play({"Run", 2.0f, true});
    state.SetTime(100001.5f);
    // 100001.5 is 50000 loops of 2 seconds plus 1.5. Floats of that size lie about 0.008 apart,
    // hence the wide tolerance.
    EXPECT_NEAR(state.Time(), 1.5f, 0.01f);
    auto& once = player->Play({"Die", 2.0f, false});
    once.SetTime(7.0f);
    EXPECT_FLOAT_EQ(once.Time(), 7.0f); // a clip that doesn't loop keeps its time
    player->FireEvent("ANIMATION_DONE");
    EXPECT_EQ(received, "ANIMATION_DONE");
    // Setting the time on a state leaves no entry; playing and firing do.
    EXPECT_EQ(player->Calls, (std::vector<std::string>{"Play Run", "Play Die", "Event ANIMATION_DONE"}));
}

} // namespace
