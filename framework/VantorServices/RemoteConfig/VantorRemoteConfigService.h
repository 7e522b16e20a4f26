/*
 * Turns one configuration into typed sections that others can hold and watch. A subclass calls
 * RegisterJsonSection for each key, which makes the section and a binding that feeds it, and may
 * then call BootstrapCurrentSnapshot to fill them without a fetch. ApplySnapshot hands each
 * configuration to the bindings in order; a binding parses its key's JSON and passes the result to
 * the section, which decides whether anything changed. Registration has to come before the
 * bootstrap: a section added later stays empty until the next snapshot.
 */
#pragma once

#include <cctype>
#include <cstddef>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/IDisposable.h"
#include "engine/core/Log.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/platform/IRemoteConfigPlatform.h"
#include "framework/VantorServices/RemoteConfig/IRemoteConfigSectionBinding.h"
#include "framework/VantorServices/RemoteConfig/IRemoteConfigService.h"
#include "framework/VantorServices/RemoteConfig/RemoteConfigSection.h"

namespace Korrin::VantorServices::RemoteConfig {

// The client of the platform's remote configuration: keeps typed sections, applies every
// fetched (or cached) configuration to all of them and reports which changed. A refresh runs
// at most once at a time; each resume starts one. Subclasses register their sections.
class VantorRemoteConfigService : public IRemoteConfigService, public Engine::IDisposable {
public:
    static constexpr const char* DefaultConfigType = "settings";
    // A section's text is outside input: a longer one is refused like malformed JSON.
    static constexpr std::size_t MaxSectionTextBytes = 64 * 1024;

    // The outcome of reading one section: a record, nothing offered, or an error. The last two
    // both carry no value; only Exception tells them apart.
    template <class T>
    struct RemoteConfigParseResult {
        std::shared_ptr<const T> Value;
        bool HasValue = false;
        std::exception_ptr Exception;

        static RemoteConfigParseResult Success(std::shared_ptr<const T> value) { return {std::move(value), true, nullptr}; }
        static RemoteConfigParseResult Empty() { return {}; }
        static RemoteConfigParseResult Failure(std::exception_ptr error) { return {nullptr, false, error}; }
    };

    // Reads one key's JSON text into a T (its from_json) and feeds the section.
    template <class T>
    class JsonRemoteConfigSectionBinding final : public IRemoteConfigSectionBinding {
    public:
        JsonRemoteConfigSectionBinding(std::shared_ptr<RemoteConfigSection<T>> section, std::string logPrefix)
            : _section(std::move(section)), _logPrefix(std::move(logPrefix))
        {
        }
        // Taken from the section, so the key that is read and the key that is announced can't
        // differ.
        const std::string& Key() const override { return _section->Key(); }

        bool Apply(const Engine::RuntimeConfig* configuration, Engine::DateTime updated) override
        {
            auto result = ParseJson(configuration);
            // After the warning a failed parse goes on like an absent section: one that had a
            // value loses it, and its listeners get null as the new value.
            if (result.Exception) Engine::Log::Warning(_logPrefix + " Failed to parse remote config section: " + Message(result.Exception));
            return _section->SetValue(result.Value, result.HasValue, updated);
        }

        RemoteConfigParseResult<T> ParseJson(const Engine::RuntimeConfig* configuration) const
        {
            using Result = RemoteConfigParseResult<T>;
            if (!configuration) return Result::Empty();
            // The default "{}" lets a missing key read as an empty object, which the next check
            // takes as no value.
            const std::string text = configuration->GetJson(Key(), "{}");
            // Only the exact text "{}" counts as empty here; "{ }" goes on to the parser and to
            // T's from_json.
            if (IsBlank(text) || text == "{}") return Result::Empty();
            try {
                // Measured in bytes and before parsing: 65536 bytes pass, 65537 throw. The catch
                // below turns that into a Failure, as it does with a parse error.
                if (text.size() > MaxSectionTextBytes)
                    throw std::length_error("the section is " + std::to_string(text.size()) + " bytes, over the limit of " +
                                            std::to_string(MaxSectionTextBytes));
                // T's from_json has to accept ordered_json, a different type from nlohmann::json;
                // it keeps an object's keys in the order of the text.
                auto json = nlohmann::ordered_json::parse(text);
                // The text null is valid JSON but holds no record, so it counts as empty and logs
                // no warning.
                if (json.is_null()) return Result::Empty();
                return Result::Success(std::make_shared<const T>(json.template get<T>()));
            } catch (...) {
                // A parse or conversion error is returned, not thrown, so one bad section doesn't
                // keep ApplySnapshot from reaching the others.
                return Result::Failure(std::current_exception());
            }
        }

