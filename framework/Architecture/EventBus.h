#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Delegate.h"

namespace Korrin::Architecture {

// A bus with one topic per event type. A topic's subscriber array is never changed in place:
// every change swaps in a new one, so a publish walks a consistent snapshot and handlers added
// or removed meanwhile count from the next publish.
class EventBus final {
public:
    template <class T>
    using Handler = Engine::Delegate<void(const T&)>;

    template <class T>
    void Subscribe(Handler<T> handler)
    {
        if (!handler) return;
        auto& topic = GetTopic<T>();
        auto next = std::make_shared<typename Topic<T>::Array>(*topic._subs);
        next->push_back(std::move(handler));
        topic._subs = std::move(next);
    }

    // Removes the first subscription equal to the handler.
    template <class T>
    void Unsubscribe(const Handler<T>& handler)
    {
        if (!handler) return;
        auto& topic = GetTopic<T>();
        auto& subs = *topic._subs;
        for (size_t i = 0; i < subs.size(); ++i) {
            if (!(subs[i] == handler)) continue;
            if (subs.size() == 1) {
                topic._subs = Topic<T>::Empty();
            } else {
                auto next = std::make_shared<typename Topic<T>::Array>(subs);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                topic._subs = std::move(next);
            }
            return;
        }
    }

    // Calls every handler of the snapshot in order; a failing handler is logged and skipped.
    template <class T>
    void Publish(const T& event)
    {
        auto snapshot = GetTopic<T>()._subs;
        for (const auto& handler : *snapshot) {
            if (!handler) continue;
            try {
                handler(event);
            } catch (...) {
                LogHandlerFailure(std::current_exception());
            }
        }
    }

    template <class T>
    size_t SubscriberCount()
    {
        return GetTopic<T>()._subs->size();
    }
    template <class T>
    bool HoldsSharedEmptyArray()
    {
        return GetTopic<T>()._subs == Topic<T>::Empty();
    }

private:
    struct TopicBase {
        virtual ~TopicBase() = default;
    };
    template <class T>
    struct Topic final : TopicBase {
        using Array = std::vector<Handler<T>>;
        static std::shared_ptr<const Array> Empty()
        {
            static const auto empty = std::make_shared<const Array>();
            return empty;
        }
        std::shared_ptr<const Array> _subs = Empty();
    };

    template <class T>
    Topic<T>& GetTopic()
    {
        auto& slot = _topics[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<Topic<T>>();
        return static_cast<Topic<T>&>(*slot);
    }

    static void LogHandlerFailure(std::exception_ptr error);

    std::unordered_map<std::type_index, std::unique_ptr<TopicBase>> _topics;
};

} // namespace Korrin::Architecture
