/*
 * Turns the things a routine can co_await into conditions to poll, and frees the coroutine frame
 * on destruction or move assignment. Frame numbers and deadlines are fixed when the co_await is
 * evaluated: a 2-second wait begun at game time 10 ends at the first poll that sees 12 or more.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (_handle) _handle.destroy();
}

using Promise = Routine::promise_type;

Promise::PollAwaiter Promise::await_transform(NextFrame)
{
    auto frame = Time::FrameCount();
    return PollAwaiter{this, [frame] { return Time::FrameCount() > frame; }};
}

Promise::PollAwaiter Promise::await_transform(WaitForSeconds wait)
{
    double until = Time::GameTime() + wait.seconds;
    return PollAwaiter{this, [until] { return Time::GameTime() >= until; }};
}

Promise::PollAwaiter Promise::await_transform(WaitForSecondsRealtime wait)
{
    double until = Time::RealTime() + wait.seconds;
    return PollAwaiter{this, [until] { return Time::RealTime() >= until; }};
}

Promise::PollAwaiter Promise::await_transform(WaitUntil wait)
{
    return PollAwaiter{this, std::move(wait.condition)};
}

Promise::PollAwaiter Promise::await_transform(WaitWhile wait)
{
    return PollAwaiter{this, [c = std::move(wait.condition)] { return !c(); }};
}

Promise::PollAwaiter Promise::await_transform(std::shared_ptr<AsyncOperation> operation)
{
    return PollAwaiter{this, [operation] { return !operation || operation->IsDone(); }};
}

void Promise::NestedAwaiter::await_resume()
{
    if (!routine._handle) return;
    auto& promise = routine._handle.promise();
    // Unlinked before the rethrow, which would skip it: the child's frame dies with this awaiter,
    // and the scheduler follows child links to find what to resume.
    if (promise.parent) promise.parent.promise().child = {};
    if (promise.error) std::rethrow_exception(promise.error);
}

} // namespace Engine
