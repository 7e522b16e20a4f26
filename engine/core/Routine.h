#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Async.h"
#include "engine/core/AsyncOperation.h"

namespace Engine {

// Waits a routine can co_await.
struct NextFrame {};
struct WaitForSeconds {
    double seconds; // scaled game time: a time scale of 0 holds it
};
struct WaitForSecondsRealtime {
    double seconds;
};
// A condition whose lambda owns something (a captured shared or weak pointer) is declared
// before the co_await, never written inside it: GCC 12 destroys such temporaries of a co_await
// expression twice. Captures of plain values are safe either way.
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

// A frame-stepped coroutine owned by a component (Component::StartRoutine). It runs at once up
// to its first wait and is then resumed by the main loop after the frame's update, when its
// wait is over. co_await another Routine to run it nested; co_await an Async or an
// AsyncOperation to wait for it.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::function<bool()> ready; // the current wait; empty means the next frame
        Handle child;                // the nested routine being awaited
        Handle parent;               // who awaits this one
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept
            {
                if (Handle p = h.promise().parent) return p;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct PollAwaiter {
            promise_type* promise;
            std::function<bool()> condition;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) { promise->ready = std::move(condition); }
            void await_resume() { promise->ready = nullptr; }
        };

        PollAwaiter await_transform(NextFrame);
        PollAwaiter await_transform(WaitForSeconds wait);
        PollAwaiter await_transform(WaitForSecondsRealtime wait);
        PollAwaiter await_transform(WaitUntil wait);
        PollAwaiter await_transform(WaitWhile wait);
        PollAwaiter await_transform(std::shared_ptr<AsyncOperation> operation);

        template <class T>
        auto await_transform(Async<T> operation)
        {
            struct Awaiter {
                promise_type* promise;
                Async<T> operation;
                bool await_ready() const { return operation.IsDone(); }
                void await_suspend(Handle)
                {
                    promise->ready = [op = operation] { return op.IsDone(); };
                }
                decltype(auto) await_resume()
                {
                    promise->ready = nullptr;
                    if constexpr (std::is_void_v<T>)
                        operation.Result();
                    else
                        return T(operation.Result());
                }
            };
            return Awaiter{this, std::move(operation)};
        }

        struct NestedAwaiter;
        NestedAwaiter await_transform(Routine routine);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(_handle); }
    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

struct Routine::promise_type::NestedAwaiter {
    Routine routine;
    bool await_ready() const noexcept { return !routine._handle || routine._handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent)
    {
        parent.promise().child = routine._handle;
        routine._handle.promise().parent = parent;
        return routine._handle;
    }
    void await_resume();
};

inline Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine routine)
{
    return NestedAwaiter{std::move(routine)};
}

// The scheduler's record of one started routine.
struct RoutineEntry {
    Routine::Handle root;
    class Component* owner = nullptr;
    std::function<void(std::exception_ptr)> onError;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

// What StartRoutine returns: ask it whether the routine still runs, or stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineEntry> entry) : _entry(std::move(entry)) {}
    bool IsRunning() const
    {
        auto e = _entry.lock();
        return e && !e->finished && !e->stopRequested;
    }
    explicit operator bool() const { return IsRunning(); }
    std::shared_ptr<RoutineEntry> Entry() const { return _entry.lock(); }
    void Reset() { _entry.reset(); }

private:
    std::weak_ptr<RoutineEntry> _entry;
};

} // namespace Engine
