#pragma once

#include <vector>

#include "framework/Core/AssetReference.h"
#include "framework/Tasks/BaseTask.h"

namespace Korrin::Audio {

// Start-up: loads one of its tracks at random and hands it to the registered music player.
class PlayMusic final : public Tasks::BaseTask {
public:
    bool InvokeAsync() const override { return true; }

    // Set by the scene builder.
    std::vector<AssetUtils::AssetReference> _clips;

protected:
    Engine::Routine IE_ActivationAsync() override;
};

} // namespace Korrin::Audio
