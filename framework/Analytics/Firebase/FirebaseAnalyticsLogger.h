#pragma once

#include <memory>

#include "engine/platform/IAnalyticsSdk.h"
#include "framework/Analytics/IAnalyticsLogger.h"

namespace Korrin::Analytics::Firebase {

// Sends events to the mobile analytics SDK. Events go to the SDK at once, also before its
// dependency check has answered.
class FirebaseAnalyticsLogger final : public IAnalyticsLogger {
public:
    // Starts the SDK's dependency check; readiness follows its answer on the main loop.
    explicit FirebaseAnalyticsLogger(std::shared_ptr<Engine::IAnalyticsSdk> sdk);

    bool IsReady() const { return *_ready; }
    void LogEvent(const std::string& eventName, Parameters parameters) override;

    // Text, 64-bit integer and double parameters in list order; other kinds are left out.
    static std::vector<Engine::AnalyticsSdkParameter> Convert(const Parameters& parameters);

private:
    std::shared_ptr<Engine::IAnalyticsSdk> _sdk;
    std::shared_ptr<bool> _ready = std::make_shared<bool>(false);
};

} // namespace Korrin::Analytics::Firebase
