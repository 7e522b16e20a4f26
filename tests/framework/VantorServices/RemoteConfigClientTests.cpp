/*
 * Drives a remote config service against an in-memory platform, and once against a file-backed
 * one, to check how raw section texts turn into typed values, change events, status and log lines.
 * Some tests hand a finished config straight to ApplySnapshot; others start a fetch through
 * RefreshAsync or a resume and leave it pending until Finish ends it. Changes are collected in
 * changedKeys from the moment Listen is called, so where a test subscribes or clears the list
 * decides which changes it sees. The log counts also build up over a test unless it clears them.
 */
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/PlatformServices.h"
#include "framework/Core/Game.h"
#include "framework/VantorServices/InitializeVantorServices.h"
#include "framework/VantorServices/RemoteConfig/VantorRemoteConfigService.h"
#include "engine/platform/FileRemoteConfigPlatform.h"
#include "tests/support/EngineFixture.h"

namespace Sample {

// Equality goes by Name alone, so two records parsed from differently spaced JSON are equal.
struct Record {
    std::string Name;
    bool operator==(const Record&) const = default;
};
// Found by argument-dependent lookup, so it has to stay in the namespace of Record. A missing Name
// and a Name that isn't a string both throw, which is what makes {"Name": 5} a malformed section.
// An empty object would throw here too, yet the first test expects no warning for "{}", so that
// text must be settled before it gets this far.
inline void from_json(const nlohmann::ordered_json& json, Record& record) { record.Name = json.at("Name").get<std::string>(); }

} // namespace Sample

namespace {

using namespace Korrin::VantorServices::RemoteConfig;
using Engine::ConfigOrigin;
using Engine::ConfigRequestStatus;
using Engine::RuntimeConfig;

// A platform whose fetches end when the test says so.
class ScriptedPlatform final : public Engine::IRemoteConfigPlatform {
public:
    void SetEnvironmentID(const std::string& id) override { environment = id; }
    void SetCustomUserID(const std::string& id) override { user = id; }
    // Notes the type asked for and returns a task that stays open until Finish takes its source
    // from the queue. The two JSON arguments are ignored.
    Engine::Async<void> FetchConfigsAsync(const std::string& type, const nlohmann::json&, const nlohmann::json&) override
    {
        fetchedTypes.push_back(type);
        pending.emplace_back();
        return pending.back().GetAsync();
    }
    // The type asked for makes no difference, and the result is null until a test or Finish sets a
    // config.
    std::shared_ptr<const RuntimeConfig> GetConfig(const std::string&) const override { return current; }
    ConfigRequestStatus RequestStatus() const override { return status; }

    // Ends the oldest fetch: with a config it succeeds and notifies; without, it fails.
    void Finish(std::shared_ptr<const RuntimeConfig> config)
    {
        // Copied out first because the erase destroys the stored source. A fetch must be pending:
        // front() on an empty vector is undefined.
        auto source = pending.front();
        pending.erase(pending.begin());
        if (config) {
            // Config and status are in place before the event is raised, so a handler that reads
            // them back gets the new ones.
            current = std::move(config);
            status = ConfigRequestStatus::Success;
            // Raised ahead of SetResult, so a listener can apply the values before the awaiting
            // side learns that the fetch is over.
            FetchCompleted.Raise(Engine::ConfigResponse{status});
            source.SetResult();
        } else {
            // The current config is left alone on failure, so GetConfig still returns the earlier
            // one, which the fallback test relies on.
            status = ConfigRequestStatus::Failed;
            source.SetException(std::make_exception_ptr(std::runtime_error("offline")));
        }
    }

