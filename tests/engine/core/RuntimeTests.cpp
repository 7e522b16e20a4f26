/*
 * Checks the order in which the runtime loads scenes, calls component hooks and destroys objects.
 * Most tests attach a journaling component, drive the runtime by switching objects, loading scenes
 * or stepping frames, and then compare the journal with the expected sequence. Outside a frame a
 * plain load takes effect at once, whereas one requested during a frame waits for its end. The
 * other tests follow references, searches, time scaling and exceptions thrown by hooks.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::GameObject;

// Writes each hook it receives into a shared journal as "<name>:<hook>".
class Journaled : public Engine::Component {
public:
    // The journal is borrowed and written to as late as the destroy hook, so it has to outlive the
    // component.
    explicit Journaled(std::vector<std::string>* journal) : _journal(journal) {}

protected:
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* hook) { _journal->push_back(GetGameObject()->Name() + ":" + hook); }
    std::vector<std::string>* _journal;
};

// Switches another object on from its own OnEnable.
class SwitchesOn : public Engine::Component {
public:
    // The target is borrowed and must still exist whenever this component is enabled.
    explicit SwitchesOn(GameObject* other) : _other(other) {}

protected:
    // Runs while the runtime is still in the middle of activating this component's own subtree, so
    // one switch is nested inside another.
    void OnEnable() override { _other->SetActive(true); }

private:
    GameObject* _other;
};

// Outlives the runtime, whose teardown still writes to it.
struct Journal {
    std::vector<std::string> journal;
};

// Bases are constructed in the order listed and destroyed in reverse. With Journal first, the list
// is still there while EngineFixture is torn down; swapping the two would leave the last hooks
// writing to a dead vector.
class RuntimeTest : protected Journal, public Testing::EngineFixture {
protected:
    // Creation order matters: the expected journals list the hooks of a before those of b.
    void BuildPair(const char* a, const char* b)
    {
        GameObject::Create(a)->AddComponent<Journaled>(&journal);
        GameObject::Create(b)->AddComponent<Journaled>(&journal);
    }
};

TEST_F(RuntimeTest, SingleLoadDestroysOldThenChangesActiveSceneThenWakesAllThenStartsAll)
{
    Runtime().RegisterScene("First", [this](Engine::SceneInstance&) { BuildPair("old1", "old2"); });
    Runtime().RegisterScene("Second", [this](Engine::SceneInstance&) { BuildPair("new1", "new2"); });
    Runtime().OnActiveSceneChanged.Subscribe(
        [this](Engine::SceneInstance*, Engine::SceneInstance* next) { journal.push_back("active:" + next->Name()); });

    Runtime().LoadScene("First");
    // Lets the first scene get through start and update, so that clearing the journal leaves just
    // the effects of the second load.
    Step();
    journal.clear();

    Runtime().LoadScene("Second");
    Step();

    // Both old objects are gone before the active scene changes, and both new ones are awake and
    // enabled before either starts. Interleaving the objects at any phase would break this list.
    std::vector<std::string> expected = {
        "old1:disable", "old1:destroy", "old2:disable", "old2:destroy", "active:Second",
        "new1:wake", "new1:enable", "new2:wake", "new2:enable",
        "new1:start", "new2:start", "new1:update", "new2:update"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(Runtime().ActiveScene()->Name(), "Second");
}

TEST_F(RuntimeTest, LoadRequestedDuringAFrameHappensAtItsEnd)
{
    Runtime().RegisterScene("A", [](Engine::SceneInstance&) { GameObject::Create("a"); });
    Runtime().RegisterScene("B", [](Engine::SceneInstance&) { GameObject::Create("b"); });
    Runtime().LoadScene("A");
    Runtime().OnBeforeRender.Subscribe([this] {
        // The hook runs again on later frames, so this check keeps it from requesting B once B is
        // active.
        if (Runtime().ActiveScene()->Name() == "A") {
            // There is no scene to return yet, because the load is put off until the frame ends.
            EXPECT_EQ(Runtime().LoadScene("B"), nullptr);
        }
    });
    Step();
    EXPECT_EQ(Runtime().ActiveScene()->Name(), "B");
}

TEST_F(RuntimeTest, AdditiveLoadKeepsTheActiveSceneAndAsyncLoadCompletesAfterAFrame)
{
    Runtime().RegisterScene("Main", [](Engine::SceneInstance&) { GameObject::Create("main"); });
    Runtime().RegisterScene("Map", [](Engine::SceneInstance&) { GameObject::Create("map"); });
    Runtime().LoadScene("Main");
    int changes = 0;
    // Subscribed after Main is loaded, so the count would show a change caused by the additive
    // load alone.
    Runtime().OnActiveSceneChanged.Subscribe([&](auto*, auto*) { ++changes; });

    auto op = Runtime().LoadSceneAsync("Map", Engine::LoadSceneMode::Additive);
    EXPECT_FALSE(op->IsDone());
    Step();
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(op->Scene()->Name(), "Map");
    EXPECT_EQ(Runtime().ActiveScene()->Name(), "Main");
    EXPECT_EQ(Runtime().LoadedScenes().size(), 2u);
    EXPECT_EQ(changes, 0);
}

TEST_F(RuntimeTest, PersistentObjectsSurviveASingleLoad)
{
    Engine::Ref<GameObject> kept;
    Engine::Ref<GameObject> dropped;
    Runtime().RegisterScene("A", [&](Engine::SceneInstance&) {
        kept = GameObject::Create("kept");
        dropped = GameObject::Create("dropped");
    });
    Runtime().RegisterScene("B", [](Engine::SceneInstance&) {});
    Runtime().LoadScene("A");
    // Has to come before the next load, which destroys what still belongs to A.
    Runtime().DontDestroyOnLoad(kept.Get());
    Runtime().LoadScene("B");
    EXPECT_TRUE(kept);
    // No frame is stepped in between: the single load itself has already cleared the reference.
    EXPECT_FALSE(dropped);
}

TEST_F(RuntimeTest, RefReadsAsNoneOnceTheObjectIsDestroyedAtTheEndOfTheFrame)
{
    auto* object = GameObject::Create("target");
    auto* component = object->AddComponent<Journaled>(&journal);
    Engine::Ref<GameObject> ref(object);
    // Refers to the component, which is never destroyed directly; it must go when its object goes.
    Engine::Ref<Journaled> componentRef(component);

    Runtime().OnFrameBegin.Subscribe([&] {
        // Destroying at the start of the frame leaves the rest of that frame to show that the
        // object is still reachable. The check on the reference stops a second attempt in a later
        // frame.
        if (ref) Engine::Object::Destroy(ref.Get());
    });
    Runtime().OnBeforeRender.Subscribe([&] {
        // Still there within the frame it was destroyed in.
        if (Runtime().Clocks().frameCount == 1) {
            EXPECT_TRUE(ref);
        }
    });
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(journal.back(), "target:destroy");
}

TEST_F(RuntimeTest, DeactivatingAParentDisablesTheSubtreeAndInactiveObjectsWakeWhenFirstActivated)
{
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent);
    // Switched off before the component is added, so adding it must not wake it.
    child->SetActive(false);
    child->AddComponent<Journaled>(&journal);
    EXPECT_TRUE(journal.empty());

    child->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"child:wake", "child:enable"}));
    parent->SetActive(false);
    EXPECT_EQ(journal.back(), "child:disable");
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own switch stays on; it is inactive just because its parent is.
    EXPECT_TRUE(child->ActiveSelf());
}

TEST_F(RuntimeTest, AHookSwitchingAnotherObjectOnLeavesTheSwitchUnderWayWhole)
{
    auto* other = GameObject::Create("other");
    other->SetActive(false);
    GameObject::Create("o1", other)->AddComponent<Journaled>(&journal);
    GameObject::Create("o2", other)->AddComponent<Journaled>(&journal);
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    auto* a = GameObject::Create("a", parent);
    // Added before the journaling component on the same object, so the other subtree is switched
    // on before a records anything and while b is still waiting.
    a->AddComponent<SwitchesOn>(other);
    a->AddComponent<Journaled>(&journal);
    GameObject::Create("b", parent)->AddComponent<Journaled>(&journal);

    parent->SetActive(true);
    // The nested switch completes for o1 and o2, then the outer one carries on with a and b. None
    // is skipped or woken twice.
    EXPECT_EQ(journal, (std::vector<std::string>{"o1:wake", "o1:enable", "o2:wake", "o2:enable", "a:wake", "a:enable", "b:wake", "b:enable"}));
    // Again, over the lists the first switch left behind: woken once, so only enabled now.
    parent->SetActive(false);
    // The other object needs switching off separately, as it is not under parent; otherwise the
    // hook would find it already on.
    other->SetActive(false);
    journal.clear();
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"o1:enable", "o2:enable", "a:enable", "b:enable"}));
}

TEST_F(RuntimeTest, ComponentsInChildrenIntoAListReplaceWhatItHeld)
{
    auto* root = GameObject::Create("root");
    auto* first = GameObject::Create("first", root)->AddComponent<Journaled>(&journal);
    auto* second = GameObject::Create("second", root)->AddComponent<Journaled>(&journal);
    // Starts with a stale entry, which would remain in front if the results were appended.
    std::vector<Journaled*> found{nullptr};
    root->GetComponentsInChildren(found);
    EXPECT_EQ(found, (std::vector<Journaled*>{first, second}));
    second->GetGameObject()->SetActive(false);
    root->GetComponentsInChildren(found);
    EXPECT_EQ(found, (std::vector<Journaled*>{first}));
}

TEST_F(RuntimeTest, FindObjectsOfTypeSeesInactiveObjectsOnlyWhenAsked)
{
    GameObject::Create("on")->AddComponent<Journaled>(&journal);
    auto* off = GameObject::Create("off");
    off->AddComponent<Journaled>(&journal);
    off->SetActive(false);
    EXPECT_EQ(Runtime().FindObjectsOfType<Journaled>().size(), 1u);
    EXPECT_EQ(Runtime().FindObjectsOfType<Journaled>(true).size(), 2u);
}

TEST_F(RuntimeTest, TimeScaleZeroStopsGameTimeAndFixedStepsButNotFrames)
{
    struct Counter : Engine::Component {
        int fixed = 0;
        void OnFixedUpdate() override { ++fixed; }
    };
    auto* counter = GameObject::Create("c")->AddComponent<Counter>();
    // At this length a frame brings one fixed step, so ten frames give ten.
    Driver().SetFrameLength(0.02);
    Step(10);
    EXPECT_EQ(counter->fixed, 10);
    Runtime().Clocks().timeScale = 0;
    // Taken after the scale is set to zero, so any game time gained in the next ten frames would
    // show.
    double before = Runtime().Clocks().gameTime;
    Step(10);
    EXPECT_EQ(counter->fixed, 10);
    EXPECT_EQ(Runtime().Clocks().gameTime, before);
    EXPECT_EQ(Runtime().Clocks().frameCount, 20);
}

TEST_F(RuntimeTest, AThrowingHookIsLoggedWithTheObjectPathAndTheFrameGoesOn)
{
    struct Thrower : Engine::Component {
        void OnUpdate() override { throw std::runtime_error("boom"); }
    };
    auto* root = GameObject::Create("root");
    GameObject::Create("bad", root)->AddComponent<Thrower>();
    GameObject::Create("good")->AddComponent<Journaled>(&journal);
    Step();
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Exception, "root/bad: boom"));
    // The object that throws was created first, so the later one still getting its update shows
    // that the exception did not end the frame.
    EXPECT_EQ(journal.back(), "good:update");
}

} // namespace
