/*
 * Checks how the engine's coroutine operations start, finish, fail and get cancelled. A source
 * completes its operation at once, but a coroutine awaiting it continues only when the runtime is
 * pumped, so the tests pump before they look at an awaiter's result.
 */
#include <stop_token>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Async.h"
#include "tests/support/EngineFixture.h"

namespace {

class AsyncTest : public Testing::EngineFixture {};

Engine::Async<int> AddOne(Engine::Async<int> inner)
{
    int v = co_await inner;
    co_return v + 1;
}

Engine::Async<void> Fail()
{
    // The co_return below is never reached, but it makes this function a coroutine, so the
    // exception is stored in the operation instead of leaving the call.
    throw std::runtime_error("nope");
    co_return;
}

TEST_F(AsyncTest, StartsEagerlyAndResumesAwaitersOnTheMainLoop)
{
    Engine::AsyncSource<int> source;
    auto op = AddOne(source.GetAsync());
    EXPECT_FALSE(op.IsDone());
    source.SetResult(1);
    EXPECT_FALSE(op.IsDone()); // the continuation waits for the main loop
    Runtime().Pump();
    ASSERT_TRUE(op.IsDone());
    EXPECT_EQ(op.Result(), 2);
}

TEST_F(AsyncTest, CarriesAFailureAsItsException)
{
    auto op = Fail();
    ASSERT_TRUE(op.IsFaulted());
    EXPECT_THROW(op.Result(), std::runtime_error);
}

TEST_F(AsyncTest, AnAbandonedSourceFailsItsOperation)
{
    Engine::Async<int> op;
    {
        // The source is destroyed at the end of this block without a result, while the operation
        // lives on outside.
        Engine::AsyncSource<int> source;
        op = source.GetAsync();
    }
    ASSERT_TRUE(op.IsFaulted());
    EXPECT_THROW(op.Result(), Engine::BrokenPromise);
}

TEST_F(AsyncTest, StopTokenCancelsAndAwaitersSeeTheCancellation)
{
    std::stop_source stop;
    Engine::AsyncSource<int> source(stop.get_token());
    auto op = AddOne(source.GetAsync());
    stop.request_stop();
    // The awaiting coroutine sees the cancellation only when it is resumed here.
    Runtime().Pump();
    ASSERT_TRUE(op.IsFaulted());
    EXPECT_THROW(op.Result(), Engine::OperationCanceled);
    // Cancelling already settled the operation, so a late result is refused.
    EXPECT_FALSE(source.SetResult(5));
}

} // namespace
