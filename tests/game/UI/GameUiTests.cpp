/*
 * Exercises small interface helpers: a canvas scaler that follows the screen's aspect, a view
 * animation that can play a tween sequence, and a button's press events. Each test builds its own
 * objects and checks the result in the same call or after a single step.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/AdaptiveCanvasScaler.h"
#include "game/UI/ButtonEvents.h"
#include "game/UI/FeedbackViewAnimation.h"
#include "tests/engine/ui/UiFixture.h"

using Korrin::Architecture::MVP::ShowState;

namespace {
class GameUi : public Testing::UiFixture {};
} // namespace

TEST_F(GameUi, CanvasMatchFollowsTheAspect)
{
    auto* object = Engine::GameObject::Create("Scaler");
    // Inactive while components are added, so that both scalers exist before either wakes.
    object->SetActive(false);
    auto* scaler = object->AddComponent<Engine::CanvasScaler>();
    auto* adaptive = object->AddComponent<DragRacing::AdaptiveCanvasScaler>();
    object->SetActive(true);
    // Aspects of 2.22, 1.78 and 1.6 give 1, about 0.44 and 0: the match rises as the screen gets
    // wider for its height.
    EXPECT_FLOAT_EQ(adaptive->MatchFor(2400, 1080), 1);
    EXPECT_NEAR(adaptive->MatchFor(1920, 1080), 0.44f, 0.01f);
    EXPECT_FLOAT_EQ(adaptive->MatchFor(1600, 1000), 0);
    EXPECT_EQ(scaler->UiScaleMode, Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    Engine::Screen::SetSize(2400, 1080);
    Step();
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight, 1);
}

TEST_F(GameUi, FeedbackAnimationWithoutSequenceEndsInTheCall)
{
    auto* object = Engine::GameObject::Create("View");
    auto* view = object->AddComponent<Korrin::Architecture::MVP::View>();
    view->_viewAnimation = object->AddComponent<DragRacing::FeedbackViewAnimation>();
    // No step follows: with no sequence assigned the view has to reach its shown state inside this
    // call.
    view->SetActive(true);
    EXPECT_EQ(view->State(), ShowState::Showed);
}

TEST_F(GameUi, FeedbackAnimationPlayedInTheFirstFrameStillEnds)
{
    auto* object = Engine::GameObject::Create("View");
    object->SetActive(false);
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    auto* player = object->AddComponent<Engine::TweenSequencePlayer>();
    Engine::TweenSequencePlayer::Step fade;
    fade.Duration = 0; // ends inside Play, before the component starts
    fade.Alpha = group;
    player->Steps = {fade};
    auto* animation = object->AddComponent<DragRacing::FeedbackViewAnimation>();
    animation->_show = player;
    auto* view = object->AddComponent<Korrin::Architecture::MVP::View>();
    view->_viewAnimation = animation;
    object->SetActive(true); // woken, not yet started
    int calls = 0;
    // The sequence ends while the view is still starting it; the callback has to arrive once,
    // neither lost nor repeated.
    view->SetActive(true, [&] { ++calls; });
    Step();
    EXPECT_EQ(view->State(), ShowState::Showed);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(group->Alpha, 1);
}

TEST_F(GameUi, ButtonEventsRaisePressReleaseAndClick)
{
    auto* image = Make<Engine::Image>("Pad", nullptr, 0, 0, 100, 100);
    auto* events = image->GetGameObject()->AddComponent<DragRacing::ButtonEvents>();
    std::string trace;
    events->OnPressed = [&] { trace += "down "; };
    events->OnReleased = [&] { trace += "up "; };
    events->OnClicked = [&] { trace += "click"; };
    // One click raises the three events in this order; press and release come before the click.
    Click(50, 50);
    EXPECT_EQ(trace, "down up click");
}
