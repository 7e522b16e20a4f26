/*
 * Checks a service that raises a daily reset at a set UTC hour and calls back at requested
 * moments, together with the tasks that register the service and a game clock. Tests move time
 * through the fixture's driver, by setting the UTC clock, advancing real time or stepping frames,
 * and then read counters. Time that passes between pause and resume is covered as well: work that
 * fell due must run within the resume call. The last tests check that the game clock follows
 * scaled time and stays precise after long play.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/IGameTimeProvider.h"
#include "framework/Core/InitializeVantorGameTimeProvider.h"
#include "framework/Core/PrepareTimeService.h"
#include "framework/Core/TimeService.h"
#include "framework/Core/VantorGameTimeProvider.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::GameObject;
using Engine::TimeSpan;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Korrin::Core::TimeService;

// The year and month are fixed, so the cases differ just in day and time of day.
DateTime Utc(int day, int hour, int minute = 0, int second = 0)
{
    return DateTime(2026, 5, day, hour, minute, second, 0, DateTimeKind::Utc);
}

// Counts its calls; bound as a comparable delegate.
struct Counter {
    int calls = 0;
    void Call() { ++calls; }
    // The delegate points at this counter, so the counter must outlive its pending calls. Two
    // delegates bound to the same counter compare equal, which lets a repeated InvokeAt be
    // recognised; two lambdas offer no such comparison.
    Korrin::Core::ITimeService::Callback Bound() { return Engine::Bind<&Counter::Call>(this); }
};

class TimeServiceTest : public Testing::EngineFixture {
protected:
    // A service with the reset hour, woken at the given moment.
    TimeService* MakeService(DateTime now, int resetHour)
    {
        // The clock is set before the scene loads, because the service works out its first reset
        // from the time at which it wakes.
        Driver().SetUtcNow(now);
        TimeService* service = nullptr;
        LoadScene("Time", [&](Engine::SceneInstance&) {
            service = GameObject::Create("TimeService")->AddComponent<TimeService>();
            service->_midnightUTCHours = resetHour;
        });
        return service;
    }
    int CountResets(TimeService* service)
    {
        resets = 0;
        // The handle is kept in a member because it must outlive this method: the resets are
        // raised by later steps.
        subscription = service->OnDayReseted().SubscribeScoped([this] { ++resets; });
        return 0;
    }

    int resets = 0;
    Engine::ScopedSubscription subscription;
};

TEST_F(TimeServiceTest, NextResetIsTheComingResetHourAndStaysUntilItHasPassed)
{
    struct Case {
        DateTime now;
        int hour;
        DateTime expected;
    };
    // The reset is 1 second away in the first case, on the same day at 05:00 and 7200 seconds away
    // in the second, and on the next day and 82800 seconds away in the third, where 06:00 is
    // already past the hour.
    for (const auto& c : {Case{Utc(10, 23, 59, 59), 0, Utc(11, 0)}, Case{Utc(10, 3), 5, Utc(10, 5)}, Case{Utc(10, 6), 5, Utc(11, 5)}}) {
        TimeService* service = MakeService(c.now, c.hour);
        EXPECT_EQ(service->GetDayResetTime(), c.expected);
        EXPECT_FLOAT_EQ(service->GetSecondsToNextDailyResetFrom(c.now), static_cast<float>((c.expected - c.now).TotalSeconds()));
    }
    // Exactly at the reset the stored one is not before now, so it stays.
    TimeService* service = MakeService(Utc(10, 23), 0);
    Driver().SetUtcNow(Utc(11, 0));
    EXPECT_EQ(service->GetNextDailyReset(), Utc(11, 0));
    // One second later the stored reset lies before now, and asking for the next one moves it on
    // by a day.
    Driver().SetUtcNow(Utc(11, 0, 0, 1));
    EXPECT_EQ(service->GetNextDailyReset(), Utc(12, 0));
}

TEST_F(TimeServiceTest, ResetFiresAtItsMomentOnceNeverEarlyAndMovesToTheNextDay)
{
    TimeService* service = MakeService(Utc(10, 23, 59, 59), 0);
    CountResets(service);
    // The clock set back while waiting: the real-time wait is over, the moment is not reached.
    Driver().AdvanceRealTime(0.5);
    Driver().SetUtcNow(Utc(10, 23, 0));
    Step(3);
    EXPECT_EQ(resets, 0);

    // Reached exactly: once, and the stored reset is the next one at once (GetDayResetTime
    // already names it when listeners run).
    DateTime seenByListener;
    auto peek = service->OnDayReseted().SubscribeScoped([&] { seenByListener = service->GetDayResetTime(); });
    // One tick short of the reset, so the frames stepped next carry the clock over it. The extra
    // frames would show a second raise.
    Driver().SetUtcNow(Utc(11, 0) - TimeSpan::FromTicks(1));
    Step(10);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(seenByListener, Utc(12, 0));
}

TEST_F(TimeServiceTest, AResetPassedIsStillRaisedWhenGetNextDailyResetMovedItOnFirst)
{
    TimeService* service = MakeService(Utc(10, 23, 59, 59), 0);
    CountResets(service);
    // Game code asks for the next reset after midnight, before the countdown's turn.
    Driver().SetUtcNow(Utc(11, 0, 0, 1));
    // Asking moves the stored reset from the 11th to the 12th. A countdown that compared now with
    // the stored value alone would then see nothing due and lose the event for the 11th.
    EXPECT_EQ(service->GetNextDailyReset(), Utc(12, 0));
    Step(3);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(service->GetDayResetTime(), Utc(12, 0));
}

TEST_F(TimeServiceTest, ResetsMissedInTheBackgroundFireOnceOnResume)
{
    TimeService* service = MakeService(Utc(10, 12), 0);
    CountResets(service);
    Runtime().SendApplicationPause(true);
    // Noon on the 10th plus three days is noon on the 13th. Three midnights have passed, yet one
    // event is raised, and the next reset is the 14th at 00:00.
    Driver().AdvanceRealTime(3 * 24 * 3600.0);
    Runtime().SendApplicationPause(false);
    // Raised by the resume itself, so the first frame's updates already see the new day.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(service->GetDayResetTime(), Utc(14, 0));
    Step(5);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(service->GetDayResetTime(), Utc(14, 0));
}

TEST_F(TimeServiceTest, InvokeAtSchedulesEachCallbackAndMomentOnceAndDropsPastMoments)
{
    TimeService* service = MakeService(Utc(10, 12), 0);
    Counter a, b;
    // Of the six calls below two entries remain, both for the first counter, at one and two
    // seconds past noon.
    service->InvokeAt(Utc(10, 12, 0, 1), a.Bound());
    service->InvokeAt(Utc(10, 12, 0, 1), a.Bound()); // same callback, same moment: one call
    service->InvokeAt(Utc(10, 12, 0, 2), a.Bound()); // another moment: another call
    service->InvokeAt(Utc(10, 11), b.Bound());       // past: dropped
    service->InvokeAt(Utc(10, 12), b.Bound());       // now: dropped
    service->InvokeAt(Utc(10, 13), {});              // no callback
    EXPECT_EQ(service->PendingInvokeCount(), 2u);

    // The clock now reads 12:00:01.5, past the first moment and short of the second. The next step
    // brings it to 12:00:02.5 and past both.
    Driver().StepSeconds(1.5);
    EXPECT_EQ(a.calls, 1);
    Driver().StepSeconds(1.0);
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 0);
    EXPECT_EQ(service->PendingInvokeCount(), 0u);
    EXPECT_TRUE(service->IsExpired(Utc(10, 12)));
    EXPECT_FALSE(service->IsExpired(Utc(10, 13)));
}

TEST_F(TimeServiceTest, MomentsPassedInTheBackgroundAreCalledOnResume)
{
    TimeService* service = MakeService(Utc(10, 12), 0);
    Counter a;
    service->InvokeAt(Utc(10, 14), a.Bound());
    Runtime().SendApplicationPause(true);
    // Three hours from noon lead to 15:00, an hour beyond the requested moment.
    Driver().AdvanceRealTime(3 * 3600.0);
    Runtime().SendApplicationPause(false);
    EXPECT_EQ(a.calls, 1); // during the resume, before any frame
    EXPECT_EQ(service->PendingInvokeCount(), 0u);
    // One more frame shows that the entry was taken out when it was called.
    Step();
    EXPECT_EQ(a.calls, 1);
}

TEST_F(TimeServiceTest, PrepareTimeServiceRegistersTheSingletonOnce)
{
    auto* first = GameObject::Create("Prepare")->AddComponent<Korrin::Core::PrepareTimeService>();
    first->Activate();
    auto service = AppServiceLocator::Instance().Get<Korrin::Core::ITimeService>(ServiceLocatorScope::Application);
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(static_cast<Korrin::Core::ITimeService*>(TimeService::Instance()), service.get());
    // The second run finds the service in place, so it still ends in success but creates no second
    // object.
    first->Activate();
    EXPECT_EQ(first->State(), Korrin::Tasks::State::Success);
    EXPECT_EQ(Runtime().FindObjectsOfType<TimeService>().size(), 1u);
}

TEST_F(TimeServiceTest, GameClockRegistrationChecksTheScopeItRegistersIn)
{
    auto& locator = AppServiceLocator::Instance();
    auto sceneClock = std::make_shared<Korrin::Core::VantorGameTimeProvider>();
    // The scene scope gets a clock first, to show that the task looks for an existing one in its
    // own target scope and not in both.
    locator.Register<Korrin::Core::IGameTimeProvider>(sceneClock, ServiceLocatorScope::Scene);

    auto* task = GameObject::Create("Clock")->AddComponent<Korrin::Core::InitializeVantorGameTimeProvider>();
    task->ServiceLocatorScope = ServiceLocatorScope::Application;
    task->Activate();
    auto appClock = locator.Get<Korrin::Core::IGameTimeProvider>(ServiceLocatorScope::Application);
    EXPECT_NE(appClock, nullptr); // a clock in the other scope doesn't stop it

    task->Activate();
    EXPECT_EQ(locator.Get<Korrin::Core::IGameTimeProvider>(ServiceLocatorScope::Application), appClock); // no second
    EXPECT_EQ(locator.Get<Korrin::Core::IGameTimeProvider>(ServiceLocatorScope::Scene), sceneClock);
}

TEST_F(TimeServiceTest, GameClockFollowsScaledTime)
{
    Korrin::Core::VantorGameTimeProvider clock;
    Driver().StepSeconds(1.0);
    float before = clock.Time();
    // With a time scale of 0, a further second of stepping must add nothing to the clock.
    Engine::Time::SetTimeScale(0);
    Driver().StepSeconds(1.0);
    EXPECT_FLOAT_EQ(clock.Time(), before);
    EXPECT_NEAR(before, 1.0f, 0.02f);
}

TEST_F(TimeServiceTest, TheGameClockKeepsAFramesLengthAfterTenDaysOfPlay)
{
    Korrin::Core::VantorGameTimeProvider clock;
    // Ten days are 864000 seconds. Floats between 2^19 and 2^20 lie 1/16 apart, so a frame's
    // length would be lost if the time passed through a float; the double keeps it.
    Runtime().Clocks().gameTime = 10 * 24 * 3600.0;
    const double before = clock.Time();
    Step();
    EXPECT_NEAR(clock.Time() - before, Engine::Time::DeltaTime(), 1e-6); // a float would step by 1/16 s here
    // Without this check, a frame of zero length would let the comparison above pass without
    // proving anything.
    EXPECT_GT(Engine::Time::DeltaTime(), 0.0);
}

} // namespace
