#pragma once

#include <string>

#include "framework/Tasks/BaseTask.h"

namespace DragRacing::Services {

// Start-up: once per process, builds the game's remote configuration (its sections take the
// cached values at once), registers it and starts the first fetch without waiting for it.
class InitializeZorvaneRemoteConfig final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder.
    std::string _productionEnvironmentId;
    bool _usePersistentDeviceIdAsCustomUserId = true;
};

} // namespace DragRacing::Services
