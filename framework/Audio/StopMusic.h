#pragma once

#include "framework/Tasks/BaseTask.h"

namespace Korrin::Audio {

// Start-up: fades the registered music player's music to silence.
class StopMusic final : public Tasks::BaseTask {
public:
    void Activate() override;
};

} // namespace Korrin::Audio
