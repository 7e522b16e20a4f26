#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Engine {

// A callable that compares equal to another bound to the same receiver and member function,
// so a subscriber can unsubscribe by naming its handler. Delegates made from a plain function
// object compare equal only to copies of themselves.
template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    template <auto Method, class T>
    static Delegate Create(T* receiver)
    {
        Delegate d;
        d._receiver = receiver;
        d._thunk = [](void* self, Args... args) -> R {
            return (static_cast<T*>(self)->*Method)(std::forward<Args>(args)...);
        };
        return d;
    }

    static Delegate FromFunction(std::function<R(Args...)> function)
    {
        Delegate d;
        if (function) d._function = std::make_shared<std::function<R(Args...)>>(std::move(function));
        return d;
    }

    explicit operator bool() const { return _function || (_receiver && _thunk); }

    R operator()(Args... args) const
    {
        if (_function) return (*_function)(std::forward<Args>(args)...);
        return _thunk(_receiver, std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const
    {
        if (_function || other._function) return _function == other._function;
        return _receiver == other._receiver && _thunk == other._thunk;
    }

    const void* Receiver() const { return _receiver; }

private:
    void* _receiver = nullptr;
    R (*_thunk)(void*, Args...) = nullptr;
    std::shared_ptr<std::function<R(Args...)>> _function;
};

namespace Detail {
template <class>
struct MemberTraits;
template <class T, class R, class... Args>
struct MemberTraits<R (T::*)(Args...)> {
    using Class = T;
    using Signature = R(Args...);
};
} // namespace Detail

// Bind<&Foo::OnChanged>(this): a comparable delegate for a member function.
template <auto Method, class T>
auto Bind(T* receiver)
{
    using Traits = Detail::MemberTraits<decltype(Method)>;
    return Delegate<typename Traits::Signature>::template Create<Method>(
        static_cast<typename Traits::Class*>(receiver));
}

} // namespace Engine
