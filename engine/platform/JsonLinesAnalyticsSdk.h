#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/IAnalyticsSdk.h"

namespace Engine {

// The analytics SDK of the desktop build: each event becomes one JSON line
// {"seq":n,"utc":"...Z","name":"...","parameters":[{"name":..,"type":"string|long|double","value":..}]}
// appended to a file. Lines are buffered and written out on Flush (pause and exit) and when
// the object goes away. Every event is also kept in memory for tests.
class JsonLinesAnalyticsSdk final : public IAnalyticsSdk {
public:
    struct Event {
        std::string Name;
        std::vector<AnalyticsSdkParameter> Parameters;
    };

    explicit JsonLinesAnalyticsSdk(std::filesystem::path file);
    ~JsonLinesAnalyticsSdk() override;

    void CheckAndFixDependenciesAsync(std::function<void(AnalyticsDependencyStatus)> continuation) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { _collectionEnabled = enabled; }
    void LogEvent(const std::string& name, const std::vector<AnalyticsSdkParameter>& parameters) override;
    void Flush() override;

    bool CollectionEnabled() const { return _collectionEnabled; }
    const std::vector<Event>& Events() const { return _events; }
    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    std::int64_t _sequence = 0;
    bool _collectionEnabled = false;
    std::vector<std::string> _pendingLines;
    std::vector<Event> _events;
};

} // namespace Engine
