#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

// Failed because whoever was to finish it went away first.
struct BrokenPromise : std::runtime_error {
    BrokenPromise() : std::runtime_error("The operation was abandoned before it finished.") {}
};
struct OperationCanceled : std::runtime_error {
    OperationCanceled() : std::runtime_error("The operation was canceled.") {}
};

namespace Detail {
// Runs work on the main loop (Runtime::Post); inline when no runtime exists.
void PostToMainLoop(std::function<void()> work);

template <class T>
struct AsyncState {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::optional<Value> value;
    std::exception_ptr error;
    bool done = false;
    std::vector<std::function<void()>> continuations;

    void Complete()
    {
        done = true;
        auto pending = std::move(continuations);
        continuations.clear();
        for (auto& c : pending) c();
    }
};
} // namespace Detail

template <class T>
class AsyncSource;

// An awaitable operation. As a coroutine it starts at once; whoever co_awaits it is resumed on
// the main loop when it ends. A failure travels as the exception it ended with.
template <class T>
class Async {
    using State = Detail::AsyncState<T>;

public:
    struct promise_type;

    Async() = default;

    bool Valid() const { return static_cast<bool>(_state); }
    bool IsDone() const { return _state && _state->done; }
    bool IsFaulted() const { return IsDone() && _state->error; }
    std::exception_ptr Error() const { return _state ? _state->error : nullptr; }

    // The value; rethrows the failure. Only once done.
    decltype(auto) Result() const
    {
        if (!IsDone()) throw std::logic_error("Async result read before the operation finished.");
        if (_state->error) std::rethrow_exception(_state->error);
        if constexpr (!std::is_void_v<T>) return static_cast<T&>(*_state->value);
    }

    // Calls back when done (at once if already done), on the thread that finishes it.
    void OnComplete(std::function<void()> callback) const
    {
        if (!_state) return;
        if (_state->done)
            callback();
        else
            _state->continuations.push_back(std::move(callback));
    }

    static Async FromException(std::exception_ptr error)
    {
        Async a(std::make_shared<State>());
        a._state->error = error;
        a._state->done = true;
        return a;
    }
    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    static Async FromResult(U value)
    {
        Async a(std::make_shared<State>());
        a._state->value.emplace(std::move(value));
        a._state->done = true;
        return a;
    }
    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    static Async Completed()
    {
        Async a(std::make_shared<State>());
        a._state->value.emplace();
        a._state->done = true;
        return a;
    }

    // co_await from another Async coroutine: resumes on the main loop.
    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const { return !state || state->done; }
        void await_suspend(std::coroutine_handle<> h)
        {
            state->continuations.push_back([h] { Detail::PostToMainLoop([h] { h.resume(); }); });
        }
        decltype(auto) await_resume() const
        {
            if (!state) throw BrokenPromise();
            if (state->error) std::rethrow_exception(state->error);
            if constexpr (!std::is_void_v<T>) return T(std::move(*state->value));
        }
    };
    Awaiter operator co_await() const { return Awaiter{_state}; }

    struct PromiseBase {
        std::shared_ptr<State> state = std::make_shared<State>();
        std::suspend_never initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            template <class P>
            void await_suspend(std::coroutine_handle<P> h) noexcept
            {
                auto state = h.promise().state;
                h.destroy();
                state->Complete();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void unhandled_exception() { state->error = std::current_exception(); }
    };
    struct ValuePromise : PromiseBase {
        template <class U>
        void return_value(U&& value)
        {
            this->state->value.emplace(std::forward<U>(value));
        }
    };
    struct VoidPromise : PromiseBase {
        void return_void() { this->state->value.emplace(); }
    };
    struct promise_type : std::conditional_t<std::is_void_v<T>, VoidPromise, ValuePromise> {
        Async get_return_object() { return Async(this->state); }
    };

private:
    friend class AsyncSource<T>;
    explicit Async(std::shared_ptr<State> state) : _state(std::move(state)) {}
    std::shared_ptr<State> _state;
};

// The producing side of an Async that no coroutine computes (a network reply, a callback).
// If every copy of the source is dropped unfinished, the operation fails with BrokenPromise.
template <class T>
class AsyncSource {
    using State = Detail::AsyncState<T>;
    struct Core {
        std::shared_ptr<State> state = std::make_shared<State>();
        std::optional<std::stop_callback<std::function<void()>>> onStop;
        ~Core()
        {
            if (!state->done) {
                state->error = std::make_exception_ptr(BrokenPromise());
                state->Complete();
            }
        }
    };

public:
    AsyncSource() : _core(std::make_shared<Core>()) {}
    // Fails the operation with OperationCanceled when the token is asked to stop.
    explicit AsyncSource(std::stop_token token) : AsyncSource()
    {
        if (!token.stop_possible()) return;
        std::weak_ptr<State> weak = _core->state;
        _core->onStop.emplace(token, std::function<void()>([weak] {
            auto state = weak.lock();
            if (!state || state->done) return;
            state->error = std::make_exception_ptr(OperationCanceled());
            state->Complete();
        }));
    }

    Async<T> GetAsync() const { return Async<T>(_core->state); }
    bool IsDone() const { return _core->state->done; }

    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    bool SetResult(U value)
    {
        if (_core->state->done) return false;
        _core->state->value.emplace(std::move(value));
        _core->state->Complete();
        return true;
    }
    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    bool SetResult()
    {
        if (_core->state->done) return false;
        _core->state->value.emplace();
        _core->state->Complete();
        return true;
    }
    bool SetException(std::exception_ptr error)
    {
        if (_core->state->done) return false;
        _core->state->error = error;
        _core->state->Complete();
        return true;
    }

private:
    std::shared_ptr<Core> _core;
};

} // namespace Engine