    std::string environment, user;
    std::vector<std::string> fetchedTypes;
    // Unfinished fetches, oldest first. Its size grows by one per fetch and shrinks by one per
    // Finish.
    std::vector<Engine::AsyncSource<void>> pending;
    std::shared_ptr<const RuntimeConfig> current;
    ConfigRequestStatus status = ConfigRequestStatus::None;
};

// Values map a section key to its raw JSON text, not to parsed JSON, so a test can pass broken
// text. The assignment and environment ids are fixed, and the tests compare against "a1" and
// "env".
std::shared_ptr<const RuntimeConfig> Config(std::map<std::string, std::string> values, ConfigOrigin origin = ConfigOrigin::Remote)
{
    auto config = std::make_shared<RuntimeConfig>();
    config->origin = origin;
    config->assignmentId = "a1";
    config->environmentId = "env";
    config->values = std::move(values);
    return config;
}

// A service with two sections of the same record type, so a test can spoil one and watch that the
// other stays as it was.
class TwoSections final : public VantorRemoteConfigService {
public:
    explicit TwoSections(std::shared_ptr<Engine::IRemoteConfigPlatform> platform, std::string env = "", std::string user = "")
        : VantorRemoteConfigService(env, user, std::move(platform))
    {
        // Both sections are registered before the bootstrap, so a config the platform already
        // holds can fill them during construction.
        first = RegisterJsonSection<Sample::Record>("First", "[First]");
        second = RegisterJsonSection<Sample::Record>("Second", "[Second]");
        BootstrapCurrentSnapshot();
    }
    std::shared_ptr<RemoteConfigSection<Sample::Record>> first, second;
};

class RemoteConfigClient : public Testing::EngineFixture {
protected:
    std::shared_ptr<ScriptedPlatform> platform = std::make_shared<ScriptedPlatform>();
    std::vector<std::string> changedKeys;
    // Subscribes once more on each call, so calling it twice for one service would record its keys
    // twice. The handler writes into the fixture, which outlives the services the tests create
    // locally.
    void Listen(VantorRemoteConfigService& service)
    {
        service.OnAnySectionChanged().Subscribe([this](const std::string& key) { changedKeys.push_back(key); });
    }
};

TEST_F(RemoteConfigClient, AbsentEmptyBlankAndNullValuesLeaveASectionWithoutAValue)
{
    TwoSections service(platform);
    Listen(service);
    // The section has no value before the loop and gets none in any pass, so going from nothing to
    // nothing must not count as a change.
    for (std::optional<std::string> text : {std::optional<std::string>(), std::optional<std::string>("{}"),
                                            std::optional<std::string>("  \n\t"), std::optional<std::string>(""),
                                            std::optional<std::string>("null")}) {
        std::map<std::string, std::string> values;
        // With no text the key is left out of the map altogether, which is a different input from
        // an empty string.
        if (text) values["First"] = *text;
        // The temporary config lives until the end of this statement, so the raw pointer is good
        // for the call and no longer.
        service.ApplySnapshot(Config(values).get(), ConfigRequestStatus::Success, Engine::Time::UtcNow());
        EXPECT_FALSE(service.first->HasValue()) << text.value_or("<absent>");
    }
    EXPECT_TRUE(changedKeys.empty());
    // These texts mean "no value" and aren't treated as malformed, so nothing is warned about.
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), 0u);
}

