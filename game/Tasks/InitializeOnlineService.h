#pragma once

#include <string>

#include "framework/Tasks/BaseTask.h"

namespace DragRacing::Services::Online {

// Start-up step: makes the backend client from the loaded save's device id, registers it in
// the Application scope and finishes at once (the sign-in goes on by itself). Place it after
// the save manager's task and before the users service's task.
class InitializeOnlineService final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder.
    std::string _prodServerUrl = "https://backend.zorvane.invalid/redeem"; // the deployment's backend
    std::string _gameName = "zorvane";
};

} // namespace DragRacing::Services::Online
