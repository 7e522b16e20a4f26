#pragma once

#include "framework/Tasks/BaseTask.h"
#include "game/Services/MobileGameServices/ICloudSaveConflictPresenter.h"

namespace DragRacing::Services::MobileGameServices {

// Start-up: holds until a conflict waiting for the player has been answered, and first until
// the first synchronisation has reported (it may find one). Polls in real time, so a stopped
// game speed can't hold start-up for ever.
class WaitForResolveCloudSaveConflict final : public Korrin::Tasks::BaseTask {
public:
    static constexpr double PollSeconds = 0.2;
    // Real time; a store that never answers doesn't hold start-up longer.
    static constexpr double FirstSyncTimeoutSeconds = 10.0;

    bool InvokeAsync() const override { return true; }

    // Set by the scene builder; empty: the registered conflict window.
    ICloudSaveConflictPresenter* _presenter = nullptr;

protected:
    Engine::Routine IE_ActivationAsync() override;
};

} // namespace DragRacing::Services::MobileGameServices
