#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Async.h"
#include "engine/core/Event.h"

namespace Engine {

enum class ConfigOrigin { Default = 0, Cached = 1, Remote = 2 };
enum class ConfigRequestStatus { None = 0, Failed = 1, Success = 2, Pending = 3 };

// One configuration as the remote configuration service holds it: where it came from, its
// assignment identity and the JSON text of each key.
struct RuntimeConfig {
    ConfigOrigin origin = ConfigOrigin::Default;
    std::string assignmentId;
    std::string environmentId;
    std::string configAssignmentHash;
    std::map<std::string, std::string> values;

    std::string GetJson(const std::string& key, const std::string& defaultValue) const
    {
        auto found = values.find(key);
        return found == values.end() ? defaultValue : found->second;
    }
};

struct ConfigResponse {
    ConfigRequestStatus requestStatus = ConfigRequestStatus::None;
};

// A fetch failed because no configuration is offered at all (the normal offline case), not
// because one could not be read.
class RemoteConfigUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The remote configuration service. Fetches finish, and FetchCompleted is raised, on the main
// loop, never inside the call.
class IRemoteConfigPlatform {
public:
    virtual ~IRemoteConfigPlatform() = default;
    virtual void SetEnvironmentID(const std::string& environmentId) = 0;
    virtual void SetCustomUserID(const std::string& customUserId) = 0;
    virtual Async<void> FetchConfigsAsync(const std::string& configType, const nlohmann::json& userAttributes,
                                          const nlohmann::json& appAttributes) = 0;
    // The configuration held now (the cache of an earlier run, or the last fetch); none when nothing.
    virtual std::shared_ptr<const RuntimeConfig> GetConfig(const std::string& configType) const = 0;
    virtual ConfigRequestStatus RequestStatus() const = 0;

    Event<ConfigResponse> FetchCompleted;
};

// The platform's services runtime, which the remote configuration needs initialised.
class IServicesRuntime {
public:
    virtual ~IServicesRuntime() = default;
    virtual Async<void> InitializeAsync() = 0;
};

} // namespace Engine
