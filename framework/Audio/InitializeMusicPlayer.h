#pragma once

#include "framework/Tasks/BaseTask.h"

namespace Korrin::Audio {

// Start-up: registers an active music player of the loaded scenes in the Application scope
// when none (or a destroyed one) is registered there.
class InitializeMusicPlayer final : public Tasks::BaseTask {
public:
    void Activate() override;
};

} // namespace Korrin::Audio
