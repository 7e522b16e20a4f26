/*
 * These tests drive the analytics start-up from tasks to log calls. Each task is initialised,
 * configured and activated by hand, and what it builds is then read back from the process-wide
 * AppServiceLocator, the state that the tasks and the tests share. Events go from the service to
 * the loggers found by id, and the SDK-backed logger turns the parameter list into SDK values.
 * Loggers are registered before the service task is activated, because the task looks them up by
 * id.
 */
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/JsonLinesAnalyticsSdk.h"
#include "engine/platform/PlatformServices.h"
#include "framework/Analytics/AnalyticsService.h"
#include "framework/Analytics/Firebase/FirebaseAnalyticsLogger.h"
#include "framework/Analytics/Firebase/InitializeFirebaseAnalyticsLogger.h"
#include "framework/Analytics/InitializeAnalyticsService.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Korrin::Analytics;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

// Keeps the parameter pointer it is handed, so a test can check that the service forwards the list
// itself and not a rebuilt one.
class RecordingLogger final : public IAnalyticsLogger {
public:
    void LogEvent(const std::string& eventName, Parameters parameters) override { events.push_back({eventName, parameters}); }
    std::vector<std::pair<std::string, Parameters>> events;
};

class AnalyticsFramework : public Testing::EngineFixture {
protected:
    // The locator outlives a single fixture object, so it is emptied at both ends. This body runs
    // after the EngineFixture constructor and the destructor body runs before the EngineFixture
    // destructor, so both clears happen while the base fixture exists.
    AnalyticsFramework() { AppServiceLocator::Instance().Clear(); }
    ~AnalyticsFramework() override { AppServiceLocator::Instance().Clear(); }

    // Stops after Initialize and leaves Activate to the caller, which gives a test the chance to
    // set fields such as _loggerIDs in between.
    template <class T>
    T* Task()
    {
        auto* task = Engine::GameObject::Create("Task")->AddComponent<T>();
        task->Initialize();
        return task;
    }
};

TEST_F(AnalyticsFramework, TheServiceReachesTheRegisteredLoggersInOrderAndSkipsMissingIds)
{
    auto first = std::make_shared<RecordingLogger>();
    AppServiceLocator::Instance().Register<IAnalyticsLogger>(first, ServiceLocatorScope::Application, "First");
    auto* task = Task<InitializeAnalyticsService>();
    // "Missing" has no entry in the locator. The task must pass over it and still end in Success
    // with the one logger it did find.
    task->_loggerIDs = {"First", "Missing"};
    task->Activate();
    EXPECT_EQ(task->State(), Korrin::Tasks::State::Success);
    auto service = AppServiceLocator::Instance().Get<IAnalyticsService>(ServiceLocatorScope::Application);
    ASSERT_NE(service, nullptr);
    // One object is registered under both the interface and the concrete type. Raw pointers are
    // compared because the two lookups return different shared_ptr types.
    EXPECT_EQ(AppServiceLocator::Instance().Get<AnalyticsService>(ServiceLocatorScope::Application).get(), service.get());

    auto list = std::make_shared<const ParameterList>(ParameterList{std::make_shared<StringParameter>("a", "b")});
    service->LogEvent("E", list);
    ASSERT_EQ(first->events.size(), 1u);
    EXPECT_EQ(first->events[0].second, list); // the same list object

    // A second run leaves the registered service alone.
    auto* again = Task<InitializeAnalyticsService>();
    // This task has no logger ids set, so a replacement service would reach no logger. The pointer
    // comparison shows that the first service stays.
    again->Activate();
    EXPECT_EQ(AppServiceLocator::Instance().Get<IAnalyticsService>(ServiceLocatorScope::Application), service);
}

TEST_F(AnalyticsFramework, ParametersConvertToTheSdkKindsInOrder)
{
    // A parameter kind that the converter has no SDK value for. It sits second of four inputs, so
    // dropping it leaves three outputs and moves the long from index 2 to index 1.
    class Other final : public Parameter {
    public:
        Other() : Parameter("other") {}
    };
    auto list = std::make_shared<const ParameterList>(ParameterList{
        std::make_shared<FloatParameter>("f", 1.5f), std::make_shared<Other>(),
        std::make_shared<LongParameter>("l", std::numeric_limits<std::int64_t>::max()), std::make_shared<StringParameter>("s", "t")});
    auto converted = Firebase::FirebaseAnalyticsLogger::Convert(list);
    ASSERT_EQ(converted.size(), 3u);
    EXPECT_EQ(converted[0].Name, "f");
    // 1.5 has an exact binary form, so widening the float to double loses nothing and plain
    // equality is enough.
    EXPECT_EQ(std::get<double>(converted[0].Value), 1.5);
    // The largest 64-bit integer does not fit in a double's 53-bit mantissa, so this value would
    // come back changed if longs took the floating-point path.
    EXPECT_EQ(std::get<std::int64_t>(converted[1].Value), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(std::get<std::string>(converted[2].Value), "t");
    EXPECT_TRUE(Firebase::FirebaseAnalyticsLogger::Convert(nullptr).empty());
    EXPECT_EQ(LongParameter("n", 5).ToString(), "n:5");
}

TEST_F(AnalyticsFramework, TheSdkLoggerIsRegisteredAtOnceAndItsTaskEndsWhenTheSdkAnswers)
{
    auto sdk = std::make_shared<Engine::JsonLinesAnalyticsSdk>(DataDir() / "events.jsonl");
    // The SDK is put in place before the task is activated, since the events and the collection
    // flag are read back from this same object.
    Engine::PlatformServices::Of(Runtime()).SetAnalyticsSdk(sdk);
    auto* task = Task<Firebase::InitializeFirebaseAnalyticsLogger>();
    task->Activate();
    auto logger = AppServiceLocator::Instance().Get<IAnalyticsLogger>(ServiceLocatorScope::Application, "FirebaseAnalytics");
    ASSERT_NE(logger, nullptr);
    // Registration and completion are separate: the logger can already be fetched while the task
    // still waits for the SDK to answer during the steps below.
    EXPECT_EQ(task->State(), Korrin::Tasks::State::Inprogress);
    logger->LogEvent("Early", nullptr); // before readiness: straight to the SDK
    ASSERT_EQ(sdk->Events().size(), 1u);
    EXPECT_FALSE(sdk->CollectionEnabled());
    Step(2);
    EXPECT_EQ(task->State(), Korrin::Tasks::State::Success);
    EXPECT_TRUE(sdk->CollectionEnabled());

    auto* second = Task<Firebase::InitializeFirebaseAnalyticsLogger>();
    second->Activate();
    EXPECT_EQ(second->State(), Korrin::Tasks::State::Success); // a logger holds the id: done at once
    // The same pointer comes back, so the second task has not replaced the logger that other code
    // may already hold.
    EXPECT_EQ(AppServiceLocator::Instance().Get<IAnalyticsLogger>(ServiceLocatorScope::Application, "FirebaseAnalytics"), logger);
}

} // namespace
