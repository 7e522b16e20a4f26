#pragma once

#include <string>

#include "framework/Tasks/BaseTask.h"

namespace Korrin::Analytics::Firebase {

// Start-up: registers the SDK logger under its id at once and stays in progress until the
// SDK's dependency check has answered. Finishes at once when a logger holds the id already.
class InitializeFirebaseAnalyticsLogger final : public Tasks::BaseTask {
public:
    bool InvokeAsync() const override { return true; }

    // Set by the scene builder.
    std::string _serviceLocatorID = "FirebaseAnalytics";

protected:
    Engine::Routine IE_ActivationAsync() override;
};

} // namespace Korrin::Analytics::Firebase
