/*
 * Drives a tutorial overlay laid over a button and checks which touches reach the button, where
 * the overlay's hole and pointing hand are placed, and how two tutorial steps start and end.
 * TutorialGate turns a Focus or FocusMany call into targets and padding for TutorialRaycastGate,
 * which then answers for a screen point whether the overlay takes the touch. True means the
 * overlay catches the point, false lets it fall through to what lies below. The tests look at both
 * sides, asking the gate directly and counting the clicks that arrive at the button.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/UI/Onboarding/PressButton.h"
#include "game/UI/Onboarding/SetRaycastGateOverlay.h"
#include "game/UI/Onboarding/TutorialGate.h"
#include "game/UI/Onboarding/TutorialRaycastGate.h"
#include "tests/engine/ui/UiFixture.h"

using DragRacing::UI::TutorialGate;
using DragRacing::UI::TutorialRaycastGate;

namespace {

// A button at (100, 100) sized 200 x 100 pixels, under a full-screen tutorial overlay.
class TutorialGates : public Testing::UiFixture {
protected:
    // The shade covers the button, so it would take the button's touches if the gate did not let
    // them through. The hand and its full-screen layer give up RaycastTarget, otherwise they could
    // catch clicks that the gate is meant to judge.
    TutorialGates()
    {
        target = Make<Engine::Image>("Target", nullptr, 100, 100, 200, 100);
        button = target->GetGameObject()->AddComponent<Engine::Button>();
        button->OnClick.Subscribe([this] { ++clicks; });
        shade = Make<Engine::Image>("Overlay", nullptr, 0, 0, 1280, 720);
        raycastGate = shade->GetGameObject()->AddComponent<TutorialRaycastGate>();
        auto* layer = Make<Engine::Image>("HandLayer", nullptr, 0, 0, 1280, 720);
        layer->RaycastTarget = false;
        hand = Make<Engine::Image>("Hand", layer->GetGameObject(), 0, 0, 40, 40)->GetGameObject()->GetComponent<Engine::RectTransform>();
        hand->GetGameObject()->GetComponent<Engine::Image>()->RaycastTarget = false;
        auto* object = Engine::GameObject::Create("TutorialGate");
        gate = object->AddComponent<TutorialGate>();
        gate->_raycastGate = raycastGate;
        gate->_overlayGraphic = shade;
        gate->_handRect = hand;
        gate->_overlayMaterial = std::make_shared<Engine::Material>();
        Step();
    }
    Engine::RectTransform* Rect() const { return target->GetGameObject()->GetComponent<Engine::RectTransform>(); }
    // Returns how many clicks this one touch added, so a test need not reset the running count
    // between touches.
    int ClicksAt(float x, float y)
    {
        const int before = clicks;
        Click(x, y);
        return clicks - before;
    }

    Engine::Image* target = nullptr;
    Engine::Button* button = nullptr;
    Engine::Image* shade = nullptr;
    TutorialRaycastGate* raycastGate = nullptr;
    Engine::RectTransform* hand = nullptr;
    TutorialGate* gate = nullptr;
    int clicks = 0;
};

} // namespace

TEST_F(TutorialGates, TheOverlayLetsTouchesThroughOnlyToTheFocusedControl)
{
    gate->Focus(button, {0, 0}, 0, 12.0f);
    EXPECT_TRUE(shade->GetGameObject()->ActiveSelf());
    EXPECT_EQ(ClicksAt(200, 150), 1);  // on the control
    // 10 units outside its edge, within the padding: the overlay lets it through.
    EXPECT_FALSE(raycastGate->IsRaycastLocationValid({90, 150}, nullptr));
    // The control's left edge is at x 100 and the padding is 12, so the open area begins at x 88:
    // 90 lies inside it, 87 lies outside and is caught.
    EXPECT_TRUE(raycastGate->IsRaycastLocationValid({87, 150}, nullptr));
    EXPECT_EQ(ClicksAt(600, 400), 0);  // anywhere else the overlay takes the touch
    gate->Focus(button, {0, 0}, 0, 0.0f);
    EXPECT_TRUE(raycastGate->IsRaycastLocationValid({90, 150}, nullptr)); // no padding: the rectangle only
    // The control spans x 100 to 300 and y 100 to 200, so this point is just inside its far
    // corner.
    EXPECT_EQ(ClicksAt(299, 199), 1);
}

TEST_F(TutorialGates, AnEnabledGateWithoutTargetsBlocksAndADisabledOneLetsEverythingThrough)
{
    raycastGate->EnableGate(true);
    EXPECT_TRUE(raycastGate->IsRaycastLocationValid({200, 150}, nullptr));
    gate->Disable();
    EXPECT_FALSE(raycastGate->GateEnabled());
    EXPECT_FALSE(shade->GetGameObject()->ActiveSelf());
    shade->GetGameObject()->SetActive(true); // even a shade left showing takes nothing
    EXPECT_EQ(ClicksAt(200, 150), 1);

    // An empty list of targets disables the overlay.
    gate->Focus(button, {0, 0}, 0);
    std::vector<Engine::RectTransform*> none;
    gate->FocusMany(&none, {0, 0}, 0);
    EXPECT_FALSE(raycastGate->GateEnabled());
    // The Focus call before had put a target in the gate, so a count of 0 shows that the empty
    // list also dropped the old target.
    EXPECT_EQ(raycastGate->AllowedCount(), 0u);
    gate->FocusMany(nullptr, {0, 0}, 0);
    EXPECT_FALSE(raycastGate->GateEnabled());
}

TEST_F(TutorialGates, TheHoleAndTheHandSitOnTheFirstTarget)
{
    Engine::Screen::SetSize(1920, 1080);
    Step();
    const auto centre = gate->SetHole(Rect(), 12);
    EXPECT_FLOAT_EQ(centre.x, 200);
    EXPECT_FLOAT_EQ(centre.y, 150);
    const auto& material = *gate->OverlayMaterial();
    // The radius is 100, half the control's 200 width, plus 12 of padding: 112 / 1080, about
    // 0.104. The centre is divided by the screen size of its own axis, while the radius goes by
    // the height.
    EXPECT_FLOAT_EQ(material.Floats.at("_HoleRadius"), (100.0f + 12) / 1080);
    EXPECT_FLOAT_EQ(material.Vectors.at("_HoleCenter")[0], 200.0f / 1920);
    EXPECT_FLOAT_EQ(material.Vectors.at("_HoleCenter")[1], 150.0f / 1080);
    EXPECT_FLOAT_EQ(gate->SetHole(nullptr, 12).x, 0);

    auto* other = Make<Engine::Image>("Other", nullptr, 800, 400, 100, 100)->GetGameObject()->GetComponent<Engine::RectTransform>();
    // The null entry is skipped rather than counted, which leaves two allowed targets out of three
    // entries.
    std::vector<Engine::RectTransform*> targets{Rect(), nullptr, other};
    gate->FocusMany(&targets, {30, -20}, 45);
    EXPECT_EQ(raycastGate->AllowedCount(), 2u);
    EXPECT_FLOAT_EQ(raycastGate->PaddingPx(), gate->_defaultPaddingPx);
    // The first target's centre (200, 150) plus the offset (30, -20) gives (230, 130).
    EXPECT_FLOAT_EQ(hand->WorldRect().x, 230); // the hand's pivot is its lower-left corner
    EXPECT_FLOAT_EQ(hand->WorldRect().y, 130);
    EXPECT_NEAR(hand->Transform().LocalRotation().EulerAngles().z, 45, 0.01);
    EXPECT_EQ(ClicksAt(850, 450), 0); // the other target takes its own touch, not the button
    gate->AllowAlso(Rect());
    EXPECT_EQ(raycastGate->AllowedCount(), 2u); // already there
}

TEST_F(TutorialGates, PressButtonEndsAtTheFirstClickAndTheOverlayStepAtOnce)
{
    auto* press = Engine::GameObject::Create("Press")->AddComponent<DragRacing::UI::PressButton>();
    press->_button = button;
    press->Initialize();
    press->Activate();
    EXPECT_EQ(press->State(), Korrin::Tasks::State::Inprogress);
    Click(200, 150);
    EXPECT_EQ(press->State(), Korrin::Tasks::State::Success);

    auto* show = Engine::GameObject::Create("Show")->AddComponent<DragRacing::UI::SetRaycastGateOverlay>();
    // The step is given a target but no gate, so the fixture's gate turning on shows that the step
    // finds it by itself.
    show->_focusTargets = {Engine::Ref<Engine::RectTransform>(Rect())};
    show->Initialize();
    show->Activate();
    EXPECT_EQ(show->State(), Korrin::Tasks::State::Success);
    EXPECT_TRUE(raycastGate->GateEnabled());
    show->_show = false;
    // The step has already ended in Success, so it is restarted before it is activated a second
    // time, now with _show off.
    show->Restart();
    show->Activate();
    EXPECT_FALSE(raycastGate->GateEnabled());
}
