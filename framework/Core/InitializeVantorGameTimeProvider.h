#pragma once

#include "framework/Architecture/ServiceLocatorScope.h"
#include "framework/Tasks/BaseTask.h"

namespace Korrin::Core {

// Start-up step: registers a game clock in the configured scope unless that scope has one.
class InitializeVantorGameTimeProvider : public Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder.
    Architecture::ServiceLocatorScope ServiceLocatorScope = Architecture::ServiceLocatorScope::Application;
};

} // namespace Korrin::Core
