/*
 * Drive serial and parallel task groups through small scripted steps and compare what ran, in
 * which order, with the states the group raised. A test builds a root with a group, adds child
 * objects that carry steps, then calls Initialize and Activate and advances frames by hand. Steps
 * report through a global journal pointer that the fixture sets, while Watch collects state
 * changes. Children have to be added before Initialize, because the group collects them once.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/Tasks/ParallelTasks.h"
#include "framework/Tasks/SerialTasks.h"
#include "framework/Tasks/SimpleTask.h"
#include "framework/Tasks/WaitForSecondsTask.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::GameObject;
using Korrin::Tasks::BaseTask;
using Korrin::Tasks::ParallelTasks;
using Korrin::Tasks::SerialTasks;
using Korrin::Tasks::State;

// Steps are created by AddComponent without arguments, so they reach the running test's journal
// through this pointer. It is null outside a TaskTreeTest.
std::vector<std::string>* g_journal = nullptr;

// Succeeds (or fails) inside its activation, noting whether its object was on.
struct SyncStep : BaseTask {
    bool succeed = true;
    void Activate() override
    {
        // The base call comes first so the step is in progress before Done ends it.
        BaseTask::Activate();
        g_journal->push_back(Name() + (GetGameObject()->ActiveSelf() ? ":on" : ":off"));
        Done(succeed);
    }
};

// Waits a number of frames, then succeeds.
struct FramesStep : BaseTask {
    int frames = 1;
    // Returning true selects the routine below for the activation, so the step ends on a later
    // frame instead of inside Activate.
    bool InvokeAsync() const override { return true; }
    Engine::Routine IE_ActivationAsync() override
    {
        for (int i = 0; i < frames; ++i) co_await Engine::NextFrame{};
        g_journal->push_back(Name() + ":done");
        Done(true);
    }
};

// Nothing calls Done here, so once activated it stays in progress until it is stopped from
// outside.
struct NeverStep : BaseTask {};

struct ThrowingStep : BaseTask {
    void Activate() override
    {
        BaseTask::Activate();
        throw std::runtime_error("step failed");
    }
};

struct ThrowingAsyncStep : BaseTask {
    bool InvokeAsync() const override { return true; }
    Engine::Routine IE_ActivationAsync() override
    {
        // After this wait the exception is thrown inside the routine, where the caller of Activate
        // can no longer catch it.
        co_await Engine::NextFrame{};
        throw std::runtime_error("async step failed");
    }
};

// Kept apart from the fixture so it can be its first base: bases are destroyed in reverse order,
// so a state change raised while the engine fixture shuts down still finds a live vector.
struct Journal {
    std::vector<std::string> journal;
    std::vector<State> states;
};

class TaskTreeTest : protected Journal, public Testing::EngineFixture {
protected:
    TaskTreeTest() { g_journal = &journal; }
    ~TaskTreeTest() override { g_journal = nullptr; }

    template <class Group>
    Group* MakeGroup()
    {
        // Replaces root, and AddChild attaches to the latest one. A plain step can stand in for
        // Group when a test needs a lone task.
        root = GameObject::Create("Tasks");
        return root->AddComponent<Group>();
    }
    template <class Step>
    Step* AddChild(const std::string& name)
    {
        return GameObject::Create(name, root)->AddComponent<Step>();
    }
    std::vector<State> Watch(BaseTask* task)
    {
        // Records only changes raised after this call; earlier ones are lost.
        task->OnStateChanged.Subscribe([this](State s) { states.push_back(s); });
        return {};
    }

    GameObject* root = nullptr;
};

TEST_F(TaskTreeTest, EmptyGroupsReportInprogressThenSuccessWithinActivate)
{
    for (int kind = 0; kind < 2; ++kind) {
        states.clear();
        // The cast gives both branches of the conditional one type, since pointers to the two
        // group classes have no common type by themselves.
        BaseTask* group = kind == 0 ? static_cast<BaseTask*>(MakeGroup<SerialTasks>()) : MakeGroup<ParallelTasks>();
        group->Initialize();
        // Subscribed after Initialize, so the comparison covers only what Activate raises.
        Watch(group);
        group->Activate();
        EXPECT_EQ(states, (std::vector<State>{State::Inprogress, State::Success})) << "group kind " << kind;
    }
}

TEST_F(TaskTreeTest, SerialRunsSynchronousChildrenInOrderWithinOneCallEachSwitchedOnThenOff)
{
    auto* group = MakeGroup<SerialTasks>();
    auto* a = AddChild<SyncStep>("a");
    auto* b = AddChild<SyncStep>("b");
    // A failed child doesn't stop the group: c still runs and the group ends in Success.
    b->succeed = false;
    auto* c = AddChild<SyncStep>("c");
    // A child object without a task is left out of the sequence, and its active flag stays
    // untouched.
    GameObject::Create("no task here", root);
    group->Initialize();
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf());

    group->Activate();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:on", "b:on", "c:on"}));
    EXPECT_EQ(group->State(), State::Success);
    for (auto* t : {a, b, c}) {
        // Finished children go back to Inactive, so neither a's success nor b's failure can be
        // read from them afterwards.
        EXPECT_EQ(t->State(), State::Inactive);
        EXPECT_FALSE(t->GetGameObject()->ActiveSelf());
    }
    EXPECT_TRUE(root->Find("no task here")->ActiveSelf());
}

TEST_F(TaskTreeTest, ActivatingASerialGroupAgainWithoutRestartSucceedsAtOnce)
{
    auto* group = MakeGroup<SerialTasks>();
    AddChild<SyncStep>("a");
    group->Initialize();
    group->Activate();
    journal.clear();
    Watch(group);
    // The first run used up the children and only Restart goes back to the first, so nothing is
    // left to run. Both states are still raised.
    group->Activate();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(states, (std::vector<State>{State::Inprogress, State::Success}));
}

TEST_F(TaskTreeTest, ParallelWaitsForItsSlowestChild)
{
    auto* group = MakeGroup<ParallelTasks>();
    AddChild<SyncStep>("fast");
    AddChild<FramesStep>("slow");
    group->Initialize();
    group->Activate();
    // "fast" has already ended inside Activate, but "slow" needs one more frame.
    EXPECT_EQ(group->State(), State::Inprogress);
    Step();
    EXPECT_EQ(group->State(), State::Success);
    EXPECT_EQ(journal, (std::vector<std::string>{"fast:on", "slow:done"}));
}

TEST_F(TaskTreeTest, ParallelWithAChildThatNeverEndsNeverSucceeds)
{
    auto* group = MakeGroup<ParallelTasks>();
    AddChild<NeverStep>("never");
    group->Initialize();
    group->Activate();
    Step(10);
    EXPECT_EQ(group->State(), State::Inprogress);
}

TEST_F(TaskTreeTest, RestartStopsTheRunningChildAndStartsOverFromTheFirst)
{
    auto* group = MakeGroup<SerialTasks>();
    auto* first = AddChild<FramesStep>("first");
    first->frames = 2;
    AddChild<SyncStep>("second");
    group->Initialize();
    group->Activate();
    // One of the two frames has passed, so without the Restart the routine would finish on the
    // next one.
    Step();
    group->Restart();
    // -1 means that no child has been started.
    EXPECT_EQ(group->Index(), -1);
    EXPECT_EQ(group->State(), State::Inactive);
    EXPECT_EQ(first->State(), State::Inactive);
    Step(3);
    EXPECT_TRUE(journal.empty()); // the stopped routine never finished

    group->Activate();
    // "first" waits its full two frames again, then "second" runs in the same frame because it is
    // synchronous.
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"first:done", "second:on"}));
    EXPECT_EQ(group->State(), State::Success);
}

TEST_F(TaskTreeTest, DoneTwiceRaisesOnce)
{
    auto* task = MakeGroup<NeverStep>();
    Watch(task);
    // The task was not activated, so no Inprogress comes before the Success. The second call finds
    // it already ended and raises nothing.
    task->Done(true);
    task->Done(true);
    EXPECT_EQ(states, std::vector<State>{State::Success});
}

TEST_F(TaskTreeTest, InitializeCollectsChildrenOnce)
{
    auto* group = MakeGroup<SerialTasks>();
    AddChild<SyncStep>("a");
    group->Initialize();
    AddChild<SyncStep>("added later");
    group->Initialize();
    EXPECT_EQ(group->Tasks().size(), 1u);
}

TEST_F(TaskTreeTest, AThrowingStepIsLoggedWithItsPathAndFailsSoTheSequenceGoesOn)
{
    auto* group = MakeGroup<SerialTasks>();
    AddChild<ThrowingStep>("throws");
    AddChild<ThrowingAsyncStep>("throws later");
    AddChild<SyncStep>("after");
    group->Initialize();
    group->Activate();
    // "throws" fails inside Activate and the group moves on at once; "throws later" needs a frame
    // before it fails and lets "after" run.
    Step(2);
    EXPECT_EQ(group->State(), State::Success);
    EXPECT_EQ(journal, std::vector<std::string>{"after:on"});
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Exception, "Tasks/throws: step failed"));
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Exception, "Tasks/throws later: async step failed"));
}

TEST_F(TaskTreeTest, AnAsynchronousStepOnASwitchedOffObjectFailsWithAMessage)
{
    auto* step = GameObject::Create("Off")->AddComponent<FramesStep>();
    step->GetGameObject()->SetActive(false);
    step->Initialize();
    step->Activate();
    // The failure shows without a frame step. A routine can't run on an object that is off, so
    // waiting for it would block a sequence forever.
    EXPECT_EQ(step->State(), State::Failure);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "Off can't run its activation while switched off"));
}

TEST_F(TaskTreeTest, WaitForSecondsHoldsAtTimeScaleZero)
{
    auto* group = MakeGroup<SerialTasks>();
    auto* wait = AddChild<Korrin::Tasks::WaitForSecondsTask>("wait");
    wait->_seconds = 0.5f;
    auto* simple = AddChild<Korrin::Tasks::SimpleTask>("simple");
    int raised = 0;
    simple->OnActivate.Subscribe([&] { ++raised; });
    group->Initialize();
    Runtime().Clocks().timeScale = 0;
    group->Activate();
    // A whole second passes in the driver, but at scale 0 none of it counts towards the 0.5.
    Driver().StepSeconds(1.0);
    EXPECT_EQ(raised, 0);
    Runtime().Clocks().timeScale = 1;
    // 0.6 is more than the 0.5 wait, and the next step is activated in the same advance.
    Driver().StepSeconds(0.6);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(group->State(), State::Success);
}


// Both groups stop what runs under them: Deactivate switches every running child off, and
// Deinitialize resets every child, finished or not.
template <class Group>
void CheckDeactivateAndDeinitializeReachEveryChild(GameObject*& root)
{
    root = GameObject::Create("Tasks");
    auto* group = root->AddComponent<Group>();
    auto* done = GameObject::Create("done", root)->AddComponent<SyncStep>();
    auto* running = GameObject::Create("running", root)->AddComponent<NeverStep>();
    group->Initialize();
    group->Activate();
    // In a serial group "done" ends at once and hands over; in a parallel one both start together.
    // Either way only "running" is still in progress here.
    ASSERT_EQ(running->State(), State::Inprogress);
    ASSERT_TRUE(running->GetGameObject()->ActiveSelf());

    group->Deactivate();
    EXPECT_EQ(group->State(), State::Inactive);
    EXPECT_EQ(running->State(), State::Inactive);
    EXPECT_FALSE(running->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(done->GetGameObject()->ActiveSelf());

    // Without this a serial group would not start over from "done".
    group->Restart();
    group->Activate();
    ASSERT_EQ(running->State(), State::Inprogress);
    group->Deinitialize();
    EXPECT_EQ(group->State(), State::Inactive);
    EXPECT_EQ(done->State(), State::Inactive);
    EXPECT_EQ(running->State(), State::Inactive);
}

TEST_F(TaskTreeTest, DeactivateAndDeinitializeReachEveryChildOfEitherGroup)
{
    {
        // Names the group in a failure message. An ASSERT inside the helper leaves only the
        // helper, so the parallel check still runs after a serial failure.
        SCOPED_TRACE("serial");
        CheckDeactivateAndDeinitializeReachEveryChild<SerialTasks>(root);
    }
    {
        SCOPED_TRACE("parallel");
        CheckDeactivateAndDeinitializeReachEveryChild<ParallelTasks>(root);
    }
}

} // namespace
