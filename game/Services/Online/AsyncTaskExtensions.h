#pragma once

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Async.h"
#include "engine/core/Log.h"

namespace DragRacing::Services::Online {

// Lets an event handler that can't wait start a backend call and get its outcome as two
// callbacks. Runs at once up to the first wait: an already finished task calls back before
// AwaitAndCallback returns, otherwise on the main loop when it finishes.
class AsyncTaskExtensions final {
public:
    template <class T>
    using SuccessCallback = std::conditional_t<std::is_void_v<T>, std::function<void()>, std::function<void(T)>>;
    using ErrorCallback = std::function<void(std::exception_ptr)>;

    // onError receives the task's failure or whatever onSuccess threw; without it the error
    // is dropped.
    template <class T>
    static void AwaitAndCallback(Engine::Async<T> task, std::type_identity_t<SuccessCallback<T>> onSuccess,
                                 ErrorCallback onError = nullptr)
    {
        AwaitAndForgetInternal<T>(std::move(task), std::move(onSuccess), std::move(onError));
    }

private:
    template <class T>
    static Engine::Async<void> AwaitAndForgetInternal(Engine::Async<T> task, SuccessCallback<T> onSuccess,
                                                      ErrorCallback onError)
    {
        std::exception_ptr error;
        try {
            if constexpr (std::is_void_v<T>) {
                co_await task;
                if (onSuccess) onSuccess();
            } else {
                T value = co_await task;
                if (onSuccess) onSuccess(std::move(value));
            }
        } catch (...) {
            error = std::current_exception();
        }
        if (!error || !onError) co_return;
        try {
            onError(error);
        } catch (...) {
            // Nobody awaits this routine, so report what the error handler itself threw.
            Engine::Log::Exception(std::current_exception(), "[AsyncTaskExtensions]");
        }
    }
};

} // namespace DragRacing::Services::Online
