/*
 * Checks how startup and pause events reach the analytics service, including those logged before
 * it exists. Events without a service wait in a static queue and are sent in order once one is
 * registered and the queue is flushed. The tests vary whether the reporter or the service comes
 * first and move the clock by hand to get known durations. The service locator is shared between
 * tests, so the fixture empties it before and after.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/Analytics/IAnalyticsLogger.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Analytics/AppLifecycleTelemetryReporter.h"
#include "game/Analytics/RuntimeTelemetry.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace DragRacing::Analytics;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

class EventLog final : public Korrin::Analytics::IAnalyticsLogger {
public:
    // One text row per event: the name, then each parameter after a space, as in "app_pause_end
    // pause_duration_ms:1500".
    void LogEvent(const std::string& eventName, Korrin::Analytics::Parameters parameters) override
    {
        std::string row = eventName;
        for (const auto& p : *parameters) row.append(" ").append(p->ToString());
        rows.push_back(row);
    }
    std::vector<std::string> rows;
};

class LifecycleTelemetry : public Testing::EngineFixture {
protected:
    LifecycleTelemetry()
    {
        AppServiceLocator::Instance().Clear();
        // A fixed frame of 20 ms.
        Driver().SetFrameLength(0.02);
    }
    ~LifecycleTelemetry() override { AppServiceLocator::Instance().Clear(); }
    // Kept out of the constructor so that a test can choose when the service appears, before or
    // after events have been queued.
    void RegisterService()
    {
        AppServiceLocator::Instance().Register<AnalyticsService>(std::make_shared<AnalyticsService>(AnalyticsService::LoggerList{log}),
                                                                 ServiceLocatorScope::Application);
    }
    std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
};

TEST_F(LifecycleTelemetry, AColdStartDeliversTheQueuedBeginBeforeTheFirstFrame)
{
    AppLifecycleTelemetryReporter::Install();
    AppLifecycleTelemetryReporter::Install(); // once per process
    EXPECT_EQ(Runtime().FindObjectsOfType<AppLifecycleTelemetryReporter>().size(), 1u);
    EXPECT_EQ(RuntimeTelemetry::PendingCount(), 1u);
    // A quarter of a second passes before the first frame, so the duration reported below must be
    // at least 250 ms.
    Driver().AdvanceRealTime(0.25);
    Step(); // no service yet: the first frame queues too
    EXPECT_EQ(RuntimeTelemetry::PendingCount(), 2u);
    RegisterService();
    Step();
    ASSERT_EQ(log->rows.size(), 2u);
    EXPECT_EQ(log->rows[0], "startup_begin");
    // rfind from position 0 can match at the start alone, so this is a prefix test.
    EXPECT_EQ(log->rows[1].rfind("startup_first_frame startup_duration_ms:", 0), 0u);
    EXPECT_GE(std::stoll(log->rows[1].substr(log->rows[1].find(':') + 1)), 250);
    // One more frame, to show that the first-frame event isn't sent again.
    Step();
    EXPECT_EQ(log->rows.size(), 2u);
}

TEST_F(LifecycleTelemetry, WithTheServiceThereTheFirstFrameIsSentAfterTheFlush)
{
    AppLifecycleTelemetryReporter::Install();
    // Registered after Install, so the begin event is already queued and has to go out ahead of
    // the first-frame event.
    RegisterService();
    Step();
    ASSERT_EQ(log->rows.size(), 2u);
    EXPECT_EQ(log->rows[0], "startup_begin");
    EXPECT_EQ(log->rows[1].rfind("startup_first_frame", 0), 0u);
}

TEST_F(LifecycleTelemetry, PausesAreTimedOnceAndAResumeWithoutAPauseIsSilent)
{
    RegisterService();
    AppLifecycleTelemetryReporter::Install();
    Step();
    // Drops the startup rows, so just the pause events are compared.
    log->rows.clear();
    Runtime().SendApplicationPause(false);
    EXPECT_TRUE(log->rows.empty());
    Runtime().SendApplicationPause(true);
    // The second pause adds no event, and the one resume reports 1.5 s as 1500 ms.
    Runtime().SendApplicationPause(true);
    Driver().AdvanceRealTime(1.5);
    Runtime().SendApplicationPause(false);
    EXPECT_EQ(log->rows, (std::vector<std::string>{"app_pause_begin", "app_pause_end pause_duration_ms:1500"}));

    EXPECT_EQ(AppLifecycleTelemetryReporter::ToMilliseconds(0.0), 0);
    EXPECT_EQ(AppLifecycleTelemetryReporter::ToMilliseconds(-2.0), 0);
    // 1.9 ms is cut to 1, not rounded to 2, and negative spans above give 0.
    EXPECT_EQ(AppLifecycleTelemetryReporter::ToMilliseconds(0.0019), 1);
}

TEST_F(LifecycleTelemetry, TheQueueIsCappedDroppingTheOldestWithOneWarning)
{
    RuntimeTelemetry::LogEvent("");
    EXPECT_EQ(RuntimeTelemetry::PendingCount(), 0u); // a nameless event is dropped
    // Ten more than fit, so e0 to e9 are dropped and e10 becomes the oldest one left.
    const auto total = RuntimeTelemetry::MaxPendingEvents + 10;
    for (size_t i = 0; i < total; ++i) RuntimeTelemetry::LogEvent(std::string("e").append(std::to_string(i)));
    EXPECT_EQ(RuntimeTelemetry::PendingCount(), RuntimeTelemetry::MaxPendingEvents);
    // Ten events were lost but the warning comes once, not once per event.
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), 1u);
    RegisterService();
    RuntimeTelemetry::FlushPendingEvents();
    ASSERT_EQ(log->rows.size(), RuntimeTelemetry::MaxPendingEvents);
    EXPECT_EQ(log->rows.front(), "e10");
    EXPECT_EQ(log->rows.back(), std::string("e").append(std::to_string(total - 1)));
    EXPECT_EQ(RuntimeTelemetry::PendingCount(), 0u);
}

} // namespace
