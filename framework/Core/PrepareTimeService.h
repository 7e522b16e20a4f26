#pragma once

#include "framework/Tasks/BaseTask.h"

namespace Korrin::Core {

// Start-up step: registers the time service singleton as ITimeService (Application, "") once.
class PrepareTimeService : public Tasks::BaseTask {
public:
    void Activate() override;
};

} // namespace Korrin::Core
