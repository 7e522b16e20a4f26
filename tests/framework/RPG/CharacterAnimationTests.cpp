/*
 * Checks how a character's animation state is chosen from a custom action, death and movement, and
 * how the clip's time is worked out from the moment the state began. The fixture builds one actor
 * with its components, connects them by hand and gives the animation component a clock that the
 * tests set. Tests change the inputs, then run a frame at a given time and read what the player
 * shows. Where the actor lacks state authority, the stored state and start time are played and
 * nothing is derived from the inputs.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/feedback/AnimationPlayer.h"
#include "framework/RPG/Animations/AnimationConstats.h"
#include "framework/RPG/Animations/CharacterAnimationPlayerComponent.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/Deaths/DeathComponent.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "framework/RPG/Movements/MovementComponent.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Korrin::RPG;
using namespace Korrin::RPG::Animations;

// A fixed clock the test moves by hand.
struct Clock final : Korrin::Core::IGameTimeProvider {
    double now = 0;
    double Time() const override { return now; }
};

class CharacterAnimationTest : public Testing::EngineFixture {
protected:
    CharacterAnimationTest()
    {
        auto* object = Engine::GameObject::Create("Hero");
        _actor = object->AddComponent<Korrin::Core::Actor>();
        _player = object->AddComponent<Engine::AnimationPlayer>();
        _movement = object->AddComponent<Movements::MovementComponent>();
        _death = object->AddComponent<Deaths::DeathComponent>();
        _death->_tags = object->AddComponent<RPGTagsComponent>();
        _death->_isAliveTag = std::make_shared<RPGTagEntity>();
        _death->_isAliveTag->_id = 1;
        // The path is computed from the tag's own fields, so the id is set before this line.
        _death->_isAliveTag->TagPath = _death->_isAliveTag->ComputePath();
        _database->Tags = {_death->_isAliveTag};
        // The database cache is built from the tag list, so the list is filled first.
        _database->InitializeCache();
        Korrin::Architecture::AppServiceLocator::Instance().Register<RPGGameDatabase>(_database, Korrin::Architecture::ServiceLocatorScope::Application);
        _animation = object->AddComponent<CharacterAnimationPlayerComponent>();
        _animation->_player = _player;
        _animation->_movementModule = _movement;
        _animation->_deathComponent = _death;
        _animation->_idle = Engine::ClipTransition{"Idle", 2};
        _animation->_movement = Engine::ClipTransition{"Run", 1};
        _animation->_death = Engine::ClipTransition{"Die", 3, false};
        // The clock replaces real game time, so clip times in the tests follow exactly from the
        // values passed to At.
        _animation->SetGameTimeProvider(_clock);
        _animation->_actor = _actor;
        _movement->_actor = _actor;
        _movement->SetEnabled(false); // InMovement is scripted here
        _death->_tags->_actor = _actor;
        _actor->_actorComponents = {_death->_tags, _movement, _animation};
        // All references between the components are set by now, so initialization finds them
        // complete.
        _actor->Initialize();
        // Being alive is a tag on the actor. Without it the character would count as dead and the
        // idle tests would show the death state.
        _death->_tags->AddTag(_death->_isAliveTag);
        _action->Name = "Cast";
        _action->Clip = {"Cast", 4, false};
        _action->ApplyRootMotion = true;
        _action->Layer = 2;
    }

    // One frame at the given game time.
    void At(float time)
    {
        // The time is set before the step, so the frame that follows works with it.
        _clock->now = time;
        Step();
    }
    std::string Playing() const { return _player->Playing() ? _player->Playing()->Clip().Name : ""; }
    // Needs a clip that is playing, so a frame must have run before this is called.
    float ClipTime() const { return _player->Playing()->Time(); }

    // The locator is shared between tests, so it is emptied here; otherwise the next test would
    // still find this one's database.
    ~CharacterAnimationTest() override { Korrin::Architecture::AppServiceLocator::Instance().Clear(); }

    // These three are created by their initializers before the constructor's body runs, which
    // already uses them.
    std::shared_ptr<RPGGameDatabase> _database = std::make_shared<RPGGameDatabase>();
    std::shared_ptr<Clock> _clock = std::make_shared<Clock>();
    std::shared_ptr<RPGAnimationEntity> _action = std::make_shared<RPGAnimationEntity>();
    Korrin::Core::Actor* _actor = nullptr;
    Engine::AnimationPlayer* _player = nullptr;
    Movements::MovementComponent* _movement = nullptr;
    Deaths::DeathComponent* _death = nullptr;
    CharacterAnimationPlayerComponent* _animation = nullptr;
};

TEST_F(CharacterAnimationTest, StatePriorityCustomActionOverDeathOverMovementOverIdle)
{
    struct Case {
        bool custom, dead, moving;
        CharacterAnimationState expected;
    };
    const Case cases[] = {
        {false, false, false, CharacterAnimationState::Idle},     {false, false, true, CharacterAnimationState::Movement},
        {false, true, true, CharacterAnimationState::Death},      {true, true, true, CharacterAnimationState::CustomAction},
        {true, false, false, CharacterAnimationState::CustomAction},
    };
    for (const auto& c : cases) {
        // Passing null takes the custom action away, so each case starts without the one before
        // it.
        _animation->SetCustomAction(c.custom ? _action : nullptr);
        // A count of 0 for the alive tag is what makes the character dead; 1 brings it back.
        _death->_tags->SetTag(_death->_isAliveTag, c.dead ? 0 : 1);
        _movement->SetInMovement(c.moving);
        // The state is worked out from the inputs on request, so no frame is needed between
        // setting and reading.
        EXPECT_EQ(_animation->GetCurrentState(), c.expected) << c.custom << c.dead << c.moving;
    }
}

TEST_F(CharacterAnimationTest, ClipTimeRunsFromTheStateStartAndACustomActionEndsOnItsEvent)
{
    std::vector<CharacterAnimationState> states;
    _animation->OnStateChanged.Subscribe([&](CharacterAnimationState s) { states.push_back(s); });
    At(1.0f);
    EXPECT_EQ(Playing(), "Idle");
    EXPECT_FLOAT_EQ(ClipTime(), 1.0f); // idle since time 0
    _movement->SetInMovement(true);
    At(1.5f);
    EXPECT_EQ(Playing(), "Run");
    EXPECT_FLOAT_EQ(_animation->AnimationStarted(), 1.5f);
    EXPECT_FLOAT_EQ(ClipTime(), 0.0f); // a new state starts at its beginning
    At(1.75f);
    // Started at 1.5 and read at 1.75, so 0.25 into the clip.
    EXPECT_FLOAT_EQ(ClipTime(), 0.25f);
    EXPECT_FALSE(_player->ApplyRootMotion());

    _animation->PlayCustomAction(_action, 2);
    At(2.0f);
    EXPECT_EQ(Playing(), "Cast");
    EXPECT_TRUE(_player->ApplyRootMotion());
    At(2.5f);
    // The start time is read from the component because the action was requested while the clock
    // still showed 1.75 and first played at 2.0; the check holds for either stamp.
    EXPECT_FLOAT_EQ(ClipTime(), (2.5f - _animation->AnimationStarted()) * 2); // double rate
    // An event with another name must not end the action.
    _player->FireEvent("Footstep");
    At(2.6f);
    EXPECT_EQ(Playing(), "Cast");
    std::vector<std::string> relayed;
    _animation->OnAnimationEventInvoked().Subscribe([&](std::string name) { relayed.push_back(name); });
    // The done event ends the custom action. Movement is still switched on, so the next frame goes
    // back to Run and not to Idle.
    _player->FireEvent(AnimationConstats::ANIMATION_DONE);
    EXPECT_EQ(relayed, std::vector<std::string>{"ANIMATION_DONE"}); // still forwarded
    At(2.7f);
    EXPECT_EQ(Playing(), "Run");
    EXPECT_FALSE(_player->ApplyRootMotion());
    // Idle is missing because it was the state at the start and so was never changed to.
    EXPECT_EQ(states, (std::vector<CharacterAnimationState>{CharacterAnimationState::Movement, CharacterAnimationState::CustomAction,
                                                             CharacterAnimationState::Movement}));
    // Other code can reach the animation events through the actor by asking for the interface.
    EXPECT_EQ(_actor->GetComponentFromLocator<Korrin::Animations::IAnimationEventsHandler>(),
              static_cast<Korrin::Animations::IAnimationEventsHandler*>(_animation));
}

TEST_F(CharacterAnimationTest, WithoutAuthorityTheStoredStateAndStartTimeArePlayed)
{
    _actor->HasNetworkingStateAuthority = false;
    // Movement is switched on to show that it has no effect here: the clip stays Idle.
    _movement->SetInMovement(true);
    _animation->SetAnimationStarted(0.5f);
    At(3.0f);
    EXPECT_EQ(Playing(), "Idle"); // the state isn't derived here
    // The elapsed time is 3.0 - 0.5 = 2.5, and 2.5 - 2 = 0.5 into the second round.
    EXPECT_FLOAT_EQ(ClipTime(), 0.5f); // 2.5 s into a 2 s loop
    _animation->SetState(CharacterAnimationState::Death);
    // The clock reads 3.0 here, so a stamp would have changed the start time from 0.5.
    EXPECT_FLOAT_EQ(_animation->AnimationStarted(), 0.5f); // no stamp without authority
}

} // namespace
