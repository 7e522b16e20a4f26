#pragma once

#include "framework/Tasks/BaseTask.h"
#include "game/Services/MobileGameServices/ICloudSaveConflictPresenter.h"

namespace DragRacing::Services::MobileGameServices {

// Start-up: publishes the scene's conflict window for the cloud save.
class RegisterCloudSaveConflict final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder; empty: the first one among the scene's objects.
    ICloudSaveConflictPresenter* _cloudSaveConflictPresenter = nullptr;
};

} // namespace DragRacing::Services::MobileGameServices
