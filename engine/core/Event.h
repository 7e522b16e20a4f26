#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/ScopedSubscription.h"

namespace Engine {

// A multicast callback. The subscriber list is copy-on-write: every change swaps in a new list,
// and a raise walks the list it started with, so handlers may subscribe or unsubscribe
// (themselves or others) while it runs; changes take effect from the next raise.
template <class... Args>
class Event final {
public:
    using Handler = Delegate<void(Args...)>;
    using Id = std::uint64_t;

    Event() : _core(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Id Subscribe(std::function<void(Args...)> function) { return Subscribe(Handler::FromFunction(std::move(function))); }

    Id Subscribe(Handler handler)
    {
        if (!handler) return 0;
        auto next = std::make_shared<List>(*_core->list);
        Id id = ++_core->lastId;
        next->push_back({id, std::move(handler)});
        _core->list = std::move(next);
        return id;
    }

    // Removes the first subscription equal to the handler; a handler subscribed twice stays once.
    void Unsubscribe(const Handler& handler) { _core->Remove([&](const Entry& e) { return e.handler == handler; }); }
    void Unsubscribe(Id id) { _core->Remove([&](const Entry& e) { return e.id == id; }); }

    ScopedSubscription SubscribeScoped(std::function<void(Args...)> function)
    {
        Id id = Subscribe(std::move(function));
        std::weak_ptr<Core> weak = _core;
        return ScopedSubscription([weak, id] {
            if (auto core = weak.lock()) core->Remove([id](const Entry& e) { return e.id == id; });
        });
    }

    template <class... A>
    void Raise(A&&... args) const
    {
        std::shared_ptr<const List> snapshot = _core->list;
        for (const Entry& e : *snapshot) e.handler(args...);
    }
    template <class... A>
    void operator()(A&&... args) const
    {
        Raise(std::forward<A>(args)...);
    }

    size_t Count() const { return _core->list->size(); }
    bool Empty() const { return _core->list->empty(); }
    void Clear() { _core->list = EmptyList(); }

private:
    struct Entry {
        Id id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    static std::shared_ptr<const List> EmptyList()
    {
        static const auto empty = std::make_shared<const List>();
        return empty;
    }

    struct Core {
        std::shared_ptr<const List> list = EmptyList();
        Id lastId = 0;

        template <class Pred>
        void Remove(Pred pred)
        {
            for (size_t i = 0; i < list->size(); ++i) {
                if (!pred((*list)[i])) continue;
                if (list->size() == 1) {
                    list = EmptyList();
                } else {
                    auto next = std::make_shared<List>(*list);
                    next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                    list = std::move(next);
                }
                return;
            }
        }
    };

    std::shared_ptr<Core> _core;
};

} // namespace Engine
