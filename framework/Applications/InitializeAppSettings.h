#pragma once

#include <memory>

#include "engine/audio/IAudioMixer.h"
#include "framework/Tasks/BaseTask.h"

namespace Korrin::Applications {

// Start-up: when no IAppSettings is registered, makes the settings from the saved record
// (vibrations on and full volumes without one) and registers them.
class InitializeAppSettings final : public Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder.
    std::shared_ptr<Engine::IAudioMixer> _mixer;
};

} // namespace Korrin::Applications
