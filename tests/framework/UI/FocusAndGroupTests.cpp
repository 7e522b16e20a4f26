/*
 * Cover who receives input in the UI: the focus stack, the selection a view remembers, groups that
 * switch controls off together, an input action bound to a button, and content kept inside the
 * screen's usable area. Focus changes are checked twice, by what each element is told and by what
 * the manager raises. Components that read their fields on activation are built on a switched-off
 * object and switched on last. The UI fixture supplies the canvas and the event system.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/Core/FocusManager.h"
#include "framework/UI/ExecuteInputAction.h"
#include "framework/UI/InteractableGroup.h"
#include "framework/UI/SafeArea.h"
#include "tests/engine/ui/UiFixture.h"

using Korrin::Core::FocusManager;
using Trace = std::vector<std::string>;

namespace {

class Focusable : public Korrin::Architecture::IFocusable {
public:
    Focusable(std::string name, Trace& trace) : _name(std::move(name)), _trace(trace) {}
    // Writes "a+" when a gains the focus and "a-" when it loses it, so one shared trace shows the
    // order across elements.
    void SetFocus(bool focus) override { _trace.push_back(_name + (focus ? "+" : "-")); }

private:
    std::string _name;
    Trace& _trace;
};

class FocusAndGroups : public Testing::UiFixture {};

} // namespace

TEST_F(FocusAndGroups, StaticFocusOperationsNeedAFocusManager)
{
    Trace trace;
    Focusable a("a", trace);
    // With no manager these calls do nothing, and none of them creates one as a side effect, as
    // the last two checks confirm.
    FocusManager::Register(&a);
    FocusManager::Close();
    FocusManager::Unregister(&a);
    EXPECT_EQ(FocusManager::Active(), nullptr);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(FocusManager::IsCreated());
    EXPECT_EQ(Runtime().FindObjectOfType<FocusManager>(true), nullptr);
}

TEST_F(FocusAndGroups, FocusStackHandsTheFocusOn)
{
    auto* manager = Engine::GameObject::Create("FocusManager")->AddComponent<FocusManager>();
    Trace trace;
    std::vector<Korrin::Architecture::IFocusable*> changes;
    manager->OnFocusChanged.Subscribe([&](Korrin::Architecture::IFocusable* f) { changes.push_back(f); });
    Focusable a("a", trace), b("b", trace), c("c", trace);
    FocusManager::Register(&a);
    FocusManager::Register(&b);
    FocusManager::Register(&b); // already there
    // The covered element is told before the new one gains the focus. Registering b again adds
    // neither a call nor an event.
    EXPECT_EQ(trace, (Trace{"a+", "a-", "b+"}));
    EXPECT_EQ(changes, (std::vector<Korrin::Architecture::IFocusable*>{&a, &b}));
    FocusManager::Close(); // b loses the focus but stays until it unregisters
    EXPECT_TRUE(FocusManager::IsActive(&b));

    // A covered element leaves where it stands; the top keeps the focus, nothing is raised.
    FocusManager::Register(&c);
    trace.clear();
    changes.clear();
    FocusManager::Unregister(&a);
    EXPECT_EQ(manager->Focusables(), (std::vector<Korrin::Architecture::IFocusable*>{&b, &c}));
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(changes.empty());
    // c is on top, so b gets the focus back. c itself is told nothing when it leaves, which is why
    // the trace holds only "b+".
    FocusManager::Unregister(&c);
    FocusManager::Unregister(&b);
    EXPECT_EQ(trace, (Trace{"b+"}));
    // Removing the last element raises the event with nullptr, so a listener has to accept null.
    EXPECT_EQ(changes, (std::vector<Korrin::Architecture::IFocusable*>{&b, nullptr}));
}

TEST_F(FocusAndGroups, ViewRestoresTheSelectionItHadWhenItLostTheFocus)
{
    auto* first = Make<Engine::Button>("First", nullptr, 0, 0, 10, 10);
    auto* other = Make<Engine::Button>("Other", nullptr, 20, 0, 10, 10);
    auto* view = Engine::GameObject::Create("View")->AddComponent<Korrin::Architecture::MVP::View>();
    view->_firstSelected = first->GetGameObject();
    view->SetActive(true);
    view->SetFocus(true);
    EXPECT_EQ(events->CurrentSelected(), first->GetGameObject());
    events->SetSelectedGameObject(other->GetGameObject());
    // Losing the focus is the moment when the view stores the current selection, here "Other".
    view->SetFocus(false);
    // Cleared so that the selection found below can only have come from the view.
    events->SetSelectedGameObject(nullptr);
    view->SetFocus(true);
    EXPECT_EQ(events->CurrentSelected(), other->GetGameObject());
    view->SetActive(true); // a new show starts from the first selected again
    view->SetFocus(true);
    EXPECT_EQ(events->CurrentSelected(), first->GetGameObject());
}

TEST_F(FocusAndGroups, GroupCutsNavigationAndRestoresTheFirstCachedOne)
{
    auto* root = Engine::GameObject::Create("Window", canvasObject);
    auto* group = root->AddComponent<Korrin::UI::InteractableGroup>();
    auto* button = Make<Engine::Button>("Button", root, 0, 0, 10, 10);
    // A mode other than None, so that a restored value can be told from a cut one.
    button->Navigation.NavigationMode = Engine::Navigation::Mode::Vertical;
    auto* nestedObject = Engine::GameObject::Create("Nested", root);
    auto* nested = nestedObject->AddComponent<Korrin::UI::InteractableGroup>();
    auto* action = Engine::GameObject::Create("Action", nestedObject)->AddComponent<ExecuteInputAction>();
    // The nested group collects the action itself, while the outer group gets its lists by hand.
    nested->GetComponentsInChildren();
    group->_selectables = {Engine::Ref<Engine::Selectable>(button)};
    group->NestedGroups = {Engine::Ref<Korrin::UI::InteractableGroup>(nested)};

    group->SetInteractable(true);
    EXPECT_TRUE(action->Interactable);
    group->SetInteractable(false);
    // The second call finds the mode already None. If it were cached again, None would replace
    // Vertical and the navigation could not be restored.
    group->SetInteractable(false);
    EXPECT_EQ(button->Navigation.NavigationMode, Engine::Navigation::Mode::None);
    EXPECT_TRUE(button->Interactable()); // the control's own flag is left alone
    EXPECT_FALSE(action->Interactable);
    group->SetInteractable(true);
    EXPECT_EQ(button->Navigation.NavigationMode, Engine::Navigation::Mode::Vertical);
    // The outer call reaches nested groups as well, and through them the action.
    EXPECT_TRUE(nested->Interactable());
}

TEST_F(FocusAndGroups, InputActionClicksOnlyWhileInteractableAndResetsItsProgress)
{
    auto action = std::make_shared<Engine::InputAction>("Hold");
    action->Enable();
    auto* button = Make<Engine::Button>("Button", nullptr, 0, 0, 10, 10);
    int clicks = 0;
    button->OnClick.Subscribe([&] { ++clicks; });
    auto* progress = Make<Engine::Image>("Progress", nullptr, 0, 20, 10, 10);
    auto* object = Engine::GameObject::Create("Execute");
    // Off until the action, button and progress image are assigned, so activation finds them in
    // place.
    object->SetActive(false);
    auto* execute = object->AddComponent<ExecuteInputAction>();
    execute->_inputAction = action;
    execute->_button = button;
    execute->_progress = progress;
    execute->_holdDuration = 1;
    object->SetActive(true);

    progress->SetFillAmount(0);
    action->Press();
    Driver().StepSeconds(0.5); // held while switched off: no progress, nothing selected
    EXPECT_EQ(progress->FillAmount(), 0);
    action->Release();
    EXPECT_EQ(clicks, 0);
    // The select flag alone is not enough: a press while not interactable still selects nothing.
    execute->_selectButton = true;
    action->Press();
    action->Release();
    EXPECT_EQ(events->CurrentSelected(), nullptr);
    execute->SetInteractable(true);
    action->Press();
    // The click comes with the press, before any release and without waiting for the hold
    // duration.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events->CurrentSelected(), button->GetGameObject()) << "the held button is the selected one";
    Driver().StepSeconds(0.5);
    // Half of the one-second hold has passed, so the fill should be near 0.5; 0.3 leaves room for
    // frame steps.
    EXPECT_GT(progress->FillAmount(), 0.3f);
    // Switching off in the middle of a hold empties the progress at once, while the action is
    // still pressed.
    execute->SetInteractable(false);
    EXPECT_EQ(progress->FillAmount(), 0);
    action->Release();

    // Without the select flag the selection stays where it was.
    events->SetSelectedGameObject(nullptr);
    execute->_selectButton = false;
    execute->SetInteractable(true);
    action->Press();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(events->CurrentSelected(), nullptr);
}

TEST_F(FocusAndGroups, SafeAreaInsetsTheContentAndSurvivesAMinimisedWindow)
{
    auto* contentObject = Engine::GameObject::Create("Content", canvasObject);
    auto* content = contentObject->AddComponent<Engine::RectTransform>();
    auto* provider = contentObject->AddComponent<Korrin::UI::SafeAreaOffsetProvider>();
    auto* safeObject = Engine::GameObject::Create("SafeArea", canvasObject);
    safeObject->SetActive(false);
    auto* safe = safeObject->AddComponent<Korrin::UI::SafeArea>();
    safe->_content = content;
    safe->OffsetProviders = {Engine::Ref<Korrin::UI::SafeAreaOffsetProvider>(provider)};
    safeObject->SetActive(true);
    Step();
    // With no offsets the content reaches the full height.
    EXPECT_FLOAT_EQ(content->AnchorMax.y, 1.0f);
    provider->Offset.top = 20;
    // Changing Offset has no effect until the provider gives notice. The canvas is 720 high, so a
    // top inset of 20 puts the upper anchor at (720 - 20) / 720.
    provider->NotifyChange();
    EXPECT_FLOAT_EQ(content->AnchorMax.y, 700.0f / 720.0f);
    EXPECT_FLOAT_EQ(content->AnchorMin.y, 0.0f);
    // A notch on the left and a rounded corner on the right inset each side by its own amount.
    provider->Offset.left = 64;
    provider->Offset.right = 32;
    provider->Offset.bottom = 10;
    provider->NotifyChange();
    EXPECT_FLOAT_EQ(content->AnchorMin.x, 64.0f / 1280.0f);
    // The right inset is taken off the far edge: 1280 - 32 = 1248. The left one gives 64 / 1280 =
    // 0.05 directly.
    EXPECT_FLOAT_EQ(content->AnchorMax.x, 1248.0f / 1280.0f);
    EXPECT_FLOAT_EQ(content->AnchorMin.y, 10.0f / 720.0f);

    // A safe area without a canvas reads the screen, which is 0x0 while minimised.
    safe->GetGameObject()->SetParent(nullptr);
    auto* lone = Engine::GameObject::Create("Lone");
    lone->SetActive(false);
    auto* bare = lone->AddComponent<Korrin::UI::SafeArea>();
    auto* otherContent = Engine::GameObject::Create("Other")->AddComponent<Engine::RectTransform>();
    // Unusual anchors, so that values left alone can be told from recomputed ones.
    otherContent->AnchorMin = {0.1f, 0.2f};
    bare->_content = otherContent;
    lone->SetActive(true);
    // Anchors are fractions of the screen size, so a zero size would mean dividing by zero.
    // ApplySafeArea keeps the old anchors instead.
    Engine::Screen::SetSize(0, 0);
    Step();
    bare->ApplySafeArea();
    EXPECT_FLOAT_EQ(otherContent->AnchorMin.x, 0.1f);
    EXPECT_FLOAT_EQ(otherContent->AnchorMin.y, 0.2f);
}
