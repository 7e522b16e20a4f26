/*
 * These tests check the order of events when a presenter shows and hides its view, and when
 * presenters are initialised and deinitialised. A request goes from the presenter to the view,
 * which passes through Showing or Hidding to its end state, at once or when its animation reports
 * its end. State changes, presenter hooks and callbacks are written into a shared Trace of
 * strings, and that is compared with the expected sequence. Build must run before a test uses the
 * fixture's view, presenter or animation pointers.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/Architecture/MVP/BaseViewAnimation.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/Architecture/ScopedServiceLocator.h"
#include "tests/support/EngineFixture.h"

using namespace Korrin::Architecture;
using namespace Korrin::Architecture::MVP;

namespace {

using Trace = std::vector<std::string>;

const char* StateName(ShowState s)
{
    switch (s) {
    case ShowState::Hidden: return "Hidden";
    case ShowState::Showing: return "Showing";
    case ShowState::Showed: return "Showed";
    case ShowState::Hidding: return "Hidding";
    }
    // Reached for a value outside the enum. The switch has no default, so compilers that check
    // enum switches can point out a state added later.
    return "?";
}

// An animation that ends only when the test says so.
class ManualAnimation : public BaseViewAnimation {
public:
    // Only notes the request. The end is reported when a test calls InvokeShowedCallback or
    // InvokeHiddenCallback, which leaves room to look at the state in between.
    void Show() override { trace->push_back(prefix + "anim show"); }
    void Hide() override { trace->push_back(prefix + "anim hide"); }
    Trace* trace = nullptr;
    std::string prefix;
};

class TraceView : public View {
public:
    void Watch(Trace& trace, std::string prefix)
    {
        // The prefix is copied but the trace is held by reference, and the subscription is not
        // removed here. The trace must therefore live as long as the view can still change state.
        OnStateChanged().Subscribe([&trace, prefix](ShowState s) { trace.push_back(prefix + StateName(s)); });
    }
    using View::Initialize;
    // Separate from the trace given to Watch, so a test can follow initialisation without state
    // changes. Null means that nothing is recorded.
    std::vector<std::string>* initTrace = nullptr;
    std::string name;

protected:
    void Initialize() override
    {
        if (initTrace) initTrace->push_back("init view " + name);
    }
    void Deinitialize() override
    {
        if (initTrace) initTrace->push_back("deinit view " + name);
    }
};

// Writes its own entry after the base call in Initialize and Deinitialize, so anything the base
// class does to the view comes earlier in the trace.
class TracePresenter : public PresenterOf<TraceView> {
public:
    Trace* trace = nullptr;
    std::string name;

protected:
    void Initialize() override
    {
        PresenterOf::Initialize();
        if (trace) trace->push_back("init " + name);
    }
    void Deinitialize() override
    {
        PresenterOf::Deinitialize();
        if (trace) trace->push_back("deinit " + name);
    }
    void ViewShowed() override
    {
        if (trace) trace->push_back("ViewShowed");
    }
    void ViewHidden() override
    {
        if (trace) trace->push_back("ViewHidden");
    }
};

// Used on an object that has no TraceView, to reach the case where the presenter finds no view.
class NoViewPresenter : public PresenterOf<TraceView> {};

class PresenterView : public Testing::EngineFixture {
protected:
    // A presenter with its view, and a nested view (without animation) under it.
    void Build(bool animated)
    {
        auto* object = Engine::GameObject::Create("Screen");
        view = object->AddComponent<TraceView>();
        presenter = object->AddComponent<TracePresenter>();
        presenter->trace = &trace;
        auto* nestedObject = Engine::GameObject::Create("Nested", object);
        nested = nestedObject->AddComponent<TraceView>();
        view->_nestedViews = {Engine::Ref<View>(nested)};
        if (animated) {
            // The animation sits on an object of its own, outside the Screen tree, so it can still
            // report its end after the view's object has been destroyed.
            animation = Engine::GameObject::Create("Animation")->AddComponent<ManualAnimation>();
            animation->trace = &trace;
            view->_viewAnimation = animation;
        }
        view->Watch(trace, "");
        nested->Watch(trace, "nested ");
        presenter->OnIsShowedChanged.Subscribe([this](bool v) { trace.push_back(v ? "IsShowed true" : "IsShowed false"); });
        // Comes last: the nested views, the animation and the trace subscriptions are all in place
        // before the presenter and its view are initialised.
        presenter->InvokeInitialization(locator);
    }

    // The traces end with the test body; the objects go later, with the runtime.
    void TearDown() override
    {
        // The hooks test these pointers before writing, so clearing them is enough to silence a
        // deinitialisation that happens while the runtime goes away.
        for (auto* p : Runtime().FindObjectsOfType<TracePresenter>(true)) p->trace = nullptr;
        for (auto* v : Runtime().FindObjectsOfType<TraceView>(true)) v->initTrace = nullptr;
    }

    ScopedServiceLocator locator;
    TraceView* view = nullptr;
    TraceView* nested = nullptr;
    TracePresenter* presenter = nullptr;
    ManualAnimation* animation = nullptr;
    Trace trace;
};

struct ShowHideCase {
    const char* name;
    bool animated;
    bool show;
    Trace beforeEnd;  // within the call
    Trace afterEnd;   // once the animation has ended (empty without one)
};

// Without an animation the whole sequence, callback included, runs inside the call, and the nested
// view follows last. With one, the nested view does not wait: it finishes inside the call, while
// the outer view's end state, hook and callback wait for the animation. The order of hook and flag
// differs by direction: IsShowed turns true before ViewShowed, but ViewHidden runs before IsShowed
// turns false.
const ShowHideCase kShowHideCases[] = {
    {"show, no animation", false, true,
     {"Showing", "Showed", "IsShowed true", "ViewShowed", "callback", "nested Showing", "nested Showed"}, {}},
    {"show, animated", true, true,
     {"Showing", "anim show", "nested Showing", "nested Showed"}, {"Showed", "IsShowed true", "ViewShowed", "callback"}},
    {"hide, no animation", false, false,
     {"Hidding", "Hidden", "ViewHidden", "IsShowed false", "callback", "nested Hidding", "nested Hidden"}, {}},
    {"hide, animated", true, false,
     {"Hidding", "anim hide", "nested Hidding", "nested Hidden"}, {"Hidden", "ViewHidden", "IsShowed false", "callback"}},
};

} // namespace

TEST_F(PresenterView, ShowAndHideRunTheirStepsInOrder)
{
    for (const auto& c : kShowHideCases) {
        SCOPED_TRACE(c.name);
        Build(c.animated);
        if (!c.show) {
            // Start from a shown pair.
            presenter->ShowView();
            // An animated show is only half done after the request. Its end is reported here so
            // that the hide starts from Showed.
            if (animation) animation->InvokeShowedCallback();
        }
        // Drops the entries made while building and pre-showing, so that the comparison covers
        // this request alone.
        trace.clear();
        auto request = [&](ViewCallback cb) { c.show ? presenter->ShowView(cb) : presenter->HideView(cb); };
        request([this] { trace.push_back("callback"); });
        EXPECT_EQ(trace, c.beforeEnd);
        trace.clear();
        // Without an animation nothing runs here, and the trace just cleared matches the empty
        // afterEnd.
        if (animation) c.show ? animation->InvokeShowedCallback() : animation->InvokeHiddenCallback();
        EXPECT_EQ(trace, c.afterEnd);
        EXPECT_EQ(view->State(), c.show ? ShowState::Showed : ShowState::Hidden);
        EXPECT_EQ(view->GetGameObject()->ActiveSelf(), c.show);
        EXPECT_EQ(presenter->IsShowed(), c.show);
        Engine::Object::DestroyImmediate(view->GetGameObject());
        if (animation) Engine::Object::DestroyImmediate(animation->GetGameObject());
        // Build sets this pointer only for animated cases. The third case has no animation and
        // follows an animated one, so a pointer left over would lead to a destroyed object.
        animation = nullptr;
    }
}

TEST_F(PresenterView, RepeatedShowAndHideFollowTheStateMachine)
{
    Build(false);
    presenter->ShowView();
    trace.clear();
    int calls = 0;
    presenter->ShowView([&] { ++calls; });
    // A repeated show runs through the states and the ViewShowed hook again, but IsShowed was
    // already true and raises no change. The new callback still runs.
    EXPECT_EQ(trace, (Trace{"Showing", "Showed", "ViewShowed", "nested Showing", "nested Showed"}));
    EXPECT_EQ(calls, 1);

    presenter->HideView();
    trace.clear();
    // This goes to the view and not through the presenter. Both views pass through their hide
    // states again, while the presenter's ViewHidden and IsShowed entries do not appear.
    view->SetActive(false);
    // Already hidden: nothing is raised, the object is still switched off.
    EXPECT_EQ(trace, (Trace{"Hidding", "Hidden", "nested Hidding", "nested Hidden"}));
    // Switches the object on without telling the view, whose state stays Hidden. The next
    // SetActive(false) must still act on the object and not stop because the state already
    // matches.
    view->GetGameObject()->SetActive(true);
    trace.clear();
    view->SetActive(false);
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
}

TEST_F(PresenterView, IsReadyOnlyWhenShowed)
{
    Build(true);
    presenter->ShowView();
    // While the animation runs the state is Showing, which does not count as ready.
    EXPECT_FALSE(view->IsReady());
    animation->InvokeShowedCallback();
    EXPECT_TRUE(view->IsReady());
    presenter->HideView();
    // Readiness ends as soon as the hide is requested, before its animation has finished.
    EXPECT_FALSE(view->IsReady());
}

TEST_F(PresenterView, PresenterWithoutViewLogsAndNeitherShowsNorCallsBack)
{
    // This local hides the fixture's member of the same name. Build is not called in this test, so
    // that member is still null.
    auto* presenter = Engine::GameObject::Create("Bare")->AddComponent<NoViewPresenter>();
    presenter->InvokeInitialization(locator);
    int calls = 0, changes = 0;
    auto changed = presenter->OnIsShowedChanged.SubscribeScoped([&](bool) { ++changes; });
    presenter->ShowView([&] { ++calls; });
    EXPECT_FALSE(presenter->IsShowed());
    presenter->HideView([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(presenter->IsShowed());
    // One error for each of the two requests, and none from the initialisation without a view.
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 2u);
}

TEST_F(PresenterView, ALaterRequestDropsTheCallbackOfTheOneItSuperseded)
{
    // An animation is needed here: without one each request would finish inside its own call and
    // there would be nothing left to supersede.
    Build(true);
    Trace calls;
    presenter->ShowView([&] { calls.push_back("show"); });
    presenter->HideView([&] { calls.push_back("hide"); });
    animation->InvokeShowedCallback(); // the superseded show's end is dropped
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(view->State(), ShowState::Hidding);
    animation->InvokeHiddenCallback();
    EXPECT_EQ(calls, (Trace{"hide"}));
    EXPECT_EQ(view->State(), ShowState::Hidden);
    EXPECT_FALSE(presenter->IsShowed());

    // Same direction twice: the animation's end calls the latest waiter once.
    calls.clear();
    presenter->ShowView([&] { calls.push_back("first"); });
    presenter->ShowView([&] { calls.push_back("second"); });
    animation->InvokeShowedCallback();
    // The waiter was used up by the first report, so this second one adds nothing to calls.
    animation->InvokeShowedCallback();
    EXPECT_EQ(calls, (Trace{"second"}));

    // A show during the hide ends shown, with no hidden hook run.
    calls.clear();
    presenter->HideView([&] { calls.push_back("hide"); });
    presenter->ShowView([&] { calls.push_back("show"); });
    // The hide was superseded by the show, so this report is dropped. Otherwise the view would be
    // hidden although the latest request was to show it.
    animation->InvokeHiddenCallback();
    animation->InvokeShowedCallback();
    EXPECT_EQ(calls, (Trace{"show"}));
    EXPECT_EQ(view->State(), ShowState::Showed);
    EXPECT_TRUE(presenter->IsShowed());
    EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
}

TEST_F(PresenterView, AnimationEndAfterTheViewIsDestroyedIsDropped)
{
    Build(true);
    int calls = 0;
    presenter->ShowView([&] { ++calls; });
    Engine::Object::DestroyImmediate(view->GetGameObject());
    // The animation object is still alive and reports its end, but the view it would have informed
    // is gone, and the waiting callback is dropped with it.
    animation->InvokeShowedCallback();
    EXPECT_EQ(calls, 0);
}

TEST_F(PresenterView, NestedPresentersInitialiseAndDeinitialiseInListOrder)
{
    Trace order;
    // Gives each object its own view and presenter, all writing to the same order trace, so the
    // sequence across objects can be compared as one list.
    auto make = [&](const char* name) {
        auto* object = Engine::GameObject::Create(name);
        auto* v = object->AddComponent<TraceView>();
        v->initTrace = &order;
        v->name = name;
        auto* p = object->AddComponent<TracePresenter>();
        p->trace = &order;
        p->name = name;
        return p;
    };
    auto* parent = make("parent");
    auto* a = make("a");
    auto* b = make("b");
    // The three objects are not parented to one another. The nesting comes from this list alone,
    // and its order decides that a is handled before b.
    parent->_nestedPresenters = {Engine::Ref<Presenter>(a), Engine::Ref<Presenter>(b)};

    parent->InvokeDeinitialization(); // never initialised: nothing
    EXPECT_TRUE(order.empty());
    parent->InvokeInitialization(locator);
    ScopedServiceLocator other;
    // A second initialisation is ignored: the first locator stays, and the order trace below holds
    // a single round of entries.
    parent->InvokeInitialization(other);
    EXPECT_EQ(parent->ServiceLocator(), &locator);
    EXPECT_EQ(order, (Trace{"init view a", "init a", "init view b", "init b", "init view parent", "init parent"}));
    order.clear();
    parent->InvokeDeinitialization();
    // Deinitialisation keeps the same order as initialisation, children before parent and view
    // before presenter. It is not reversed.
    EXPECT_EQ(order, (Trace{"deinit view a", "deinit a", "deinit view b", "deinit b", "deinit view parent", "deinit parent"}));
    order.clear();
    Engine::Object::DestroyImmediate(parent->GetGameObject()); // the destroy hook finds nothing to do
    EXPECT_TRUE(order.empty());
}
