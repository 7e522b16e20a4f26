/*
 * Checks how windows are stacked, covered, focused and closed, and how the start-up steps set all
 * this up. Tests open windows through the manager or a button and close them with the back action,
 * the close layer or a direct call. They then compare the stack, the pool, the close layer and the
 * focus, which have to agree after every change. The animated cases hold a hide half way, act
 * during it and then end it by hand, because a window stays on the stack until its hide has
 * finished.
 */
#include <gtest/gtest.h>

#include "framework/Architecture/IServiceLocatorStoreData.h"
#include "framework/Tasks/SerialTasks.h"
#include "framework/UI/InitializePresenters.h"
#include "framework/UI/InitializeWindowManager.h"
#include "framework/UI/OpenWindow.h"
#include "tests/framework/UI/WindowScene.h"

using namespace Korrin;
using Testing::WindowA;
using Testing::WindowB;

namespace {

class Windows : public Testing::WindowScene {
protected:
    void SetUp() override
    {
        a = MakeWindow<WindowA>("A", 100);
        b = MakeWindow<WindowB>("B", 500);
        // A's button opens B over it; B's button is a close button.
        buttons["A"]->OnClick.Subscribe([this] { manager->Open<WindowB>(true); });
        buttons["B"]->OnClick.Subscribe([] { Core::FocusManager::Close(); });
    }
    // Tests compare this index plus one with a window's own index, which shows that the layer lies
    // directly beneath that window.
    int CloseLayerIndex() const { return manager->_closeLayer->SiblingIndex(); }

    WindowA* a = nullptr;
    WindowB* b = nullptr;
};

} // namespace

// Walks A, then B over A, then back down to nothing. Covering a window switches off its group and
// its buttons' navigation, so neither pointer nor keys can reach it; uncovering it restores both.
// The close layer moves along and stays directly beneath the top window.
TEST_F(Windows, AdditiveOpenCoversTheWindowBelowAndBackClosesFromTheTop)
{
    // Open returns the window it opened; asking for one that is already open on top returns null,
    // as the next test shows.
    EXPECT_EQ(manager->Open<WindowA>(false), a);
    EXPECT_TRUE(buttons["A"]->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(a->InteractableGroup()->Interactable(), true);
    // A real click on A's button, which SetUp wired to open B additively.
    ClickButtonOf("A");
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(a->InteractableGroup()->Interactable());
    EXPECT_EQ(buttons["A"]->Navigation.NavigationMode, Engine::Navigation::Mode::None);
    EXPECT_EQ(CloseLayerIndex() + 1, b->GetGameObject()->SiblingIndex());
    EXPECT_TRUE(manager->_closeLayer->ActiveSelf());
    EXPECT_TRUE(Core::FocusManager::IsActive(b));
    // No "none" between the two: an additive open hands the focus straight over.
    EXPECT_EQ(focusChanges, (std::vector<std::string>{"A", "B"}));

    PressBack();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(InPool(b));
    EXPECT_TRUE(a->InteractableGroup()->Interactable());
    EXPECT_EQ(buttons["A"]->Navigation.NavigationMode, Engine::Navigation::Mode::Automatic);
    EXPECT_EQ(CloseLayerIndex() + 1, a->GetGameObject()->SiblingIndex());
    EXPECT_TRUE(Core::FocusManager::IsActive(a));

    // A click on the close layer beside A is the back action too.
    Click(1000, 600);
    // With the last window gone, the layer has to go too, or it would go on catching clicks with
    // nothing to close.
    EXPECT_TRUE(StackNames().empty());
    EXPECT_FALSE(manager->_closeLayer->ActiveSelf());
    EXPECT_EQ(focusChanges.back(), "none");
    EXPECT_EQ(Core::FocusManager::Active(), nullptr);
}

TEST_F(Windows, NonAdditiveOpenShowsTheNewWindowAfterTheOldOneHasGone)
{
    manager->Open<WindowA>(false);
    // Drops the entry from opening A, so that the sequence below is that of the replacement alone.
    focusChanges.clear();
    manager->Open<WindowB>(false);
    EXPECT_TRUE(InPool(a));
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"B"}));
    // The "none" in between shows the order: A gives up the focus and leaves before B is shown.
    EXPECT_EQ(focusChanges, (std::vector<std::string>{"none", "B"}));
    // Already open: nothing happens.
    EXPECT_EQ(manager->Open<WindowB>(true), nullptr);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"B"}));
}

// When the stack runs empty the exit window opens, and when the exit window itself is closed the
// entry window follows. So A gives way to Exit, and Exit to Entry.
TEST_F(Windows, ExitAndEntryWindowsOpenWhenTheLastWindowCloses)
{
    auto* entry = MakeWindow<Testing::EntryWindow>("Entry", 100);
    auto* exit = MakeWindow<Testing::ExitWindow>("Exit", 300);
    manager->SetEntryWindow(entry);
    manager->SetExitWindow(exit);
    manager->Open<WindowA>(false);
    PressBack();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Exit"}));
    PressBack();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Entry"}));
    // Without the close handling nothing opens.
    manager->CloseFocusedWindow({}, false);
    EXPECT_TRUE(StackNames().empty());
}

