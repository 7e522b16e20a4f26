#pragma once

#include "framework/Tasks/BaseTask.h"

namespace DragRacing::Services {

// Start-up: builds the cars service over the car database and registers it in the Application
// scope, replacing any earlier one.
class InitializeCarsService final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;
};

} // namespace DragRacing::Services
