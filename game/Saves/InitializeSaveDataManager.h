#pragma once

#include <memory>

#include "framework/Tasks/BaseTask.h"

namespace DragRacing::Saves {

// Start-up: creates the save manager, loads the saved state before any service starts, and
// registers the manager with the save system.
class InitializeSaveDataManager final : public Korrin::Tasks::BaseTask {
public:
    bool InvokeAsync() const override { return true; }

    // Set by the scene builder.
    bool LoadSaveData = true;

    // True once the first cloud synchronisation has reported.
    bool CloudSaveSynchronized() const { return _cloudSaveSynchronized; }
    // Resumed after more than a minute: synchronise again (once the running one has ended).
    static void HandlePause(bool paused);

protected:
    Engine::Routine IE_ActivationAsync() override;

private:
    void HandleCloudSave(const std::shared_ptr<class SaveDataManager>& manager);
    void SynchronizeCallback(bool success);

    bool _cloudSaveSynchronized = false;
};

} // namespace DragRacing::Saves