TEST_F(RemoteConfigClient, AnIdenticalConfigurationRaisesNothingAndKeepsLastUpdated)
{
    TwoSections service(platform);
    Listen(service);
    auto config = Config({{"First", R"({"Name":"a"})"}, {"Second", R"({"Name":"b"})"}});
    const auto t1 = Engine::DateTime(2026, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc);
    const auto t2 = t1.AddMinutes(5);
    service.ApplySnapshot(config.get(), ConfigRequestStatus::Success, t1);
    EXPECT_EQ(changedKeys, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(service.first->Value()->Name, "a");
    EXPECT_EQ(service.LastOrigin(), ConfigOrigin::Remote);
    EXPECT_EQ(service.EnvironmentId(), "env");
    EXPECT_EQ(service.AssignmentId(), "a1");

    int changed = 0;
    service.first->Changed().Subscribe([&](auto, auto) { ++changed; });
    // First has other spacing but the same Name, so comparing the raw texts would wrongly report a
    // change here.
    service.ApplySnapshot(Config({{"First", R"( {"Name": "a"} )"}, {"Second", R"({"Name":"b"})"}}).get(), ConfigRequestStatus::Success, t2);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(changedKeys.size(), 2u);
    // The two times part ways: the section keeps t1, when its value last changed, while the
    // service moves on to t2, five minutes later, when it last received a config.
    EXPECT_EQ(service.first->LastUpdated(), t1);
    EXPECT_EQ(service.LastFetchUtc(), t2);

    // A null snapshot puts the service back to defaults: origin, assignment id and section values
    // are all reset, not kept from the last good config.
    service.ApplySnapshot(nullptr, ConfigRequestStatus::Failed, t2);
    EXPECT_EQ(service.LastOrigin(), ConfigOrigin::Default);
    EXPECT_EQ(service.AssignmentId(), "");
    EXPECT_FALSE(service.first->HasValue());
}

TEST_F(RemoteConfigClient, AMalformedSectionClearsOnlyItselfWithOneWarning)
{
    TwoSections service(platform);
    // Applied before Listen, so these first two changes aren't recorded.
    service.ApplySnapshot(Config({{"First", R"({"Name":"a"})"}, {"Second", R"({"Name":"b"})"}}).get(), ConfigRequestStatus::Success,
                          Engine::Time::UtcNow());
    Listen(service);
    // newValue starts out non-null on purpose: finding it null later proves that the handler ran
    // and was given null.
    std::shared_ptr<const Sample::Record> oldValue, newValue = std::make_shared<Sample::Record>();
    service.first->Changed().Subscribe([&](auto before, auto after) {
        oldValue = before;
        newValue = after;
    });
    // Well-formed JSON whose wrapping adds 9 characters before and 2 after the filler, so it is 11
    // bytes over the limit and its length is the sole reason to refuse it.
    const std::string oversized = R"({"Name":")" + std::string(VantorRemoteConfigService::MaxSectionTextBytes, 'x') + R"("})";
    // Three ways to be bad: text that breaks off, a Name of the wrong type, and text that is too
    // long.
    for (const std::string& bad : {std::string(R"({"Name": )"), std::string(R"({"Name": 5})"), oversized}) {
        // Gives First a value again, since the previous pass cleared it and there must be
        // something to lose. The keys and logs this causes are wiped before the bad text is
        // applied.
        service.ApplySnapshot(Config({{"First", R"({"Name":"a"})"}, {"Second", R"({"Name":"b"})"}}).get(), ConfigRequestStatus::Success,
                              Engine::Time::UtcNow());
        changedKeys.clear();
        Logs().Clear();
        service.ApplySnapshot(Config({{"First", bad}, {"Second", R"({"Name":"b"})"}}).get(), ConfigRequestStatus::Success,
                              Engine::Time::UtcNow());
        EXPECT_FALSE(service.first->HasValue());
        ASSERT_NE(oldValue, nullptr);
        EXPECT_EQ(oldValue->Name, "a");
        EXPECT_EQ(newValue, nullptr);
        EXPECT_EQ(service.second->Value()->Name, "b");
        // Second gets the same value as before, so it must not show up here.
        EXPECT_EQ(changedKeys, (std::vector<std::string>{"First"}));
        EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), 1u);
        EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "[First] Failed to parse remote config section: "));
    }
}

TEST_F(RemoteConfigClient, RefreshIsSingleFlightAndItsValuesArriveWithTheCompletedNotification)
{
    TwoSections service(platform, " ", "device-1");
    EXPECT_EQ(platform->environment, ""); // blank: the platform's own default
    EXPECT_EQ(platform->user, "device-1");
    Listen(service);
    auto a = service.RefreshAsync();
    auto b = service.RefreshAsync();
    // Two calls but one entry: the second call joined the fetch that was still pending.
    EXPECT_EQ(platform->fetchedTypes, (std::vector<std::string>{"settings"}));
    // Second is absent before and after, so just First is reported as changed.
    platform->Finish(Config({{"First", R"({"Name":"x"})"}}));
    EXPECT_TRUE(a.IsDone() && b.IsDone());
    EXPECT_FALSE(a.IsFaulted());
    EXPECT_EQ(changedKeys, (std::vector<std::string>{"First"}));
    // With the first fetch over, a refresh starts a new one. It stays pending when the test ends.
    service.RefreshAsync();
    EXPECT_EQ(platform->fetchedTypes.size(), 2u);

    auto other = std::make_shared<ScriptedPlatform>();
    TwoSections named(other, "staging", "device-1");
    EXPECT_EQ(other->environment, "staging") << "the configuration comes from the environment named";
}

