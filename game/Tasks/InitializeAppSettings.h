#pragma once

#include <memory>

#include "engine/audio/IAudioMixer.h"
#include "framework/Tasks/BaseTask.h"

namespace DragRacing {

// Start-up: when no ZorvaneSettings are registered, makes them from the saved settings record
// (vibrations on, km/h, day cycle on and full volumes without one) and registers the same
// object as IAppSettings, IVolumeSettings and ZorvaneSettings.
class InitializeAppSettings final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder.
    std::shared_ptr<Engine::IAudioMixer> _mixer;
};

} // namespace DragRacing
