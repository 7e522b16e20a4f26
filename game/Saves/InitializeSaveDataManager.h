#pragma once

#include "framework/Tasks/BaseTask.h"

namespace DragRacing::Saves {

// Start-up: creates the save manager, loads the saved state before any service starts, and
// registers the manager with the save system.
class InitializeSaveDataManager final : public Korrin::Tasks::BaseTask {
public:
    bool InvokeAsync() const override { return true; }

    // Set by the scene builder.
    bool LoadSaveData = true;

protected:
    Engine::Routine IE_ActivationAsync() override;
};

} // namespace DragRacing::Saves
