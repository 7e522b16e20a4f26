#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// Unsubscribes when it goes out of scope, so a destroyed receiver is never called back.
// Safe when the event has already gone.
class ScopedSubscription final {
public:
    ScopedSubscription() = default;
    explicit ScopedSubscription(std::function<void()> unsubscribe) : _unsubscribe(std::move(unsubscribe)) {}
    ScopedSubscription(ScopedSubscription&& other) noexcept : _unsubscribe(std::exchange(other._unsubscribe, {})) {}
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept
    {
        if (this != &other) {
            Reset();
            _unsubscribe = std::exchange(other._unsubscribe, {});
        }
        return *this;
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { Reset(); }

    void Reset()
    {
        if (auto unsubscribe = std::exchange(_unsubscribe, {})) unsubscribe();
    }
    bool Active() const { return static_cast<bool>(_unsubscribe); }

private:
    std::function<void()> _unsubscribe;
};

// A bag of subscriptions that all end together (a screen's, a service's).
class SubscriptionSet final {
public:
    void Add(ScopedSubscription subscription) { _items.push_back(std::move(subscription)); }
    SubscriptionSet& operator+=(ScopedSubscription subscription)
    {
        Add(std::move(subscription));
        return *this;
    }
    void Clear() { _items.clear(); }
    bool Empty() const { return _items.empty(); }

private:
    std::vector<ScopedSubscription> _items;
};

} // namespace Engine
