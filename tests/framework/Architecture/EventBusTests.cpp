/*
 * These tests pin down how EventBus treats its handler lists: how a handler is matched for
 * removal, what a throwing handler does to the rest, and what happens when the list changes while
 * an event is being published. Handlers are bound to Listener methods, and the values that arrive
 * show who was called.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/Architecture/EventBus.h"
#include "framework/Architecture/IEventBusEvent.h"

namespace {

using Korrin::Architecture::EventBus;

struct Lap : Korrin::Architecture::IEventBusEvent {
    int number = 0;
};

struct Listener {
    std::vector<int> got;
    void OnLap(const Lap& lap) { got.push_back(lap.number); }
    void Throw(const Lap&) { throw std::runtime_error("listener failed"); }
};

TEST(EventBus, UnsubscribingATwiceSubscribedHandlerRemovesOneCopy)
{
    EventBus bus;
    Listener l;
    bus.Subscribe<Lap>(Engine::Bind<&Listener::OnLap>(&l));
    bus.Subscribe<Lap>(Engine::Bind<&Listener::OnLap>(&l));
    // A newly bound handler equals an earlier one with the same method and object, so no copy
    // needs to be kept. Of the two entries one goes, and the published 4 arrives once.
    bus.Unsubscribe<Lap>(Engine::Bind<&Listener::OnLap>(&l));
    Lap lap;
    lap.number = 4;
    bus.Publish(lap);
    EXPECT_EQ(l.got, std::vector<int>{4});

    bus.Unsubscribe<Lap>(Engine::Bind<&Listener::OnLap>(&l));
    // Removing the last subscriber brings the type back to the shared empty array.
    EXPECT_TRUE(bus.HoldsSharedEmptyArray<Lap>());
}

TEST(EventBus, AFailingHandlerIsLoggedAndTheOthersStillReceive)
{
    Engine::LogCapture logs;
    EventBus bus;
    Listener bad, good;
    // The throwing handler is subscribed first, so the second one receives the event only if the
    // publish carries on after the exception.
    bus.Subscribe<Lap>(Engine::Bind<&Listener::Throw>(&bad));
    bus.Subscribe<Lap>(Engine::Bind<&Listener::OnLap>(&good));
    bus.Publish(Lap{});
    EXPECT_EQ(good.got.size(), 1u);
    EXPECT_TRUE(logs.Contains(Engine::LogLevel::Exception, "listener failed"));
}

TEST(EventBus, ChangesDuringAPublishCountFromTheNextOne)
{
    EventBus bus;
    Listener late;
    int calls = 0;
    // Kept in a variable because it is needed again for Unsubscribe. It adds a subscriber from
    // inside the publish, which must not be reached by the event already under way.
    auto handler = EventBus::Handler<Lap>::FromFunction([&](const Lap&) {
        ++calls;
        bus.Subscribe<Lap>(Engine::Bind<&Listener::OnLap>(&late));
    });
    bus.Subscribe<Lap>(handler);
    bus.Publish(Lap{});
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(late.got.empty());
    // Left in place, the handler would subscribe late once more during the next publish, and the
    // final count would no longer be 1.
    bus.Unsubscribe<Lap>(handler);
    bus.Publish(Lap{});
    EXPECT_EQ(late.got.size(), 1u);
    bus.Subscribe<Lap>(EventBus::Handler<Lap>()); // a null handler is ignored
    EXPECT_EQ(bus.SubscriberCount<Lap>(), 1u);
}

} // namespace
