#pragma once

#include "framework/Tasks/BaseTask.h"

namespace DragRacing::Users {

// Start-up: registers a level provider answering level 1 when none is registered, so the users
// service has the level the trophy road will give once it is built. Runs before the users service.
class InitializeLocalUserLevelProvider final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;
};

} // namespace DragRacing::Users
