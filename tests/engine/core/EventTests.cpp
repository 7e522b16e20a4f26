/*
 * Tests Event and Delegate: who is called when handlers come and go during a raise, and how
 * subscriptions end. A handler can be removed by the id from Subscribe, by an equal delegate or
 * through a ScopedSubscription.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

namespace {

struct Receiver {
    std::vector<int> got;
    void On(int v) { got.push_back(v); }
};

TEST(Event, ARaiseCallsTheSnapshotItStartedWithWhileHandlersUnsubscribeOthers)
{
    Engine::Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference; the real id arrives
    // when the second Subscribe returns.
    Engine::Event<int>::Id second = 0;
    event.Subscribe([&](int) {
        calls.push_back("first");
        event.Unsubscribe(second);
        event.Subscribe([&](int) { calls.push_back("late"); });
    });
    second = event.Subscribe([&](int) { calls.push_back("second"); });

    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    event.Raise(2);
    // This raise subscribes another "late", which again has to wait for the next one.
    // Unsubscribing the id that is already gone does nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(Event, UnsubscribeByDelegateRemovesOneOfTwoCopies)
{
    Engine::Event<int> event;
    Receiver r;
    event.Subscribe(Engine::Bind<&Receiver::On>(&r));
    event.Subscribe(Engine::Bind<&Receiver::On>(&r));
    // A newly built delegate is enough, since it equals the stored ones. One copy goes, so 7
    // arrives once.
    event.Unsubscribe(Engine::Bind<&Receiver::On>(&r));
    event.Raise(7);
    EXPECT_EQ(r.got, std::vector<int>{7});
}

TEST(Event, ScopedSubscriptionEndsWithItsScopeAndOutlivesTheEvent)
{
    // Declared outside the event's block so that it is still there after the event is destroyed.
    Engine::ScopedSubscription outlives;
    {
        Engine::Event<> event;
        int n = 0;
        {
            auto sub = event.SubscribeScoped([&] { ++n; });
            event.Raise();
        }
        event.Raise();
        EXPECT_EQ(n, 1);
        outlives = event.SubscribeScoped([] {});
    }
    outlives.Reset(); // the event is gone; this must not touch it
    EXPECT_FALSE(outlives.Active());
}

TEST(Delegate, ComparesByReceiverAndMethod)
{
    Receiver a, b;
    EXPECT_EQ(Engine::Bind<&Receiver::On>(&a), Engine::Bind<&Receiver::On>(&a));
    EXPECT_FALSE(Engine::Bind<&Receiver::On>(&a) == Engine::Bind<&Receiver::On>(&b));
    auto f = Engine::Delegate<void(int)>::FromFunction([](int) {});
    auto copy = f;
    EXPECT_EQ(f, copy);
    // Copies of one function delegate are equal, but two made separately aren't.
    EXPECT_FALSE(f == Engine::Delegate<void(int)>::FromFunction([](int) {}));
}

} // namespace