// Whether the layer shows depends on the top window alone. B asks for it to be hidden, and closing
// B brings it back beneath A, which did not ask for that.
TEST_F(Windows, CloseLayerFollowsTheTopWindowsWish)
{
    b->_hiddenCloseLayer = true;
    manager->Open<WindowA>(false);
    manager->Open<WindowB>(true);
    EXPECT_FALSE(manager->_closeLayer->ActiveSelf());
    PressBack();
    EXPECT_TRUE(manager->_closeLayer->ActiveSelf());
    EXPECT_EQ(CloseLayerIndex() + 1, a->GetGameObject()->SiblingIndex());
}

// The back action still reaches the window, but the window's own flag refuses it, so the stack
// stays as it was.
TEST_F(Windows, IgnoredCloseActionKeepsTheWindowOpen)
{
    a->_ignoreCloseAction = true;
    manager->Open<WindowA>(false);
    PressBack();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A"}));
}

// The end of a hide must remove the window that was closing, not whichever one is on top by then.
// B opens over Slow while its hide runs, and afterwards B alone is left, still focused.
TEST_F(Windows, WindowOpenedDuringAnAnimatedCloseSurvivesIt)
{
    auto* slow = MakeWindow<Testing::EntryWindow>("Slow", 100, true);
    manager->Open<Testing::EntryWindow>(false);
    // Ends the show, so that the back press closes a window that is fully open.
    slow->GetGameObject()->GetComponent<Testing::ManualViewAnimation>()->InvokeShowedCallback();
    PressBack(); // the hide animation runs
    // Still on the stack, because its hide has not ended yet.
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Slow"}));
    manager->Open<WindowB>(true);
    slow->GetGameObject()->GetComponent<Testing::ManualViewAnimation>()->InvokeHiddenCallback();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"B"}));
    EXPECT_TRUE(InPool(slow));
    EXPECT_FALSE(InPool(b));
    EXPECT_TRUE(Core::FocusManager::IsActive(b));
    PressBack();
    EXPECT_TRUE(StackNames().empty());
}

namespace {

// A window that counts its hidden hook, with the animation that ends when the test says so.
class CountingWindow : public Korrin::UI::WindowPresenter<Testing::WindowView> {
public:
    int hidden = 0, showed = 0;

protected:
    // Tells a completed hide from an abandoned one: the count stays at 0 when the window is
    // reopened in time and reaches 1 after the real close.
    void ViewHidden() override { ++hidden; }
    void ViewShowed() override { ++showed; }
};

} // namespace

// Opening a window while it is closing cancels the close. The old hide may still report its end,
// and that must not pool the window, take its focus or run its hidden hook. Both ways of opening
// are tried, since a non-additive open also closes what is on the stack, which here is the same
// window.
TEST_F(Windows, ReopeningAWindowDuringItsAnimatedCloseLeavesItOpenOnTopAndFocused)
{
    for (const bool additive : {true, false}) {
        SCOPED_TRACE(additive ? "additive" : "not additive");
        // A different name in each round keeps the button entries and the stack names apart.
        auto* slow = MakeWindow<CountingWindow>(additive ? "Slow1" : "Slow2", 100, true);
        auto* animation = slow->GetGameObject()->GetComponent<Testing::ManualViewAnimation>();
        manager->Open<CountingWindow>(false);
        animation->InvokeShowedCallback();
        PressBack(); // its hide runs
        // This overload takes the window itself and does not look one up by type; the cast gives
        // it the interface it expects.
        manager->Open(static_cast<Korrin::UI::IWindowPresenter*>(slow), additive);
        animation->InvokeHiddenCallback(); // the superseded hide's end changes nothing
        EXPECT_EQ(StackNames(), (std::vector<std::string>{slow->GetGameObject()->Name()}));
        EXPECT_FALSE(InPool(slow));
        EXPECT_TRUE(Core::FocusManager::IsActive(slow));
        EXPECT_TRUE(manager->_closeLayer->ActiveSelf());
        EXPECT_TRUE(slow->InteractableGroup()->Interactable());
        // Ends the second show, the one started by reopening.
        animation->InvokeShowedCallback();
        EXPECT_TRUE(slow->IsShowed());
        EXPECT_EQ(slow->hidden, 0);
        EXPECT_TRUE(slow->GetGameObject()->ActiveSelf());

        // The back key still reaches it and closes it for good.
        PressBack();
        animation->InvokeHiddenCallback();
        EXPECT_TRUE(StackNames().empty());
        EXPECT_TRUE(InPool(slow));
        EXPECT_FALSE(slow->IsShowed());
        EXPECT_EQ(slow->hidden, 1);
        EXPECT_EQ(Core::FocusManager::Active(), nullptr);
        slow->GetGameObject()->SetParent(canvasObject); // out of the pool, so the next round finds the next one
    }
}

