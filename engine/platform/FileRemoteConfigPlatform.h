#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/IRemoteConfigPlatform.h"

namespace Engine {

// The remote configuration of the desktop build: each fetch reads a JSON object from a file
// (member name = key; a text member is the key's JSON text, any other value is written out as
// JSON). A good read becomes the current configuration and is cached beside the data, so the
// next run starts from it. A missing or oversized file, a parse error or an injected failure
// fails the fetch and keeps the current configuration.
class FileRemoteConfigPlatform final : public IRemoteConfigPlatform {
public:
    // The file is outside input: anything larger is refused.
    static constexpr std::size_t MaxSnapshotBytes = 256 * 1024;
    static constexpr const char* ConfigType = "settings";

    FileRemoteConfigPlatform(std::filesystem::path source, std::filesystem::path cache);

    void SetEnvironmentID(const std::string& environmentId) override { _environmentId = environmentId; }
    void SetCustomUserID(const std::string& customUserId) override { _customUserId = customUserId; }
    Async<void> FetchConfigsAsync(const std::string& configType, const nlohmann::json& userAttributes,
                                  const nlohmann::json& appAttributes) override;
    std::shared_ptr<const RuntimeConfig> GetConfig(const std::string& configType) const override;
    ConfigRequestStatus RequestStatus() const override { return _status; }

    // Test hooks: the next fetch fails; how many fetches were asked for.
    bool FailNextFetch = false;
    int FetchCount() const { return _fetchCount; }
    const std::string& EnvironmentID() const { return _environmentId; }
    const std::string& CustomUserID() const { return _customUserId; }

private:
    std::shared_ptr<const RuntimeConfig> ReadSource() const;
    static std::shared_ptr<RuntimeConfig> Parse(const std::string& text);
    void LoadCache();
    void WriteCache(const std::string& text) const;

    std::filesystem::path _source;
    std::filesystem::path _cache;
    std::string _environmentId;
    std::string _customUserId;
    std::shared_ptr<const RuntimeConfig> _current;
    ConfigRequestStatus _status = ConfigRequestStatus::None;
    int _fetchCount = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true); // posted work checks it
};

// The services runtime of the desktop build: initialisation ends on the main loop; a failure
// can be injected for tests.
class LocalServicesRuntime final : public IServicesRuntime {
public:
    Async<void> InitializeAsync() override;
    bool FailInitialization = false;
};

} // namespace Engine
