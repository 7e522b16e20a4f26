#pragma once

#include "framework/Tasks/BaseTask.h"

namespace Korrin::Audio {

// Start-up: registers every active sound player under its own scope and id, unless a living
// one is registered there already.
class InitializeSoundPlayers final : public Tasks::BaseTask {
public:
    void Activate() override;
};

} // namespace Korrin::Audio
