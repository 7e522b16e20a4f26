#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

// One event parameter as the mobile analytics SDK takes it: a text, a 64-bit integer or a double.
struct AnalyticsSdkParameter {
    std::string Name;
    std::variant<std::string, std::int64_t, double> Value;
};

enum class AnalyticsDependencyStatus { Available, UnavailableOther };

// The mobile analytics SDK. Its dependency check answers on the main loop, never inside the call.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;
    virtual void CheckAndFixDependenciesAsync(std::function<void(AnalyticsDependencyStatus)> continuation) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsSdkParameter>& parameters) = 0;
    // Writes out what is buffered (the application pauses or quits).
    virtual void Flush() = 0;
};

} // namespace Engine
