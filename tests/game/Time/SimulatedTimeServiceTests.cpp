/*
 * Drives a simulated UTC clock and the state object that stores its time as ISO text. The clock
 * tests build a one-object scene through Make, then move time by hours, by seconds, by a direct
 * set or by stepping frames, and compare the clock with the shared state. The state tests need no
 * engine: they check parsing, aligned advancing and the file that carries the time from one
 * instance to the next. Dates fall in January 2026, so Utc takes just day, hour and minute.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/GameObject.h"
#include "game/Time/SimulatedTimeService.h"
#include "game/Time/SimulatedTimeState.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Korrin::Core::SimulatedTimeService;
using Korrin::Core::SimulatedTimeState;

DateTime Utc(int day, int hour, int minute = 0) { return DateTime(2026, 1, day, hour, minute, 0, 0, DateTimeKind::Utc); }

class SimulatedClock : public Testing::EngineFixture {
protected:
    // Reset hour and state are filled in inside the scene callback, so the component has them
    // before the load is over. Passing withState as false leaves the service's own _state
    // untouched, while the fixture's state still exists.
    SimulatedTimeService* Make(const std::string& iso, int resetHour, bool withState = true)
    {
        state = std::make_shared<SimulatedTimeState>();
        state->CurrentUtcIso = iso;
        SimulatedTimeService* service = nullptr;
        LoadScene("Clock", [&](Engine::SceneInstance&) {
            service = Engine::GameObject::Create("Clock")->AddComponent<SimulatedTimeService>();
            if (withState) service->_state = state;
            service->_midnightUTCHours = resetHour;
        });
        return service;
    }
    std::shared_ptr<SimulatedTimeState> state;
};

TEST_F(SimulatedClock, SeventyTwoHoursAcrossThreeResetHoursRaiseThreeResets)
{
    // At 06:00 the 04:00 reset of 1 January has passed, so the next one is 2 January 04:00. Adding
    // 72 hours ends on 4 January 06:00 and crosses 04:00 on the 2nd, 3rd and 4th: three resets
    // from a single call, not one.
    auto* clock = Make("2026-01-01T06:00:00Z", 4);
    EXPECT_EQ(clock->GetDayResetTime(), Utc(2, 4));
    int resets = 0;
    auto sub = clock->OnDayReseted().SubscribeScoped([&] { ++resets; });
    clock->AdvanceHours(72);
    EXPECT_EQ(resets, 3);
    EXPECT_EQ(clock->GetCurrentTime(), Utc(4, 6));
    EXPECT_EQ(clock->GetDayResetTime(), Utc(5, 4));
    EXPECT_EQ(state->CurrentUtc(), Utc(4, 6)) << "the state keeps the clock";
    // Seconds move the clock but raise nothing, even past a reset.
    clock->AddSeconds(24 * 3600);
    EXPECT_EQ(resets, 3);
    EXPECT_EQ(clock->GetCurrentTime(), Utc(5, 6));
}

TEST_F(SimulatedClock, DueCallbacksRunLastScheduledFirstAndAFailureDoesNotStopTheOthers)
{
    auto* clock = Make("2026-01-01T00:00:00Z", 0);
    std::vector<std::string> order;
    struct Calls {
        std::vector<std::string>* order;
        void A() { order->push_back("a"); }
        void B() { throw std::runtime_error("broken"); }
        void C() { order->push_back("c"); }
        void Late() { order->push_back("late"); }
    } calls{&order};
    // The bindings hold a pointer to calls, so calls has to outlive the pending entries. The clock
    // stands at 00:00: three entries for 01:00 and one for 05:00 are kept, which makes the four
    // pending below.
    clock->InvokeAt(Utc(1, 1), Engine::Bind<&Calls::A>(&calls));
    clock->InvokeAt(Utc(1, 1), Engine::Bind<&Calls::B>(&calls));
    clock->InvokeAt(Utc(1, 1), Engine::Bind<&Calls::C>(&calls));
    clock->InvokeAt(Utc(1, 5), Engine::Bind<&Calls::Late>(&calls));
    clock->InvokeAt(Utc(1, 0), Engine::Bind<&Calls::Late>(&calls));  // not after now: dropped
    clock->InvokeAt(Utc(1, 3), {});                                  // no callback: nothing
    EXPECT_EQ(clock->PendingInvokeCount(), 4u);
    // At 02:00 the three 01:00 entries run in reverse order: c, then b, which throws, then a. The
    // failed one also leaves the queue, so one entry remains.
    clock->AdvanceHours(2);
    EXPECT_EQ(order, (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(clock->PendingInvokeCount(), 1u);
    // A direct set runs due callbacks too, and an entry whose time equals the new time counts as
    // due.
    clock->SetCurrentTimeUtc(Utc(1, 5));
    EXPECT_EQ(order.back(), "late");
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "broken")) << "the failure is logged";
}

TEST_F(SimulatedClock, TheClockRunsWithTheFramesAndKeepsItsStateEveryHalfSecond)
{
    auto* clock = Make("2026-01-01T06:00:00Z", 0);
    Driver().StepSeconds(1.2);
    EXPECT_NEAR((clock->GetCurrentTime() - Utc(1, 6)).TotalSeconds(), 1.2, 0.05);
    // Written back at each half second of frames only (the state keeps whole seconds).
    EXPECT_EQ(state->CurrentUtcIso, "2026-01-01T06:00:00Z");
    // The stored text may lag behind the clock: after 1.2 s it still ends in :00, and after 1.6 s
    // in :01.
    Driver().StepSeconds(0.4);
    EXPECT_EQ(state->CurrentUtcIso, "2026-01-01T06:00:01Z");
    // The scale is changed on the state while the clock runs, and the next frames must already
    // obey it.
    state->TimeScaleInPlayMode = 0;
    const auto stopped = clock->GetCurrentTime();
    Driver().StepSeconds(1);
    EXPECT_EQ(clock->GetCurrentTime(), stopped) << "a time scale of 0 stops the clock";
}

TEST_F(SimulatedClock, WithoutAStateTheClockIsSwitchedOff)
{
    auto* clock = Make("", 0, false);
    EXPECT_FALSE(clock->Enabled());
}

TEST(SimulatedTimeState, AnUnreadableTimeStartsAtTheNewYear)
{
    SimulatedTimeState state;
    // Text that does not parse, like a word or month 13, falls back to 1 January 2026 00:00
    // instead of throwing.
    for (const char* text : {"", "yesterday", "2026-13-01T00:00:00Z"}) {
        state.CurrentUtcIso = text;
        EXPECT_EQ(state.CurrentUtc(), Utc(1, 0)) << text;
    }
    state.SetCurrentUtc(Utc(3, 14, 5));
    EXPECT_EQ(state.CurrentUtcIso, "2026-01-03T14:05:00Z");
    state.SetDefaultTime();
    EXPECT_EQ(state.CurrentUtcIso, "2026-01-01T00:00:00Z");
}

TEST(SimulatedTimeState, AdvancingAlignsToMidnightOrNoon)
{
    struct Case {
        DateTime from;
        int hours;
        bool align;
        DateTime expected;
    };
    // Aligning rounds the target down to 00:00 or 12:00: 09:00 + 5 is 14:00 and becomes 12:00,
    // 20:00 + 5 is 01:00 and becomes midnight. From 13:00 the target 18:00 would round to 12:00,
    // which is in the past, so the clock goes from 13:00 to 01:00, itself not aligned.
    const Case cases[] = {
        {Utc(1, 9), 5, true, Utc(1, 12)},
        {Utc(1, 20), 5, true, Utc(2, 0)},
        {Utc(1, 13), 5, true, Utc(2, 1)},  // the aligned 12:00 is not after now: twelve hours on
        {Utc(1, 0, 12), 12, true, Utc(1, 12)},
        {Utc(1, 9), 5, false, Utc(1, 14)},
    };
    for (const auto& c : cases) {
        SimulatedTimeState state;
        state.AlignToMidnightAndNoon = c.align;
        state.SetCurrentUtc(c.from);
        state.AdvanceByHours(c.hours);
        EXPECT_EQ(state.CurrentUtc(), c.expected) << c.from.ToIso8601() << " + " << c.hours;
    }
}

TEST(SimulatedTimeState, AFileKeepsTheClockBetweenRunsAndABrokenOneStartsAgain)
{
    // The process id keeps test processes running at the same time off each other's file. Removing
    // a leftover first makes the first bind start without one.
    const auto file = std::filesystem::temp_directory_path() / ("zorvane-clock-" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(file);
    {
        SimulatedTimeState state;
        state.BindToFile(file.string());
        state.SetCurrentUtc(Utc(7, 12));
    }
    // The first state is already destroyed here, so this one can get the time from nowhere but the
    // file.
    SimulatedTimeState again;
    again.BindToFile(file.string());
    EXPECT_EQ(again.CurrentUtc(), Utc(7, 12));
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next bind reads it.
    std::ofstream(file) << R"({"AlignToMidnightAndNoon": false, "StepHours": 6, "CurrentUtcIso": "2026-01-03T09:00:00Z"})";
    SimulatedTimeState edited;
    edited.BindToFile(file.string());
    EXPECT_FALSE(edited.AlignToMidnightAndNoon);
    EXPECT_EQ(edited.StepHours, 6);
    EXPECT_EQ(edited.CurrentUtc(), Utc(3, 9));
    std::ofstream(file) << "{ not json";
    SimulatedTimeState broken;
    broken.BindToFile(file.string());
    EXPECT_EQ(broken.CurrentUtc(), Utc(1, 0));
    std::filesystem::remove(file);
}

} // namespace
