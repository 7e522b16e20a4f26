/*
 * Checks how pointers, wheel and keys reach buttons and scroll views. A Frame call runs one frame
 * with the given events, so press, move and release can be separate steps with checks in between.
 * MakeButton puts a button on an image that can be hit and counts its clicks, which tells a real
 * click from a press that was cancelled or turned into a drag. Positions are in pixels with y
 * upwards.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;

namespace {
class UiEvents : public Testing::UiFixture {
protected:
    // A button with an image to hit, counting its clicks.
    Button* MakeButton(const std::string& name, GameObject* parent, float x, float y, float w = 100, float h = 40)
    {
        auto* image = Make<Image>(name, parent, x, y, w, h);
        auto* button = image->GetGameObject()->AddComponent<Button>();
        button->TargetGraphic = image;
        button->OnClick.Subscribe([this, button] { ++clicks[button]; });
        return button;
    }
    // Reading a button that was never clicked adds it with 0, so tests can compare without setting
    // it up.
    std::map<Button*, int> clicks;
};
} // namespace

TEST_F(UiEvents, ClickLandsOnTheTopmostRaycastTarget)
{
    auto* below = MakeButton("Below", nullptr, 0, 0);
    auto* above = MakeButton("Above", nullptr, 50, 0);
    auto* decoration = Make<Image>("Glow", nullptr, 0, 0, 200, 40);  // on top, but lets pointers through
    decoration->RaycastTarget = false;

    // x 60 lies in both buttons, and the later sibling wins; x 20 lies only in the lower one.
    Click(60, 20);
    EXPECT_EQ(clicks[above], 1);
    EXPECT_EQ(clicks[below], 0);
    Click(20, 20);
    EXPECT_EQ(clicks[below], 1);

    // A panel whose group does not block raycasts is passed through; one that blocks is hit.
    auto* cover = Make<Image>("Cover", nullptr, 0, 0, 200, 40);
    auto* group = cover->GetGameObject()->AddComponent<CanvasGroup>();
    group->BlocksRaycasts = false;
    Click(60, 20);
    EXPECT_EQ(clicks[above], 2);
    group->BlocksRaycasts = true;
    Click(60, 20);
    EXPECT_EQ(clicks[above], 2);
}

TEST_F(UiEvents, ReleaseOutsideThePressedButtonDoesNotClick)
{
    auto* button = MakeButton("Ok", nullptr, 0, 0);
    Frame({Down(10, 10)});
    EXPECT_TRUE(button->IsPressed());
    // A click needs press and release on the same button, so sliding off before letting go cancels
    // it.
    Frame({Up(500, 500)});
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(clicks[button], 0);
}

TEST_F(UiEvents, DragPastTheThresholdScrollsInsteadOfClicking)
{
    auto* view = Make<Image>("List", nullptr, 0, 0, 200, 200);
    auto* scroll = view->GetGameObject()->AddComponent<ScrollView>();
    auto* content = Engine::GameObject::Create("Content", view->GetGameObject())->AddComponent<RectTransform>();
    content->AnchorMin = {0, 1};
    content->AnchorMax = {1, 1};
    // With anchors and pivot at the top, y 0 shows the start of the list and a positive y moves
    // the content up.
    content->Pivot = {0.5f, 1};
    content->SizeDelta = {0, 1000};
    scroll->Content = content;
    scroll->Horizontal = false;
    auto* row = MakeButton("Row", content->GetGameObject(), 0, -100, 200, 100);
    auto* rowRect = row->GetGameObject()->GetComponent<RectTransform>();
    rowRect->AnchorMin = rowRect->AnchorMax = {0, 1};  // the first row, at the top of the list
    Step();

    Frame({Down(50, 150)});
    Frame({Move(50, 155)});  // within the threshold
    Frame({Up(50, 155)});
    EXPECT_EQ(clicks[row], 1);
    EXPECT_EQ(content->AnchoredPosition, Vector2(0, 0));

    Frame({Down(50, 120)});
    Frame({Move(50, 150)});  // past the threshold: the drag starts here
    Frame({Move(50, 180)});
    EXPECT_TRUE(scroll->IsDragging());
    EXPECT_FALSE(row->IsPressed());
    // The drag starts at y 150, and the 30 px covered before that don't count: 180 - 150 = 30, not
    // 60.
    EXPECT_NEAR(content->AnchoredPosition.y, 30, 1e-3);  // follows the pointer from where the drag began
    // Starting the drag cancelled the press, so this release doesn't click.
    Frame({Up(50, 180)});
    EXPECT_EQ(clicks[row], 1);
    // Inertia carries it on after release, then it slows to a stop.
    Step(5);
    EXPECT_GT(content->AnchoredPosition.y, 30);
    // The speed has to end at exactly 0, not just become small, so the list comes to rest.
    Step(300);
    EXPECT_EQ(scroll->Velocity(), Vector2(0, 0));
}

TEST_F(UiEvents, ContentDraggedPastTheEdgeStretchesAndSpringsBack)
{
    auto* view = Make<Image>("List", nullptr, 0, 0, 200, 200);
    auto* scroll = view->GetGameObject()->AddComponent<ScrollView>();
    auto* content = Engine::GameObject::Create("Content", view->GetGameObject())->AddComponent<RectTransform>();
    content->AnchorMin = {0, 1};
    content->AnchorMax = {1, 1};
    content->Pivot = {0.5f, 1};
    content->SizeDelta = {0, 1000};
    scroll->Content = content;
    // Without inertia only the spring can move the content after the release.
    scroll->Inertia = false;
    Step();
    // The test adds no mask, so the scroll view has to bring its own to cut off content outside
    // it.
    EXPECT_EQ(view->GetGameObject()->GetComponent<RectMask>() != nullptr, true);

    // Pulling the top of the list down 100 px moves it less than that.
    Frame({Down(50, 50)});
    Frame({Move(50, 0)});
    Frame({Move(50, -50)});
    // A negative y means the top of the content has come away from the top of the view.
    const float pulled = content->AnchoredPosition.y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -100);
    Frame({Up(50, -50)});
    Step(120);
    EXPECT_NEAR(content->AnchoredPosition.y, 0, 0.5);

    // The wheel moves it; wheel down shows what is below.
    Frame({Wheel(100, 100, -2)});
    EXPECT_NEAR(content->AnchoredPosition.y, 2 * scroll->ScrollSensitivity, 1e-3);
}

TEST_F(UiEvents, TwoTouchesPressTwoButtonsAtOnce)
{
    auto* throttle = MakeButton("Throttle", nullptr, 0, 0);
    auto* shift = MakeButton("Shift", nullptr, 500, 0);
    // The third number is the pointer's id, so both presses arrive in one frame as different
    // fingers. The ids are tracked apart: lifting 1 clicks Shift and leaves Throttle held.
    Frame({Down(10, 10, 0), Down(510, 10, 1)});
    EXPECT_TRUE(throttle->IsPressed());
    EXPECT_TRUE(shift->IsPressed());
    Frame({Up(510, 10, 1)});
    EXPECT_TRUE(throttle->IsPressed());
    EXPECT_EQ(clicks[shift], 1);
    Frame({Up(10, 10, 0)});
    EXPECT_EQ(clicks[throttle], 1);
    EXPECT_EQ(events->Pointer(0), nullptr);
}

TEST_F(UiEvents, NonInteractableButtonIgnoresClicks)
{
    auto* button = MakeButton("Buy", nullptr, 0, 0);
    // Without a fade the disabled colour is there at the next Draw.
    button->Colors.FadeDuration = 0;
    button->SetInteractable(false);
    Click(10, 10);
    EXPECT_EQ(clicks[button], 0);
    Draw();
    EXPECT_EQ(list.FindBySource(button->TargetGraphic.Get())->Color, button->Colors.DisabledColor);

    button->SetInteractable(true);
    auto* group = button->GetGameObject()->AddComponent<CanvasGroup>();
    // The button's own flag is on again here, but the group's must allow clicks as well.
    group->Interactable = false;
    Click(10, 10);
    EXPECT_EQ(clicks[button], 0);
    group->Interactable = true;
    Click(10, 10);
    EXPECT_EQ(clicks[button], 1);
}

TEST_F(UiEvents, KeyboardNavigationFollowsExplicitNeighbours)
{
    auto* play = MakeButton("Play", nullptr, 0, 200);
    auto* options = MakeButton("Options", nullptr, 0, 100);
    auto* quit = MakeButton("Quit", nullptr, 0, 0);
    // Down from Play skips Options; automatic navigation would pick the nearest.
    play->Navigation.NavigationMode = Navigation::Mode::Explicit;
    play->Navigation.SelectOnDown = quit;
    events->FirstSelected = play->GetGameObject();

    // With nothing selected the first key only selects FirstSelected and doesn't move on from it.
    Frame({}, {Key(KeyCode::Down)});
    EXPECT_EQ(events->CurrentSelected(), play->GetGameObject());
    Frame({}, {Key(KeyCode::Down)});
    EXPECT_EQ(events->CurrentSelected(), quit->GetGameObject());
    // Quit keeps automatic navigation, so Up goes to the nearest button above, Options at y 100,
    // not Play at 200.
    Frame({}, {Key(KeyCode::Up)});
    EXPECT_EQ(events->CurrentSelected(), options->GetGameObject());
    Frame({}, {Key(KeyCode::Enter)});
    EXPECT_EQ(clicks[options], 1);
    Frame({}, {Key(KeyCode::Up)});
    EXPECT_EQ(events->CurrentSelected(), play->GetGameObject());
    Frame({}, {Key(KeyCode::Up)});  // explicit with no neighbour up: stays
    EXPECT_EQ(events->CurrentSelected(), play->GetGameObject());

    // Clicking empty space clears the selection.
    Click(900, 600);
    EXPECT_EQ(events->CurrentSelected(), nullptr);
}
