/*
 * Checks when coroutines owned by a component start, resume and end. The coroutines append numbers
 * to a shared list, and each test steps frames and compares the list, so both the order of the
 * work and its frame are visible. Stopping is tested through the owner being switched off and
 * through a routine stopping itself; waits cover frames, conditions, seconds, child routines and
 * async results.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Async.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::GameObject;

// Has no behaviour of its own; it is here to own routines, whose life is tied to its active and
// enabled state.
struct Host : Engine::Component {};

class RoutineTest : public Testing::EngineFixture {
protected:
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<int> marks;
};

// The coroutine keeps the bare pointer across its waits, so the list has to outlive the routine.
// The fixture's member does.
Engine::Routine MarkThenWaitFrames(std::vector<int>* marks)
{
    marks->push_back(1);
    co_await Engine::NextFrame{};
    marks->push_back(2);
    co_await Engine::NextFrame{};
    marks->push_back(3);
}

// Conditions that own something (a shared pointer), declared before the co_await as such waits
// must be.
Engine::Routine WaitOnOwnedConditions(std::shared_ptr<int> flag, std::vector<int>* marks)
{
    const Engine::WaitUntil set{[flag] { return *flag == 1; }};
    co_await set;
    marks->push_back(1);
    const Engine::WaitWhile held{[flag] { return *flag == 1; }};
    co_await held;
    marks->push_back(2);
}

TEST_F(RoutineTest, RunsToItsFirstWaitInsideStartThenOncePerFrame)
{
    // The first mark is made before StartRoutine returns, so it is there without any frame having
    // been stepped.
    auto handle = host->StartRoutine(MarkThenWaitFrames(&marks));
    EXPECT_EQ(marks, std::vector<int>{1});
    EXPECT_TRUE(handle.IsRunning());
    Step();
    EXPECT_EQ(marks, (std::vector<int>{1, 2}));
    Step();
    EXPECT_EQ(marks, (std::vector<int>{1, 2, 3}));
    // No wait follows the third mark, so the routine finishes in the same frame that made it.
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AConditionOwningStateIsKeptAndReleasedOnce)
{
    auto flag = std::make_shared<int>(0);
    auto handle = host->StartRoutine(WaitOnOwnedConditions(flag, &marks));
    Step();
    EXPECT_TRUE(marks.empty());
    *flag = 1;
    // The first condition now passes, but the second holds while the flag is still 1, so just one
    // mark appears.
    Step();
    EXPECT_EQ(marks, std::vector<int>{1});
    *flag = 2;
    Step(2);
    EXPECT_EQ(marks, (std::vector<int>{1, 2}));
    EXPECT_FALSE(handle.IsRunning());
    // The coroutine's parameter and both lambdas held copies. A count of 1 leaves the test's own
    // pointer, while a leaked copy would raise it and a double release would lower it.
    EXPECT_EQ(flag.use_count(), 1) << "each condition's copy of the flag is gone";
}

TEST_F(RoutineTest, StopsWhenItsObjectIsSwitchedOffOrItsComponentDisabled)
{
    auto first = host->StartRoutine(MarkThenWaitFrames(&marks));
    host->GetGameObject()->SetActive(false);
    EXPECT_FALSE(first.IsRunning());
    // Switching the object on again does not revive the first routine; its handle had already
    // reported the end.
    host->GetGameObject()->SetActive(true);
    auto second = host->StartRoutine(MarkThenWaitFrames(&marks));
    host->SetEnabled(false);
    Step(3);
    // Two routines each left their first mark, and neither got to its second.
    EXPECT_EQ(marks, (std::vector<int>{1, 1}));
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(RoutineTest, ASwitchedOffComponentStartsNothing)
{
    host->GetGameObject()->SetActive(false);
    auto handle = host->StartRoutine(MarkThenWaitFrames(&marks));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(marks.empty());
}

Engine::Routine WaitScaledAndReal(std::vector<int>* marks, bool real)
{
    if (real)
        co_await Engine::WaitForSecondsRealtime{0.5};
    else
        co_await Engine::WaitForSeconds{0.5};
    marks->push_back(real ? 2 : 1);
}

TEST_F(RoutineTest, ScaledWaitHoldsAtTimeScaleZeroWhileRealTimeWaitGoesOn)
{
    Runtime().Clocks().timeScale = 0;
    host->StartRoutine(WaitScaledAndReal(&marks, false));
    host->StartRoutine(WaitScaledAndReal(&marks, true));
    // Two seconds pass for the real-time wait of 0.5, while the scaled one has gained nothing and
    // still needs its full half second.
    Driver().StepSeconds(2.0);
    EXPECT_EQ(marks, std::vector<int>{2});
    Runtime().Clocks().timeScale = 1;
    Driver().StepSeconds(0.6);
    EXPECT_EQ(marks, (std::vector<int>{2, 1}));
}

Engine::Routine Child(std::vector<int>* marks)
{
    marks->push_back(10);
    co_await Engine::NextFrame{};
    marks->push_back(11);
}

Engine::Routine Parent(std::vector<int>* marks)
{
    // The child runs up to its own wait within this expression, and the parent continues in the
    // frame where the child ends, which is why 11 and 20 arrive in one step.
    co_await Child(marks);
    marks->push_back(20);
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndResumesItsParentWhenItEnds)
{
    host->StartRoutine(Parent(&marks));
    EXPECT_EQ(marks, std::vector<int>{10});
    Step();
    EXPECT_EQ(marks, (std::vector<int>{10, 11, 20}));
}

Engine::Routine ThrowAfterAFrame()
{
    // Waiting first makes the exception surface during a frame update and not inside StartRoutine.
    co_await Engine::NextFrame{};
    throw std::runtime_error("broken step");
}

TEST_F(RoutineTest, AnEscapingExceptionIsLoggedWithThePathAndReported)
{
    bool reported = false;
    host->StartRoutine(ThrowAfterAFrame(), [&](std::exception_ptr) { reported = true; });
    Step();
    EXPECT_TRUE(reported);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Exception, "host: broken step"));
}

Engine::Routine StopSelf(Host* host, Engine::RoutineHandle* self, std::vector<int>* marks)
{
    // This wait lets the caller store the result of StartRoutine in the handle before it is read
    // through the pointer.
    co_await Engine::NextFrame{};
    host->StopRoutine(*self);
    marks->push_back(1); // stopping the running routine takes effect at its next wait
    co_await Engine::NextFrame{};
    marks->push_back(2);
}

TEST_F(RoutineTest, StoppingTheRunningRoutineEndsItAtItsNextWait)
{
    Engine::RoutineHandle handle;
    handle = host->StartRoutine(StopSelf(host, &handle, &marks));
    // A separate copy, so the final check does not depend on what stopping does to the handle
    // passed in.
    Engine::RoutineHandle observer = handle;
    Step(3);
    EXPECT_EQ(marks, std::vector<int>{1});
    EXPECT_FALSE(observer.IsRunning());
}

Engine::Routine AwaitValue(Engine::Async<int> op, std::vector<int>* marks)
{
    int value = co_await op;
    marks->push_back(value);
}

TEST_F(RoutineTest, WaitsForAnAsyncOperation)
{
    Engine::AsyncSource<int> source;
    host->StartRoutine(AwaitValue(source.GetAsync(), &marks));
    Step(3);
    EXPECT_TRUE(marks.empty());
    // Completing the source between frames is enough; the routine picks the value up by the next
    // step.
    source.SetResult(42);
    Step();
    EXPECT_EQ(marks, std::vector<int>{42});
}

} // namespace