    private:
        static std::string Message(const std::exception_ptr& error)
        {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                return e.what();
            } catch (...) {
                return "unknown error";
            }
        }

        std::shared_ptr<RemoteConfigSection<T>> _section;
        std::string _logPrefix;
    };

    // Over the runtime's platform service unless one is given.
    VantorRemoteConfigService(const std::string& environmentId, const std::string& customUserId,
                              std::shared_ptr<Engine::IRemoteConfigPlatform> platform = nullptr);
    ~VantorRemoteConfigService() override;

    ConfigOrigin LastOrigin() const override { return _lastOrigin; }
    ConfigRequestStatus LastStatus() const override { return _lastStatus; }
    const std::string& AssignmentId() const override { return _assignmentId; }
    const std::string& EnvironmentId() const override { return _environmentId; }
    const std::string& ConfigAssignmentHash() const override { return _configAssignmentHash; }
    Engine::DateTime LastFetchUtc() const override { return _lastFetchUtc; }
    Engine::Event<std::string>& OnAnySectionChanged() override { return _onAnySectionChanged; }
    Engine::Async<void> RefreshAsync() override;

    // A second start-up replaces this service: it stops hearing fetches and resumes.
    void Dispose() override;

    void ApplySnapshot(const Engine::RuntimeConfig* configuration, ConfigRequestStatus requestStatus, Engine::DateTime updatedUtc);
    void HandleFetchCompleted(const Engine::ConfigResponse& response);
    void HandlePause(bool paused);

protected:
    // The section comes back without a value and is shared between the caller, who reads it, and
    // the binding, which writes it. Registering a key twice makes two sections fed from the same
    // text, each announced on its own.
    template <class T>
    std::shared_ptr<RemoteConfigSection<T>> RegisterJsonSection(const std::string& key, const std::string& logPrefix,
                                                                std::shared_ptr<const IEqualityComparer<T>> comparer = nullptr)
    {
        auto section = std::make_shared<RemoteConfigSection<T>>(key, std::move(comparer));
        _bindings.push_back(std::make_unique<JsonRemoteConfigSectionBinding<T>>(section, logPrefix));
        return section;
    }
    void BootstrapCurrentSnapshot();

private:
    static bool IsBlank(const std::string& text)
    {
        // The bytes are unsigned because std::isspace is undefined for negative values other than
        // EOF, which a signed char gives for bytes above 127. An empty text counts as blank.
        for (unsigned char c : text)
            if (!std::isspace(c)) return false;
        return true;
    }
    static Engine::DateTime UtcNow();

    std::shared_ptr<Engine::IRemoteConfigPlatform> _platform;
    ConfigOrigin _lastOrigin = ConfigOrigin::Default;
    ConfigRequestStatus _lastStatus = ConfigRequestStatus::None;
    std::string _assignmentId;
    std::string _environmentId;
    std::string _configAssignmentHash;
    Engine::DateTime _lastFetchUtc;
    Engine::Event<std::string> _onAnySectionChanged;
    std::vector<std::unique_ptr<IRemoteConfigSectionBinding>> _bindings;
    // The refresh started last, running or done; not valid before the first one.
    Engine::Async<void> _refresh;
    // Made as objects because a default json is null; each fetch is passed these two.
    nlohmann::json RemoteConfigUserAttributes = nlohmann::json::object();
    nlohmann::json RemoteConfigAppAttributes = nlohmann::json::object();
    // Both handlers capture this, so neither subscription may outlive the service. Dispose empties
    // them, and calling it again, as the destructor does, changes nothing.
    Engine::ScopedSubscription _fetchCompleted;
    Engine::ScopedSubscription _pause;
    // Only its lifetime matters, not its value: the callback in RefreshAsync holds a weak pointer
    // to it and leaves the service alone once it is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Korrin::VantorServices::RemoteConfig