TEST_F(RemoteConfigClient, AFailedFetchFallsBackToThePlatformsCurrentConfiguration)
{
    // Set before the service is constructed, because the bootstrap in the constructor is what
    // picks it up.
    platform->current = Config({{"First", R"({"Name":"cached"})"}}, ConfigOrigin::Cached);
    TwoSections service(platform);
    EXPECT_EQ(service.first->Value()->Name, "cached"); // from the moment it exists
    EXPECT_EQ(service.LastOrigin(), ConfigOrigin::Cached);
    // Empties the section first, so the "cached" seen after the failed fetch can't be a leftover
    // from construction.
    service.ApplySnapshot(nullptr, ConfigRequestStatus::None, Engine::Time::UtcNow());
    auto refresh = service.RefreshAsync();
    platform->Finish(nullptr);
    EXPECT_TRUE(refresh.IsDone());
    EXPECT_EQ(service.first->Value()->Name, "cached");
    EXPECT_EQ(service.LastStatus(), ConfigRequestStatus::Failed);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Exception, "offline") || Logs().Contains("offline"));
}

TEST_F(RemoteConfigClient, ResumeRefreshesAndADisposedServiceHearsNothingMore)
{
    // The game exists and has had a frame before the service is built. The last check, that
    // OnPause has no subscribers left, covers the service's link to it.
    auto* game = Engine::GameObject::Create("Game")->AddComponent<Korrin::Core::Game>();
    Step();
    auto service = std::make_shared<TwoSections>(platform);
    Runtime().SendApplicationPause(true);
    EXPECT_TRUE(platform->fetchedTypes.empty()); // pausing does nothing
    Runtime().SendApplicationPause(false);
    EXPECT_EQ(platform->fetchedTypes.size(), 1u);
    // The fetch has to end before Dispose. Were it still pending, a resume that was wrongly heard
    // would join it and the count would stay at 1 anyway.
    platform->Finish(Config({{"First", R"({"Name":"x"})"}}));

    service->Dispose();
    Runtime().SendApplicationPause(false);
    EXPECT_EQ(platform->fetchedTypes.size(), 1u);
    // Count is the number of subscribers, so zero means that Dispose took its handler off the
    // platform's event.
    EXPECT_EQ(platform->FetchCompleted.Count(), 0u);
    EXPECT_EQ(game->OnPause.Count(), 0u);
}

TEST_F(RemoteConfigClient, TheServicesRuntimeTaskReportsItsOutcome)
{
    // Each pass installs a new services runtime before the task starts, so the second outcome
    // doesn't depend on the first.
    for (bool fail : {false, true}) {
        auto services = std::make_shared<Engine::LocalServicesRuntime>();
        services->FailInitialization = fail;
        Engine::PlatformServices::Of(Runtime()).SetServicesRuntime(services);
        auto* task = Engine::GameObject::Create("Init")->AddComponent<Korrin::VantorServices::InitializeVantorServices>();
        task->Initialize();
        task->Activate();
        // Still in progress right after Activate: the outcome arrives in a later frame, within the
        // three stepped next.
        EXPECT_EQ(task->State(), Korrin::Tasks::State::Inprogress);
        Step(3);
        EXPECT_EQ(task->State(), fail ? Korrin::Tasks::State::Failure : Korrin::Tasks::State::Success);
    }
}

} // namespace

// No file is the offline case: one info line. A file that can't be read is still a fault.
TEST_F(RemoteConfigClient, AMissingFileIsOneInfoLineAndAnUnreadableOneAnException)
{
    const auto source = DataDir() / "remote_config.json";
    auto files = std::make_shared<Engine::FileRemoteConfigPlatform>(source, DataDir() / "cache.json");
    TwoSections service(files);
    auto missing = service.RefreshAsync();
    Step();
    ASSERT_TRUE(missing.IsDone());
    // Counted from the start of the test, so constructing the service must not add an info line of
    // its own.
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Info), 1u);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Info, source.string()));
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Exception) + Logs().Count(Engine::LogLevel::Warning) +
                  Logs().Count(Engine::LogLevel::Error),
              0u);
    // The milder log line doesn't make it a success: the status is still Failed.
    EXPECT_EQ(service.LastStatus(), ConfigRequestStatus::Failed);

    Logs().Clear();
    // The temporary stream closes at the end of the statement, so the broken text is on disk
    // before the refresh reads it.
    std::ofstream(source) << "{\"First\": ";
    auto broken = service.RefreshAsync();
    Step();
    ASSERT_TRUE(broken.IsDone());
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Exception), 1u);
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Info), 0u);
}
