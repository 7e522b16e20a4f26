/*
 * An animation event name travels from AnimationEventsHandler through the components of an Actor
 * to the subscribers of those components. The first test raises the event on the handler directly,
 * the second lets a clip in the engine's Animator raise it. Components pass events on between the
 * actor's Initialize and Deinitialize, so the handler fields and _actorComponents are filled in
 * before Initialize is called.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/feedback/Animator.h"
#include "framework/Animations/AnimationEventsHandler.h"
#include "framework/Animations/AnimatorComponent.h"
#include "framework/Animations/Playback/AnimationPlayerActorComponent.h"
#include "framework/Core/Actor.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::GameObject;
using Korrin::Animations::AnimationEventsHandler;

class AnimationEventTest : public Testing::EngineFixture {};

TEST_F(AnimationEventTest, ClipEventsReachTheActorsListenersWhileItIsInitialised)
{
    auto* object = GameObject::Create("Hero");
    auto* actor = object->AddComponent<Korrin::Core::Actor>();
    auto* handler = GameObject::Create("Model", object)->AddComponent<AnimationEventsHandler>();
    // With this flag on, the handler also writes the event name to the Info log, which is checked
    // after "Hit" is raised.
    handler->DebugLog = true;
    auto* animator = object->AddComponent<Korrin::Animations::AnimatorComponent>();
    animator->_animationEventsHandler = handler;
    auto* player = object->AddComponent<Korrin::Animations::Playback::AnimationPlayerActorComponent>();
    player->_animationEventsHandler = handler;
    // The animator stands before the player, which is also the order in which the assertion below
    // expects "Hit" to be heard.
    actor->_actorComponents = {animator, player};
    std::vector<std::string> heard;
    // The scoped subscriptions end with the locals a and b. Both are declared after heard and so
    // are destroyed before it, which keeps the captured reference valid for as long as they can
    // fire.
    auto a = animator->OnAnimationEventInvoked().SubscribeScoped([&](std::string name) { heard.push_back("animator:" + name); });
    auto b = player->OnAnimationEventInvoked().SubscribeScoped([&](std::string name) { heard.push_back("player:" + name); });

    actor->Initialize();
    // The locator hands out the interface. The cast brings the concrete component to the same
    // pointer type, so that the comparison is about the same object.
    EXPECT_EQ(actor->GetComponentFromLocator<Korrin::Animations::IAnimationEventsHandler>(),
              static_cast<Korrin::Animations::IAnimationEventsHandler*>(animator));
    handler->InvokeAnimationEvent("Hit");
    EXPECT_EQ(heard, (std::vector<std::string>{"animator:Hit", "player:Hit"}));
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Info, "Hit"));

    actor->Deinitialize();
    // After Deinitialize the handler is still alive and still invoked, but nothing is passed on:
    // the count stays at the two entries from "Hit".
    handler->InvokeAnimationEvent("Step");
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(AnimationEventTest, TheEngineAnimatorsClipEventsReachTheActorThroughTheHandler)
{
    auto* object = GameObject::Create("Hero");
    auto* actor = object->AddComponent<Korrin::Core::Actor>();
    auto* model = GameObject::Create("Model", object);
    auto* handler = model->AddComponent<AnimationEventsHandler>();
    auto* engineAnimator = model->AddComponent<Engine::Animator>();
    // The engine animator knows nothing of the handler, so its clip event is bound to it by hand.
    // Without this link the clip would play and the actor would hear nothing.
    engineAnimator->OnClipEvent.Subscribe(Engine::Bind<&AnimationEventsHandler::InvokeAnimationEvent>(handler));
    auto* animator = object->AddComponent<Korrin::Animations::AnimatorComponent>();
    animator->_animationEventsHandler = handler;
    animator->_animator = engineAnimator;
    actor->_actorComponents = {animator};
    std::vector<std::string> heard;
    auto subscription = animator->OnAnimationEventInvoked().SubscribeScoped([&](std::string name) { heard.push_back(name); });
    actor->Initialize();

    auto set = std::make_shared<Engine::AnimationSet>();
    Engine::AnimationClip swing;
    swing.Name = "Swing";
    // Three frames share one blank sprite, since this test looks at the events and not at the
    // picture.
    swing.Frames.assign(3, std::make_shared<Engine::Sprite>());
    swing.Events = {{2, "Hit"}};
    set->Clips = {swing};
    set->Layers = {{"Base", 1, "", {{"Swing", "Swing", 1}}, {}}};
    // The set is complete before it is handed over, and the actor is already initialised, so the
    // forwarding is in place when the clip first advances.
    animator->Animator()->SetAnimationSet(set);
    // Time is advanced by a direct call, not by stepping the runtime. This one call must raise
    // "Hit" exactly once.
    animator->Animator()->Evaluate(0.25f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Hit"}));
}

} // namespace