// Requests that arrive during a hide join it and do not start another. The first back press asked
// for the closing steps that follow the last window, so Exit still opens although the joining call
// passes false.
TEST_F(Windows, BackPressedTwiceDuringAnAnimatedCloseClosesOnce)
{
    auto* exit = MakeWindow<Testing::ExitWindow>("Exit", 300);
    manager->SetExitWindow(exit);
    auto* slow = MakeWindow<CountingWindow>("Slow", 100, true);
    auto* animation = slow->GetGameObject()->GetComponent<Testing::ManualViewAnimation>();
    manager->Open<CountingWindow>(false);
    animation->InvokeShowedCallback();
    focusChanges.clear();
    PressBack();
    PressBack();
    int after = 0;
    manager->CloseFocusedWindow([&] { ++after; }, false); // joins the close in flight
    animation->InvokeHiddenCallback();
    EXPECT_EQ(slow->hidden, 1);
    // The joining caller's callback runs too, and once.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Exit"}));
    // A second close would have added further entries here; one "none" and one "Exit" mean that
    // the follow-up ran once.
    EXPECT_EQ(focusChanges, (std::vector<std::string>{"none", "Exit"}));
    EXPECT_TRUE(Core::FocusManager::IsActive(exit));
}

// A window has at most one place on the stack. Opening the top one again changes nothing, and
// opening a lower one moves it up: {"A", "B"} becomes {"B", "A"}, with B now covered. Two back
// presses are then enough to empty the stack.
TEST_F(Windows, AnOpenWindowOpenedAgainIsNeverStackedTwice)
{
    manager->Open<WindowA>(false);
    manager->Open<WindowB>(true);
    manager->Open(static_cast<Korrin::UI::IWindowPresenter*>(b), true); // the top again: nothing
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A", "B"}));
    manager->Open(static_cast<Korrin::UI::IWindowPresenter*>(a), true); // the one below comes to the top
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"B", "A"}));
    EXPECT_TRUE(Core::FocusManager::IsActive(a));
    EXPECT_FALSE(b->InteractableGroup()->Interactable());
    PressBack();
    PressBack();
    EXPECT_TRUE(StackNames().empty());
    EXPECT_EQ(Core::FocusManager::Active(), nullptr);
}

TEST_F(Windows, WindowWithoutViewStillCloses)
{
    // Built by hand because MakeWindow always adds a view. With no view there is no hide to wait
    // for, and the close has to finish without one.
    auto* object = Engine::GameObject::Create("Bare", pool);
    auto* bare = object->AddComponent<Testing::BareWindow>();
    bare->InvokeInitialization(Architecture::AppServiceLocator::Instance());
    manager->Open<Testing::BareWindow>(false);
    PressBack();
    EXPECT_TRUE(StackNames().empty());
    EXPECT_TRUE(InPool(bare));
}

namespace {

// Names the scope and ID under which the start-up steps store it in the locator; the test below
// looks it up with the same pair.
class StoredWindow : public Testing::WindowA, public Architecture::IServiceLocatorStoreData {
public:
    std::string ServiceLocatorID() const override { return "stored"; }
    Architecture::ServiceLocatorScope Scope() const override { return Architecture::ServiceLocatorScope::Application; }
};

} // namespace

// Runs the three steps through one serial task and checks what each leaves behind: an initialised
// and registered presenter, a registered manager with its exit window, and an open window.
TEST_F(Windows, StartUpStepsInitialiseRegisterAndOpen)
{
    auto* object = Engine::GameObject::Create("Stored", pool);
    // Not initialised here, unlike the windows from MakeWindow, so that Initialized() below proves
    // the step did it.
    auto* stored = object->AddComponent<StoredWindow>();
    auto* steps = Engine::GameObject::Create("StartUp");
    auto* serial = steps->AddComponent<Tasks::SerialTasks>();
    Engine::GameObject::Create("InitializePresenters", steps)->AddComponent<UI::InitializePresenters>();
    auto* init = Engine::GameObject::Create("InitializeWindowManager", steps)->AddComponent<UI::InitializeWindowManager>();
    // The step takes a game object, while the manager later returns the presenter found on it.
    init->ExitWindow = b->GetGameObject();
    auto* open = Engine::GameObject::Create("OpenWindow", steps)->AddComponent<UI::OpenWindow>();
    open->_window = a;
    // Initialize comes before Activate. None of these steps waits for a frame, so the state can be
    // read straight afterwards.
    serial->Initialize();
    serial->Activate();
    EXPECT_EQ(serial->State(), Tasks::State::Success);
    EXPECT_TRUE(stored->Initialized());
    auto& locator = Architecture::AppServiceLocator::Instance();
    // The manager is stored for the scene without an ID, the window for the application under its
    // own ID, so each lookup has to name the matching scope.
    EXPECT_EQ(locator.Get<UI::WindowManager>(Architecture::ServiceLocatorScope::Scene).get(), manager);
    EXPECT_EQ(locator.Get<StoredWindow>(Architecture::ServiceLocatorScope::Application, "stored").get(), stored);
    EXPECT_EQ(manager->ExitWindow(), b);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A"}));
    // Held weakly: once its object is gone the entry reads as none.
    Engine::Object::DestroyImmediate(object);
    EXPECT_EQ(locator.Get<StoredWindow>(Architecture::ServiceLocatorScope::Application, "stored"), nullptr);
}
